#include "batch/batchoptions.h"

#include "../panel/window_fixture.h"
#include "batchprocess.h"
#include "files/trajectorycsv.h"
#include "frame/frame.h"
#include "panel/imageview.h"
#include "panel/plotsdock.h"
#include "view/imagecanvas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(BatchArguments, OneSourceAndKnownOptions) {
    struct Case {
        std::vector<std::string> arguments;
        bool ok;
        const char* error; // a part of the message, for a refusal
    } cases[] = {
        {{"a.txt"}, true, ""},
        {{"--example", "Foci 1", "--csv", "o.csv", "--bmp", "o.bmp", "--size", "640x480"},
         true,
         ""},
        {{}, false, "either a settings file or --example"},
        {{"a.txt", "--example", "Foci 1"}, false, "either"},
        {{"a.txt", "b.txt"}, false, "only one settings file"},
        {{"a.txt", "--frobnicate"}, false, "unknown option: --frobnicate"},
        {{"a.txt", "--size", "640"}, false, "WIDTHxHEIGHT"},
        {{"a.txt", "--size", "x10"}, false, "WIDTHxHEIGHT"},
        {{"a.txt", "--size", "10x"}, false, "WIDTHxHEIGHT"},
        {{"a.txt", "--size", "-5x10"}, false, "WIDTHxHEIGHT"},
        {{"a.txt", "--size", "+5x10"}, false, "WIDTHxHEIGHT"},
        {{"a.txt", "--size", "10x10x10"}, false, "WIDTHxHEIGHT"},
        {{"a.txt", "--size", "0x10"}, false, "1 to 8192"},
        {{"a.txt", "--size", "16385x1"}, false, "1 to 8192"},
        {{"a.txt", "--size", "1x8193"}, false, "1 to 8192"},
        {{"a.txt", "--size", "99999999999x1"}, false, "1 to 8192"},
        {{"a.txt", "--size", "8192x8192"}, true, ""},
        {{"a.txt", "--csv"}, false, "--csv needs FILE"},
        // Empty names and repeated options are refused, as a second settings file is.
        {{"a.txt", "--csv", ""}, false, "--csv needs a file name"},
        {{"a.txt", "--bmp", ""}, false, "--bmp needs a file name"},
        {{"--example", ""}, false, "--example needs a name"},
        {{""}, false, "settings file needs a name"},
        {{"a.txt", "--csv", "x", "--csv", "y"}, false, "--csv is given more than once"},
        {{"a.txt", "--size", "1x1", "--size", "1x1"}, false, "--size is given more than once"},
        {{"--example", "foci1", "--example", "foci2"}, false, "--example is given more than once"},
        // A value is the next argument as it stands, even one that looks like an option.
        {{"a.txt", "--csv", "-platform"}, true, ""},
        {{"a.txt", "--csv", "-"}, true, ""},
        {{"--help"}, true, ""},
        {{"a.txt", "--plot", "p.png", "--compare"}, true, ""},
        {{"a.txt", "--plot", "p.SVG"}, true, ""},
        {{"a.txt", "--plot", "p.bmp"}, false, "PNG"},
        {{"a.txt", "--plot", "png"}, false, "SVG"},
        {{"a.txt", "--plot"}, false, "--plot needs FILE"},
        {{"a.txt", "--compare", "--compare"}, false, "--compare is given more than once"},
    };
    for (const Case& c : cases) {
        const batch::ParsedArguments parsed = batch::parseArguments(c.arguments);
        std::string line;
        for (const std::string& a : c.arguments)
            line += "[" + a + "]";
        EXPECT_EQ(parsed.options.has_value(), c.ok) << line;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << line << ": " << parsed.error;
    }
    EXPECT_EQ(batch::parseArguments({"a.txt", "--csv", "-platform"}).options->csvFile, "-platform");
    EXPECT_TRUE(batch::parseArguments({"a.txt", "--csv", "-"}).options->csvToStandardOutput());
    const batch::Options sized = *batch::parseArguments({"x.txt", "--size", "640x480"}).options;
    EXPECT_EQ(sized.width, 640);
    EXPECT_EQ(sized.height, 480);
    EXPECT_EQ(batch::exampleCaption("terben1", {"Foci 1", "Térben1"}), "Térben1");
    EXPECT_EQ(batch::exampleCaption("Foci 1", {"Foci 1", "Térben1"}), "Foci 1");
    EXPECT_EQ(batch::exampleCaption("foci 9", {"Foci 1", "Térben1"}), "");
}

TEST(BatchRunner, ExitCodesAndMessages) {
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-1\r\n25\r\n10\r\n100\r\n-1\r\n-1\r\n200\r\n200\r\n200\r\n50\r\n50\r\n50\r\n"
               "100\r\n100\r\n100\r\n50\r\n50\r\n50\r\n1,29\r\n");
    file.close();

    // The window's English words, naming the file.
    const BatchRun missing = runBatch({dir.filePath(QStringLiteral("nope.txt"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, QStringLiteral("csavarlabda-batch: Cannot read \"%1\": File not found "
                                          "(No such file or directory).\n")
                               .arg(dir.filePath(QStringLiteral("nope.txt"))));

    const BatchRun invalid = runBatch({bad});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_EQ(
        invalid.err,
        QStringLiteral("csavarlabda-batch: Cannot read \"%1\": Invalid numeric input.\n").arg(bad));

    const BatchRun unknown = runBatch({QStringLiteral("--frobnicate")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("usage: csavarlabda-batch")));

    const BatchRun noExample = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 9")});
    EXPECT_EQ(noExample.exitCode, 2);

    const BatchRun help = runBatch({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--example")));
    for (const char* status : {"0  done", "1  the settings file", "2  bad arguments",
                               "3  with --aim: only a miss", "4  an output file"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(status))) << status;
    // --free names the bars that the aim and the fit may move, and which bar
    // is which row of the window (the window's X row is the box's y component).
    for (const char* names :
         {"vx0 vy0 vz0 w0x w0y w0z", "vx0 vy0 vz0 w0x w0y w0z kozegsuruseg kmagnus",
          "(vy0 is the bar of Vox, vx0 of Voy, w0y of ωx, w0x of ωy)"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(names))) << names;
    // The lines that the names are put into still fit 80 columns.
    for (const QString& line : help.out.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("w0z")) && !line.contains(QStringLiteral("--map"))) {
            EXPECT_LE(line.size(), 80) << line.toStdString();
        }
}

// The runner started with exactly these bytes as its arguments, in `folder`;
// what it printed is caught in files. `childMemoryKb` is the largest resident
// size of the runner.
struct RawRun {
    int exitCode = -1;
    std::string out, err;
    long childMemoryKb = 0;
};

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `standardOutput` names what standard output is sent to instead of a file
// of the run's own (such as /dev/full).
RawRun runRaw(const std::string& folder, std::vector<std::string> arguments,
              const char* standardOutput = nullptr) {
    const std::string outFile = folder + "/.out", errFile = folder + "/.err";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int out = standardOutput
                            ? ::open(standardOutput, O_WRONLY)
                            : ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(CSAVARLABDA_BATCH)};
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(CSAVARLABDA_BATCH, argv.data());
        ::_exit(127);
    }
    RawRun run;
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return run;
    run.exitCode = WEXITSTATUS(status);
    run.out = fileBytes(outFile);
    run.err = fileBytes(errFile);
    run.childMemoryKb = usage.ru_maxrss;
    ::unlink(outFile.c_str());
    ::unlink(errFile.c_str());
    return run;
}

// The width and height in a BMP file's header.
std::pair<int, int> bmpSize(const std::string& bytes) {
    if (bytes.size() < 26) return {0, 0};
    std::int32_t w = 0, h = 0;
    std::memcpy(&w, bytes.data() + 18, 4);
    std::memcpy(&h, bytes.data() + 22, 4);
    return {w, std::abs(h)};
}

// /dev/stdout and its like are standard output, whatever that is: a pipe is
// written, not taken for a path, and a file that standard output was sent to
// is written on, never replaced, with the report line on standard error.
TEST(BatchRunner, StandardOutputByNameIsStandardOutput) {
    QTemporaryDir dir;
    const std::string header = files::trajectoryCsvHeader;
    for (const char* name : {"/dev/stdout", "/proc/self/fd/1"}) {
        const BatchRun piped = runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                                         QStringLiteral("--csv"), QString::fromUtf8(name)});
        EXPECT_EQ(piped.exitCode, 0) << name << piped.err.toStdString();
        EXPECT_TRUE(piped.out.startsWith(QString::fromStdString(header))) << name;
        EXPECT_FALSE(piped.out.contains(QStringLiteral("ended:"))) << name;
        EXPECT_TRUE(piped.err.contains(QStringLiteral("ended: goal line"))) << name;
    }
    const BatchRun picture =
        runBatch({QStringLiteral("--example"), QStringLiteral("foci1"), QStringLiteral("--bmp"),
                  QStringLiteral("/dev/stdout"), QStringLiteral("--size"), QStringLiteral("8x8")});
    EXPECT_EQ(picture.exitCode, 0);
    EXPECT_TRUE(picture.out.startsWith(QStringLiteral("BM")));

    const RawRun toFile =
        runRaw(dir.path().toStdString(), {"--example", "foci1", "--csv", "/dev/stdout"});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(toFile.out.substr(0, header.size()), header);
    EXPECT_EQ(toFile.out.find("ended:"), std::string::npos);
    EXPECT_NE(toFile.err.find("ended: goal line"), std::string::npos) << toFile.err;
}

// A report that cannot be written is a failed output, not a success.
TEST(BatchRunner, AReportThatCannotBeWrittenFails) {
    QTemporaryDir dir;
    const RawRun full = runRaw(dir.path().toStdString(), {"--example", "Foci 1"}, "/dev/full");
    EXPECT_EQ(full.exitCode, 4);
    EXPECT_EQ(full.err, "csavarlabda-batch: Cannot save \"standard output\": Disk full "
                        "(No space left on device).\n");
}

TEST(BatchRunner, OutputsAreWrittenAsAskedOrTheFailureIsNamed) {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    const std::string header = files::trajectoryCsvHeader;

    // Names that look like Qt's options reach the runner, not Qt; names are
    // bytes (Latin-1 é here), never turned into text and back; the picture has
    // exactly the asked size, however small.
    const std::string latinSettings = "lat1-\xe9.txt", latinPicture = "k\xe9.bmp",
                      latinPlots = "caf\xe9.png";
    std::ofstream(d + "/" + latinSettings, std::ios::binary)
        << "-1\r\n25\r\n10\r\n100\r\n-1\r\n-1\r\n200\r\n200\r\n200\r\n60\r\n50\r\n50\r\n";
    const RawRun named = runRaw(d, {latinSettings, "--csv", "-platform", "--bmp", latinPicture,
                                    "--plot", latinPlots, "--size", "10x10"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(fileBytes(d + "/-platform").substr(0, header.size()), header);
    EXPECT_EQ(bmpSize(fileBytes(d + "/" + latinPicture)), std::make_pair(10, 10));
    EXPECT_EQ(fileBytes(d + "/" + latinPlots).substr(1, 3), "PNG");
    // The file held 12 values: loaded, and said so, naming it by its bytes.
    EXPECT_EQ(named.err, "csavarlabda-batch: \"" + latinSettings +
                             "\" held only 12 of the 25 values; the missing ones read as 0.\n");
    // Names that Qt's folder removal cannot spell.
    for (const std::string& latin : {latinSettings, latinPicture, latinPlots})
        ::unlink((d + "/" + latin).c_str());

    // A ".png" name, in any letter case, gives a PNG of the asked size.
    const RawRun png = runRaw(d, {"--example", "foci1", "--bmp", "frame.PNG", "--size", "12x9"});
    EXPECT_EQ(png.exitCode, 0) << png.err;
    const std::string pngBytes = fileBytes(d + "/frame.PNG");
    ASSERT_GT(pngBytes.size(), 24u);
    EXPECT_EQ(pngBytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const auto bigEndian = [&](std::size_t at) {
        return (int(std::uint8_t(pngBytes[at])) << 24) |
               (int(std::uint8_t(pngBytes[at + 1])) << 16) |
               (int(std::uint8_t(pngBytes[at + 2])) << 8) | int(std::uint8_t(pngBytes[at + 3]));
    };
    EXPECT_EQ(std::make_pair(bigEndian(16), bigEndian(20)), std::make_pair(12, 9)) << "IHDR size";

    // "-" is standard output; the report line moves to standard error.
    const RawRun piped = runRaw(d, {"--example", "foci1", "--csv", "-"});
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out.substr(0, header.size()), header);
    EXPECT_NE(piped.err.find("ended: goal line"), std::string::npos) << piped.err;
    EXPECT_EQ(piped.out.find("ended:"), std::string::npos);

    // An output that cannot be written: its own status, its name and the reason,
    // the same words for the same cause whichever output it is.
    ::mkdir((d + "/folder.bmp").c_str(), 0700);
    ::mkfifo((d + "/fifo.csv").c_str(), 0600);
    ::symlink("loop.png", (d + "/loop.png").c_str());
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } failures[] = {
        {{"--example", "foci1", "--csv", "nowhere/a.csv"},
         "Cannot save \"nowhere/a.csv\": File not found (No such file or directory)."},
        {{"--example", "foci1", "--bmp", "folder.bmp", "--size", "8x8"},
         "Cannot save \"folder.bmp\": It is a folder, not a file (Is a directory)."},
        // A FIFO that nobody reads, whichever output is sent there.
        {{"--example", "foci1", "--csv", "fifo.csv"},
         "Cannot save \"fifo.csv\": Nobody reads the pipe, or it is a socket (No such device or "
         "address)."},
        {{"--example", "foci1", "--bmp", "fifo.csv", "--size", "8x8"},
         "Cannot save \"fifo.csv\": Nobody reads the pipe, or it is a socket (No such device or "
         "address)."},
        {{"--example", "foci1", "--plot", "nowhere/p.png", "--size", "8x8"},
         "Cannot save \"nowhere/p.png\": File not found (No such file or directory)."},
        {{"--example", "foci1", "--plot", "loop.png", "--size", "8x8"},
         "Cannot save \"loop.png\": Invalid filename (Too many levels of symbolic links)."},
    };
    for (const auto& f : failures) {
        const RawRun failed = runRaw(d, f.arguments);
        EXPECT_EQ(failed.exitCode, 4) << f.message;
        EXPECT_EQ(failed.err, std::string("csavarlabda-batch: ") + f.message + "\n");
    }

    // Without a picture to write, the largest size draws nothing of that size:
    // its bitmap alone would take 256 MB.
    const RawRun noPicture = runRaw(d, {"--example", "foci1", "--size", "8192x8192"});
    EXPECT_EQ(noPicture.exitCode, 0);
    EXPECT_LT(noPicture.childMemoryKb, 200 * 1024);
}

// --plot writes the six plots as PNG or SVG of the asked size, with the
// comparison flights when --compare asks for them.
TEST(BatchRunner, WritesThePlots) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("plots.png"));
    const BatchRun pngRun = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                                      QStringLiteral("--plot"), png, QStringLiteral("--compare"),
                                      QStringLiteral("--size"), QStringLiteral("640x480")});
    ASSERT_EQ(pngRun.exitCode, 0) << pngRun.err.toStdString();
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(640, 480));
    // The comparison flights are there, dotted in their own colours.
    int orange = 0, skyBlue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            orange += image.pixelColor(x, y) == QColor(255, 140, 0);
            skyBlue += image.pixelColor(x, y) == QColor(0, 190, 255);
        }
    EXPECT_GT(orange, 20);
    EXPECT_GT(skyBlue, 20);

    const QString svg = dir.filePath(QStringLiteral("plots.svg"));
    const BatchRun svgRun = runBatch(
        {QStringLiteral("--example"), QStringLiteral("Térben 2"), QStringLiteral("--plot"), svg});
    ASSERT_EQ(svgRun.exitCode, 0) << svgRun.err.toStdString();
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(1920, 1080));
    // Its words in the language --lang asks for, Hungarian by default.
    const auto svgText = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_TRUE(svgText(svg).contains(QStringLiteral("Magasság")));
    const QString english = dir.filePath(QStringLiteral("plots-en.svg"));
    const BatchRun englishRun =
        runBatch({QStringLiteral("--example"), QStringLiteral("Térben 2"), QStringLiteral("--plot"),
                  english, QStringLiteral("--lang"), QStringLiteral("en")});
    ASSERT_EQ(englishRun.exitCode, 0) << englishRun.err.toStdString();
    EXPECT_TRUE(svgText(english).contains(QStringLiteral("Height")));
    EXPECT_FALSE(svgText(english).contains(QStringLiteral("Magasság")));

    const BatchRun nowhere =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--plot"),
                  dir.filePath(QStringLiteral("no/plots.png"))});
    EXPECT_EQ(nowhere.exitCode, 4);
    const BatchRun wrongKind =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--plot"),
                  dir.filePath(QStringLiteral("plots.jpg"))});
    EXPECT_EQ(wrongKind.exitCode, 2);
    EXPECT_TRUE(wrongKind.err.contains(QStringLiteral("PNG")) &&
                wrongKind.err.contains(QStringLiteral("SVG")));
}

// A run follows its arguments alone: what one run switched on is not there in
// the next, and the user's preferences are left untouched.
TEST(BatchRunner, RunsNeitherReadNorWriteThePreferences) {
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString config = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    const auto comparisonPixels = [](const QString& png) {
        const QImage image(png);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(255, 140, 0);
        return n;
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const QString png = dir.filePath(QStringLiteral("compared.png"));
        ASSERT_EQ(runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                            QStringLiteral("--plot"), png, QStringLiteral("--compare")},
                           environment)
                      .exitCode,
                  0);
        EXPECT_GT(comparisonPixels(png), 20);
    }
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    ASSERT_EQ(runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                        QStringLiteral("--plot"), plain},
                       environment)
                  .exitCode,
              0);
    EXPECT_EQ(comparisonPixels(plain), 0) << "no comparison without --compare";
    EXPECT_TRUE(QDir(config).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "nothing was written among the user's preferences";

    // Nor does a run need a temporary folder for them, which a killed run
    // would leave behind.
    environment.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("no-such-folder")));
    EXPECT_EQ(
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1")}, environment).exitCode, 0);
}

class BatchAgainstWindow : public panel_test::WindowTest {
  protected:
    // The window's last frame as the runner draws it: the same flights and
    // items, centred on the whole picture, as a picture without panels is
    // (the window centres its scene between its panels).
    QImage windowFrameWholeCentred() {
        w->drawPendingFrame();
        frame::FrameState state = w->frameState();
        state.view.cx = w->Image->width() / 2;
        state.view.cy = w->Image->height() / 2;
        frame::DisplayOptions options = w->displayOptions();
        options.legendRight = 0;
        auto tracks = std::make_unique<sim::TrackStore>(w->tracks());
        view::ImageCanvas canvas(w->Image->width(), w->Image->height());
        frame::rajzolasvezerlo(w->parameters(), options, w->ball(), *tracks, state, canvas,
                               w->comparisons());
        return canvas.image().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(BatchAgainstWindow, SameFlightSameNumbers) {
    QTemporaryDir dir;
    const QString batchCsv = dir.filePath(QStringLiteral("batch.csv"));
    const QString batchBmp = dir.filePath(QStringLiteral("batch.bmp"));
    const BatchRun run = runBatch({QStringLiteral("--example"), QStringLiteral("Térben1"),
                                   QStringLiteral("--csv"), batchCsv, QStringLiteral("--bmp"),
                                   batchBmp, QStringLiteral("--size"), QStringLiteral("800x600")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList words = run.out.trimmed().split(QLatin1Char(' '));
    ASSERT_GE(words.size(), 3);
    const int points = words[0].toInt();
    EXPECT_GT(points, 10);
    EXPECT_TRUE(run.out.contains(QStringLiteral("ended: box face"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.trimmed().endsWith(QStringLiteral("m, outcome: out of the box")))
        << run.out.toStdString();
    EXPECT_EQ(QImage(batchBmp).size(), QSize(800, 600));

    // The same example flown in the window, exported through its menu item.
    click(w->left->start);
    w->terben1->trigger();
    click(w->left->ujraindit);
    runFlight();
    EXPECT_EQ(w->tracks().current().stepcount, points);
    const QString windowCsv = dir.filePath(QStringLiteral("window"));
    w->saveFileName = [&] { return windowCsv; };
    w->palyaadatmentes->trigger();
    const QByteArray fromWindow = readAll(windowCsv + QStringLiteral(".csv"));
    EXPECT_EQ(fromWindow, readAll(batchCsv));
    EXPECT_EQ(fromWindow.count('\n'), points + 1);
    EXPECT_TRUE(fromWindow.startsWith(files::trajectoryCsvHeader));
}

// The runner's final frame is the window's after the same flight, pixel for
// pixel, the comparison flights included when both ask for them.
TEST_F(BatchAgainstWindow, TheFinalFrameIsTheWindowsWithTheComparisonFlights) {
    QTemporaryDir dir;
    const QSize size(w->Image->width(), w->Image->height());
    const QString picture = dir.filePath(QStringLiteral("compared.bmp"));
    const BatchRun run = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                                   QStringLiteral("--compare"), QStringLiteral("--bmp"), picture,
                                   QStringLiteral("--size"),
                                   QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage fromBatch = QImage(picture).convertToFormat(QImage::Format_RGB32);

    click(w->left->start);
    w->Foci1->trigger();
    for (QAction* item : {w->porgesnelkul, w->legurester, w->valosaghulabdaval})
        if (!item->isChecked()) item->trigger();
    click(w->left->ujraindit);
    w->flyToEnd(); // as the runner flies
    const QImage fromWindow = windowFrameWholeCentred();
    ASSERT_EQ(fromWindow.size(), fromBatch.size());
    int orange = 0, skyBlue = 0;
    for (int y = 0; y < fromBatch.height(); ++y)
        for (int x = 0; x < fromBatch.width(); ++x) {
            orange += fromBatch.pixelColor(x, y) == QColor(255, 140, 0);
            skyBlue += fromBatch.pixelColor(x, y) == QColor(0, 190, 255);
        }
    EXPECT_GT(orange, 20) << "the flight without spin is drawn";
    EXPECT_GT(skyBlue, 20) << "the flight without air is drawn";
    EXPECT_TRUE(fromBatch == fromWindow);
}

// With the legend and thick lines, in either language, the runner's picture
// is the window's with the same items checked, pixel for pixel.
TEST_F(BatchAgainstWindow, TheLegendAndThickLinesAsTheWindowDrawsThem) {
    QTemporaryDir dir;
    const QSize size(w->Image->width(), w->Image->height());
    click(w->left->start);
    w->Foci1->trigger();
    for (QAction* item :
         {w->porgesnelkul, w->legurester, w->valosaghulabdaval, w->jelmagyarazat, w->vastagvonalak})
        if (!item->isChecked()) item->trigger();
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "hu");
        const QString picture = dir.filePath(QStringLiteral("legend.bmp"));
        QStringList arguments{QStringLiteral("--example"),
                              QStringLiteral("Foci 1"),
                              QStringLiteral("--compare"),
                              QStringLiteral("--legend"),
                              QStringLiteral("--thick-lines"),
                              QStringLiteral("--bmp"),
                              picture,
                              QStringLiteral("--size"),
                              QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};
        if (english) arguments << QStringLiteral("--lang") << QStringLiteral("en");
        const BatchRun run = runBatch(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage fromBatch = QImage(picture).convertToFormat(QImage::Format_RGB32);

        (english ? w->languageMenu->angol : w->languageMenu->magyar)->trigger();
        click(w->left->ujraindit);
        w->flyToEnd();
        const QImage fromWindow = windowFrameWholeCentred();
        ASSERT_EQ(fromWindow.size(), fromBatch.size());
        EXPECT_TRUE(fromBatch == fromWindow);
    }
}

} // namespace

namespace {

// The window in English and the runner say the same words for the same
// failure, for every kind of file: a FIFO that nobody reads, a missing file.
TEST_F(BatchAgainstWindow, TheSameFailureInTheSameWords) {
    QTemporaryDir dir;
    ASSERT_TRUE(panel::installLanguage(panel::Language::English));
    click(w->left->start);
    const QString base = dir.filePath(QStringLiteral("p"));
    for (const char* extension : {".txt", ".csv", ".bmp", ".png"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(base + QLatin1String(extension)).constData(), 0600),
                  0);
    saveName = base;
    for (QAction* item : {w->adatmentes, w->palyaadatmentes, w->kepmentes})
        item->trigger();
    saveName = base + QStringLiteral(".png");
    w->plotsDock->grafikonmentes->trigger();
    openName = dir.filePath(QStringLiteral("missing.txt"));
    w->adatbeolvasas->trigger();
    panel::installLanguage(panel::Language::Hungarian);
    ASSERT_EQ(errors.size(), 5) << errors.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < 4; ++i) {
        const QString file = base + QLatin1String(i == 0   ? ".txt"
                                                  : i == 1 ? ".csv"
                                                  : i == 2 ? ".bmp"
                                                           : ".png");
        EXPECT_EQ(errors[i], QStringLiteral("Cannot save \"%1\": Nobody reads the pipe, or it is a "
                                            "socket (No such device or address).")
                                 .arg(file));
    }
    const auto runnerSays = [](const QStringList& arguments) { return runBatch(arguments).err; };
    const QString example = QStringLiteral("--example"), foci = QStringLiteral("foci1");
    const QString size = QStringLiteral("--size"), small = QStringLiteral("8x8");
    const QString prefix = QStringLiteral("csavarlabda-batch: ");
    EXPECT_EQ(runnerSays({example, foci, QStringLiteral("--csv"), base + QStringLiteral(".csv")}),
              prefix + errors[1] + QLatin1Char('\n'));
    EXPECT_EQ(runnerSays({example, foci, QStringLiteral("--bmp"), base + QStringLiteral(".bmp"),
                          size, small}),
              prefix + errors[2] + QLatin1Char('\n'));
    EXPECT_EQ(runnerSays({example, foci, QStringLiteral("--plot"), base + QStringLiteral(".png"),
                          size, small}),
              prefix + errors[3] + QLatin1Char('\n'));
    EXPECT_EQ(runnerSays({dir.filePath(QStringLiteral("missing.txt"))}),
              prefix + errors[4] + QLatin1Char('\n'));
}

} // namespace
