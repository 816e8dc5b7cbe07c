// The batch runner's aim search: --aim, --free, --save-settings.
#include "batch/batchoptions.h"

#include "files/settingsfile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct BatchRun {
    int exitCode = -1;
    QString out;
    QString err;
};

BatchRun runBatch(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(CSAVARLABDA_BATCH), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(BatchAimArguments, TheAimAndTheFreeBarsGoTogether) {
    struct Case {
        std::vector<std::string> arguments;
        bool ok;
        const char* error; // a part of the message
    } cases[] = {
        {{"--aim", "corner:top-left", "--free", "velocity,spin"}, true, ""},
        {{"--aim", "corner:bottom-right", "--free", "w0z"}, true, ""},
        {{"--aim", "-3.75,3", "--free", "spin"}, true, ""},
        {{"--aim", "target", "--free", "vx0,vy0", "--save-settings", "b.txt"}, true, ""},
        {{"--aim", "3.76,1", "--free", "spin"}, false, "-3.75 to 3.75 m"},
        {{"--aim", "0,3.1", "--free", "spin"}, false, "height 0 to 3 m"},
        {{"--aim", "0,-0.1", "--free", "spin"}, false, "height 0 to 3 m"},
        {{"--aim", "corner:middle", "--free", "spin"}, false, "corner:top-left"},
        {{"--aim", "1;2", "--free", "spin"}, false, "X,H"},
        {{"--aim", "corner:top-left"}, false, "no free bar"},
        {{"--aim", "corner:top-left", "--free", "all"}, false, "vx0 vy0 vz0 w0x w0y w0z"},
        {{"--free", "spin"}, false, "go with --aim"},
        {{"--save-settings", "b.txt"}, false, "go with --aim"},
        {{"--aim", "target", "--free", "spin", "--csv", "o.csv"}, false, "--csv"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--example", "Foci 1"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const batch::ParsedArguments parsed = batch::parseArguments(arguments);
        EXPECT_EQ(parsed.options.has_value(), c.ok) << c.arguments[1];
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
    const batch::Options options =
        *batch::parseArguments({"a.txt", "--aim", "corner:top-left", "--free", "velocity,w0z"})
             .options;
    ASSERT_TRUE(options.aimRequest);
    EXPECT_FALSE(options.aimRequest->target);
    EXPECT_DOUBLE_EQ(options.aimRequest->point.sideways, -3.35);
    EXPECT_DOUBLE_EQ(options.aimRequest->point.height, 2.6);
    EXPECT_EQ(options.free, (aim::FreeBars{true, true, true, false, false, true}));
}

// "ended: goal line at (X, Y, Z) m" in a solution line or the flight report.
bool endsInTheCorner(const QString& line) {
    static const QRegularExpression end(
        QStringLiteral(R"(ended: goal line,? at \((-?[\d.]+), (-?[\d.]+), (-?[\d.]+)\) m)"));
    const QRegularExpressionMatch m = end.match(line);
    if (!m.hasMatch()) return false;
    const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble(),
                 z = m.captured(3).toDouble();
    // The goal line is 50 m from the centre; the corner 3.35 m to the smaller x, 2.6 m up.
    return std::abs(y - 50) < 1e-9 && std::hypot(x + 3.35, z - 2.6) <= 0.3;
}

TEST(BatchAim, TheCornerIsFoundSavedAndFlownFromTheSavedFile) {
    QTemporaryDir dir;
    const QString best = dir.filePath("best.txt");
    const BatchRun run = runBatch({"--example", "Foci 1", "--aim", "corner:top-left", "--free",
                                   "velocity,spin", "--save-settings", best});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 1);
    ASSERT_LE(lines.size(), 5);
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(QString("%1. hit: ").arg(i + 1))) << lines[i].toStdString();
        EXPECT_TRUE(endsInTheCorner(lines[i])) << lines[i].toStdString();
    }

    // The file holds the first line's bars, and the rest of "Foci 1".
    QFile file(best);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const files::ReadResult saved = files::parseSettings(file.readAll().toStdString());
    ASSERT_TRUE(saved.ok());
    const QRegularExpressionMatch bars =
        QRegularExpression(R"(bars vx0=(\d+) vy0=(\d+) vz0=(\d+) w0x=(\d+) w0y=(\d+) w0z=(\d+))")
            .match(lines[0]);
    ASSERT_TRUE(bars.hasMatch());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(saved.values[10 + i], bars.captured(i + 1).toInt()) << 10 + i;
    EXPECT_EQ(saved.values[1], -1);
    EXPECT_EQ(saved.values[5], 5) << "the wall of five";
    EXPECT_EQ(saved.values[7], 210);
    EXPECT_EQ(saved.values[8], 280);

    // Loaded as the window loads it and flown: it scores in the corner.
    const BatchRun flown = runBatch({best});
    EXPECT_EQ(flown.exitCode, 0);
    EXPECT_TRUE(endsInTheCorner(flown.out)) << flown.out.toStdString();
}

TEST(BatchAim, OnlyAMissEndsWithStatusThree) {
    QTemporaryDir dir;
    // "Foci 1" kicked at 5 m/s along the pitch: no spin takes it to the goal line.
    const QString slow = dir.filePath("slow.txt");
    QFile file(slow);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-1\r\n25\r\n1\r\n100\r\n5\r\n10\r\n210\r\n280\r\n200\r\n50\r\n55\r\n50\r\n100\r\n"
               "100\r\n115\r\n50\r\n50\r\n50\r\n129\r\n75\r\n11\r\n5\r\n-1\r\n-1\r\n-1\r\n");
    file.close();
    const BatchRun run = runBatch({slow, "--aim", "corner:top-left", "--free", "spin"});
    EXPECT_EQ(run.exitCode, 3);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("1. miss: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("bars vx0=50 vy0=55 vz0=50 ")) << "the velocity stays";
}

TEST(BatchAim, AnAimThatDoesNotFitTheSceneIsRefused) {
    struct Case {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--example", "Foci 1", "--aim", "target", "--free", "velocity"}, "on the pitch"},
        {{"--example", "Térben1", "--aim", "corner:top-left", "--free", "velocity"}, "space box"},
        {{"--example", "Térben1", "--aim", "target", "--free", "velocity"}, "no target"},
    };
    for (const Case& c : cases) {
        const BatchRun run = runBatch(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// The solutions are printed, but a settings file that cannot be written is a
// failure of its own, named with its reason.
TEST(BatchAim, ASaveThatFailsEndsWithStatusFour) {
    QTemporaryDir dir;
    const QString nowhere = dir.filePath("no/such/folder/best.txt");
    const BatchRun run = runBatch({"--example", "Foci 1", "--aim", "corner:top-left", "--free",
                                   "velocity", "--save-settings", nowhere});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(run.out.startsWith("1. hit: ")) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("cannot write " + nowhere)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
