#include "batch/batchoptions.h"

#include "../panel/window_fixture.h"
#include "files/trajectorycsv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProcessResult {
    int exitCode = -1;
    QString out;
    QString err;
};

ProcessResult runBatch(const QStringList& arguments) {
    QProcess process;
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
    } cases[] = {
        {{"a.txt"}, true},
        {{"--example", "Foci 1", "--csv", "o.csv", "--bmp", "o.bmp", "--size", "640x480"}, true},
        {{}, false},
        {{"a.txt", "--example", "Foci 1"}, false},
        {{"a.txt", "b.txt"}, false},
        {{"a.txt", "--frobnicate"}, false},
        {{"a.txt", "--size", "640"}, false},
        {{"a.txt", "--size", "0x10"}, false},
        {{"a.txt", "--csv"}, false},
        {{"--help"}, true},
        {{"a.txt", "--plot", "p.png", "--compare"}, true},
        {{"a.txt", "--plot", "p.SVG"}, true},
        {{"a.txt", "--plot", "p.bmp"}, false},
        {{"a.txt", "--plot", "png"}, false},
        {{"a.txt", "--plot"}, false},
    };
    for (const Case& c : cases) {
        const batch::ParsedArguments parsed = batch::parseArguments(c.arguments);
        EXPECT_EQ(parsed.options.has_value(), c.ok) << (c.arguments.empty() ? "" : c.arguments[0]);
    }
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
    EXPECT_EQ(nowhere.exitCode, 1);
    const ProcessResult wrongKind =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--plot"),
                  dir.filePath(QStringLiteral("plots.jpg"))});
    EXPECT_EQ(wrongKind.exitCode, 2);
    EXPECT_TRUE(wrongKind.err.contains(QStringLiteral("PNG")) &&
                wrongKind.err.contains(QStringLiteral("SVG")));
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
    EXPECT_TRUE(run.out.contains(QStringLiteral("ended: box face"))) << run.out.toStdString();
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

} // namespace
