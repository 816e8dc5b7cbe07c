#include "batch/batchoptions.h"

#include "../panel/window_fixture.h"
#include "files/trajectorycsv.h"
#include "panel/imageview.h"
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
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ProcessResult {
    int exitCode = -1;
    QString out;
    QString err;
};

ProcessResult runBatch(const QStringList& arguments,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CSAVARLABDA_BATCH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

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

    const ProcessResult missing = runBatch({dir.filePath(QStringLiteral("nope.txt"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("File not found.")))
        << missing.err.toStdString();

    const ProcessResult invalid = runBatch({bad});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_TRUE(invalid.err.contains(QStringLiteral("Invalid numeric input.")))
        << invalid.err.toStdString();

    const ProcessResult unknown = runBatch({QStringLiteral("--frobnicate")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("usage: csavarlabda-batch")));

    const ProcessResult noExample =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 9")});
    EXPECT_EQ(noExample.exitCode, 2);

    const ProcessResult help = runBatch({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--example")));
    for (const char* status : {"0  done", "1  the settings file", "2  bad arguments",
                               "3  with --aim: only a miss", "4  an output file"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(status))) << status;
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

RawRun runRaw(const std::string& folder, std::vector<std::string> arguments) {
    const std::string outFile = folder + "/.out", errFile = folder + "/.err";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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

TEST(BatchRunner, OutputsAreWrittenAsAskedOrTheFailureIsNamed) {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    const std::string header = files::trajectoryCsvHeader;

    // Names that look like Qt's options reach the runner, not Qt; names are
    // bytes (Latin-1 é here), never turned into text and back; the picture has
    // exactly the asked size, however small.
    const std::string latinSettings = "lat1-\xe9.txt", latinPicture = "k\xe9.bmp";
    std::ofstream(d + "/" + latinSettings, std::ios::binary)
        << "-1\r\n25\r\n10\r\n100\r\n-1\r\n-1\r\n200\r\n200\r\n200\r\n60\r\n50\r\n50\r\n";
    const RawRun named =
        runRaw(d, {latinSettings, "--csv", "-platform", "--bmp", latinPicture, "--size", "10x10"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(fileBytes(d + "/-platform").substr(0, header.size()), header);
    EXPECT_EQ(bmpSize(fileBytes(d + "/" + latinPicture)), std::make_pair(10, 10));

    // "-" is standard output; the report line moves to standard error.
    const RawRun piped = runRaw(d, {"--example", "foci1", "--csv", "-"});
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out.substr(0, header.size()), header);
    EXPECT_NE(piped.err.find("ended: goal line"), std::string::npos) << piped.err;
    EXPECT_EQ(piped.out.find("ended:"), std::string::npos);

    // An output that cannot be written: its own status, its name and the reason.
    ::mkdir((d + "/folder.bmp").c_str(), 0700);
    const struct {
        std::vector<std::string> arguments;
        const char* name;
        const char* reason;
    } failures[] = {
        {{"--example", "foci1", "--csv", "nowhere/a.csv"},
         "nowhere/a.csv",
         "No such file or directory"},
        {{"--example", "foci1", "--bmp", "folder.bmp", "--size", "8x8"},
         "folder.bmp",
         "Is a directory"},
    };
    for (const auto& f : failures) {
        const RawRun failed = runRaw(d, f.arguments);
        EXPECT_EQ(failed.exitCode, 4) << f.name;
        EXPECT_NE(failed.err.find(std::string("cannot write ") + f.name + ": " + f.reason),
                  std::string::npos)
            << failed.err;
    }

    // Without a picture to write, the largest size draws nothing of that size:
    // its bitmap alone would take 256 MB.
    const RawRun noPicture = runRaw(d, {"--example", "foci1", "--size", "8192x8192"});
    EXPECT_EQ(noPicture.exitCode, 0);
    EXPECT_LT(noPicture.childMemoryKb, 200 * 1024);
}

// --plot writes the four plots as PNG or SVG of the asked size, with the
// comparison flights when --compare asks for them.
TEST(BatchRunner, WritesThePlots) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("plots.png"));
    const ProcessResult pngRun = runBatch(
        {QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--plot"), png,
         QStringLiteral("--compare"), QStringLiteral("--size"), QStringLiteral("640x480")});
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
    const ProcessResult svgRun = runBatch(
        {QStringLiteral("--example"), QStringLiteral("Térben 2"), QStringLiteral("--plot"), svg});
    ASSERT_EQ(svgRun.exitCode, 0) << svgRun.err.toStdString();
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(1920, 1080));

    const ProcessResult nowhere =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--plot"),
                  dir.filePath(QStringLiteral("no/plots.png"))});
    EXPECT_EQ(nowhere.exitCode, 4);
    const ProcessResult wrongKind =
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
}

class BatchAgainstWindow : public panel_test::WindowTest {};

TEST_F(BatchAgainstWindow, SameFlightSameNumbers) {
    QTemporaryDir dir;
    const QString batchCsv = dir.filePath(QStringLiteral("batch.csv"));
    const QString batchBmp = dir.filePath(QStringLiteral("batch.bmp"));
    const ProcessResult run = runBatch(
        {QStringLiteral("--example"), QStringLiteral("Térben1"), QStringLiteral("--csv"), batchCsv,
         QStringLiteral("--bmp"), batchBmp, QStringLiteral("--size"), QStringLiteral("800x600")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList words = run.out.trimmed().split(QLatin1Char(' '));
    ASSERT_GE(words.size(), 3);
    const int points = words[0].toInt();
    EXPECT_GT(points, 10);
    EXPECT_TRUE(run.out.contains(QStringLiteral("ended: box face")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.trimmed().endsWith(QStringLiteral("m, outcome: out of the box")))
        << run.out.toStdString();
    EXPECT_EQ(QImage(batchBmp).size(), QSize(800, 600));

    // The same example flown in the window, exported through its menu item.
    click(w->start);
    w->terben1->trigger();
    click(w->ujraindit);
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
    const ProcessResult run = runBatch(
        {QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--compare"),
         QStringLiteral("--bmp"), picture, QStringLiteral("--size"),
         QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage fromBatch = QImage(picture).convertToFormat(QImage::Format_RGB32);

    click(w->start);
    w->Foci1->trigger();
    for (QAction* item : {w->porgesnelkul, w->legurester})
        if (!item->isChecked()) item->trigger();
    click(w->ujraindit);
    w->flyToEnd(); // as the runner flies
    const QImage fromWindow = w->bitmap()->image().convertToFormat(QImage::Format_RGB32);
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

} // namespace
