#include "batch/batchoptions.h"

#include "../panel/window_fixture.h"
#include "files/trajectorycsv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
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

} // namespace
