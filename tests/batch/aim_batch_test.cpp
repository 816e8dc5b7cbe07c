// The batch runner's aim search: --aim, --free, --save-settings.
#include "batch/batchoptions.h"
#include "batchprocess.h"

#include "files/settingsfile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

namespace {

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
        // Whether S,H lies in the mouth is a matter of the settings' scale: checked with them.
        {{"--aim", "7.2,5", "--free", "spin"}, true, ""},
        {{"--aim", "corner:middle", "--free", "spin"}, false, "corner:top-left"},
        {{"--aim", "1;2", "--free", "spin"}, false, "S,H"},
        {{"--aim", "corner:top-left"}, false, "no free bar"},
        {{"--aim", "corner:top-left", "--free", "all"}, false, "vx0 vy0 vz0 w0x w0y w0z"},
        {{"--free", "spin"}, false, "go with --aim"},
        {{"--save-settings", "b.txt"}, false, "go with --aim"},
        {{"--aim", "target", "--free", "spin", "--csv", "o.csv"}, false, "--csv"},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", "speed=30,spin=80",
          "--tolerance", "0.5", "--bounce"},
         true,
         ""},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", "off"}, true, ""},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", "speed=30"}, true, ""},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", "spin=80,speed=30"}, true, ""},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", "speed=30,speed=31"},
         false,
         "speed=M/S,spin=1/S"},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", "pace=30"}, false, "or off"},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", "speed=fast"}, false, "or off"},
        {{"--aim", "corner:top-left", "--free", "spin", "--limits", ""}, false, "or off"},
        {{"--aim", "corner:top-left", "--free", "spin", "--tolerance", "0"}, false, "above 0"},
        {{"--aim", "corner:top-left", "--free", "spin", "--tolerance", "-0.3"}, false, "above 0"},
        {{"--aim", "corner:top-left", "--free", "spin", "--tolerance", "nan"}, false, "above 0"},
        {{"--aim", "target", "--free", "spin", "--bounce"}, false, "for the goal mouth"},
        {{"--aim", "target", "--free", "spin", "--tolerance", "0.3"}, false, "for the goal mouth"},
        {{"--aim", "corner:top-left", "--free", "spin", "--rank", "quickest"}, true, ""},
        {{"--aim", "corner:top-left", "--free", "spin", "--rank", "change"}, true, ""},
        {{"--aim", "corner:top-left", "--free", "spin", "--rank", "fast"},
         false,
         "quickest or change"},
        {{"--rank", "change"}, false, "go with --aim"},
        {{"--limits", "off"}, false, "go with --aim"},
        {{"--bounce"}, false, "go with --aim"},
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
    EXPECT_EQ(options.aimRequest->corner, aim::Corner::TopLeft);
    EXPECT_FALSE(options.ranking) << "the ranking follows the aim unless given";
    EXPECT_EQ(options.free, (aim::FreeBars{true, true, true, false, false, true}));
    // A player's kick, straight in, within 0.3 m, unless told otherwise.
    ASSERT_TRUE(options.limits);
    EXPECT_EQ(options.limits->speed, 35);
    EXPECT_EQ(options.limits->spin, 100);
    EXPECT_FALSE(options.tolerance);
    EXPECT_FALSE(options.bounce);

    const batch::Options told =
        *batch::parseArguments({"a.txt", "--aim", "corner:top-left", "--free", "spin", "--limits",
                                "spin=80", "--tolerance", "0.45", "--bounce"})
             .options;
    ASSERT_TRUE(told.limits);
    EXPECT_EQ(told.limits->speed, 35);
    EXPECT_EQ(told.limits->spin, 80);
    EXPECT_EQ(told.tolerance, 0.45);
    EXPECT_TRUE(told.bounce);
    EXPECT_FALSE(batch::parseArguments(
                     {"a.txt", "--aim", "corner:top-left", "--free", "spin", "--limits", "off"})
                     .options->limits);
}

// "N. hit: M m off (M1 m at 1 ms), S m/s, Vox X Voy Y Voz Z m/s, ωx … 1/s, T s (T1 s at 1 ms),
// highest H m, B bounces, C bars changed, …"; a miss says why: "N. miss (why): …"
struct AnswerLine {
    bool matched = false;
    QString verdict; // "hit", or "miss (…)"
    double miss = 0, fineMiss = 0, speed = 0, vox = 0, voy = 0, voz = 0, wx = 0, wy = 0, wz = 0;
    double time = 0, fineTime = 0, highest = 0;
    int bounces = -1, changed = -1;
};
AnswerLine answerLine(const QString& line) {
    static const QRegularExpression form(QStringLiteral(
        R"(^\d+\. (hit|miss \([^)]+\)): ([\d.]+) m off \(([\d.]+) m at 1 ms\), ([\d.]+) m/s, )"
        R"(Vox (-?\d+) Voy (-?\d+) Voz (-?\d+) m/s, ωx (-?\d+) ωy (-?\d+) ωz (-?\d+) 1/s, )"
        R"(([\d.]+) s \(([\d.]+) s at 1 ms\), highest (-?[\d.]+) m, (\d+) bounces, )"
        R"((\d) bars changed, ended: )"));
    const QRegularExpressionMatch m = form.match(line);
    AnswerLine a;
    if (!m.hasMatch()) return a;
    a.matched = true;
    a.verdict = m.captured(1);
    a.miss = m.captured(2).toDouble();
    a.fineMiss = m.captured(3).toDouble();
    a.speed = m.captured(4).toDouble();
    a.vox = m.captured(5).toDouble();
    a.voy = m.captured(6).toDouble();
    a.voz = m.captured(7).toDouble();
    a.wx = m.captured(8).toDouble();
    a.wy = m.captured(9).toDouble();
    a.wz = m.captured(10).toDouble();
    a.time = m.captured(11).toDouble();
    a.fineTime = m.captured(12).toDouble();
    a.highest = m.captured(13).toDouble();
    a.bounces = m.captured(14).toInt();
    a.changed = m.captured(15).toInt();
    return a;
}

// Where a line says the flight ended, in metres by the window's axes.
struct AnswerEnd {
    bool atGoalLine = false;
    double x = 0, y = 0, z = 0;
};
AnswerEnd answerEnd(const QString& line) {
    static const QRegularExpression end(
        QStringLiteral(R"(ended: goal line,? at X=(-?[\d.]+) Y=(-?[\d.]+) Z=(-?[\d.]+) m)"));
    const QRegularExpressionMatch m = end.match(line);
    if (!m.hasMatch()) return {};
    return {true, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()};
}

// "ended: goal line at X=… Y=… Z=… m" in a solution line or the flight report,
// by the window's axes.
bool endsInTheCorner(const QString& line) {
    static const QRegularExpression end(
        QStringLiteral(R"(ended: goal line,? at X=(-?[\d.]+) Y=(-?[\d.]+) Z=(-?[\d.]+) m)"));
    const QRegularExpressionMatch m = end.match(line);
    if (!m.hasMatch()) return false;
    const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble(),
                 z = m.captured(3).toDouble();
    // The goal line is 50 m along X from the centre; the top-left corner, as the
    // kicker facing the goal sees it, 3.35 m towards the post on the kicker's
    // left (the larger Y) and 2.6 m up.
    return std::abs(x - 50) < 1e-9 && std::hypot(y - 3.35, z - 2.6) <= 0.3;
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
    // "Foci 1" is kicked at 42.9 m/s: the search says so and keeps to 35 m/s.
    EXPECT_TRUE(run.err.contains("launch (42.9 m/s, 15 1/s) lies outside the limits"))
        << run.err.toStdString();
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(QString("%1. hit: ").arg(i + 1))) << lines[i].toStdString();
        EXPECT_TRUE(endsInTheCorner(lines[i])) << lines[i].toStdString();
        const AnswerLine a = answerLine(lines[i]);
        ASSERT_TRUE(a.matched) << lines[i].toStdString();
        EXPECT_LE(a.speed, 35);
        EXPECT_NEAR(a.speed, std::hypot(a.vox, a.voy, a.voz), 0.05);
        EXPECT_LE(std::hypot(a.wx, a.wy, a.wz), 100);
        EXPECT_EQ(a.bounces, 0);
        EXPECT_GT(a.highest, 2.6 - 0.3) << "it passes the corner's height at the least";
        EXPECT_GE(a.changed, 1);
        // Within the tolerance at both steps.
        EXPECT_LE(a.miss, 0.3);
        EXPECT_LE(a.fineMiss, 0.3);
    }
    // For a corner the quickest shot comes first: a driven kick, not a lob.
    EXPECT_LE(answerLine(lines[0]).fineTime, 1.6) << lines[0].toStdString();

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
    // The panel's names: Vox is the y component (bar vy0), Voy the x component.
    const AnswerLine first = answerLine(lines[0]);
    EXPECT_EQ(first.vox, bars.captured(2).toInt() - 50);
    EXPECT_EQ(first.voy, bars.captured(1).toInt() - 50);
    EXPECT_EQ(first.wx, bars.captured(5).toInt() - 100);
    EXPECT_EQ(saved.values[1], -1);
    EXPECT_EQ(saved.values[5], 5) << "the wall of five";
    EXPECT_EQ(saved.values[7], 210);
    EXPECT_EQ(saved.values[8], 280);

    // Loaded as the window loads it and flown: it scores in the corner.
    const BatchRun flown = runBatch({best});
    EXPECT_EQ(flown.exitCode, 0);
    EXPECT_TRUE(endsInTheCorner(flown.out)) << flown.out.toStdString();
}

// The rules given on the command line are the search's: every answer keeps to them.
TEST(BatchAim, TheLimitsAndTheToleranceGivenAreKept) {
    const BatchRun run =
        runBatch({"--example", "Foci 2", "--aim", "corner:top-right", "--free", "velocity,spin",
                  "--limits", "speed=28,spin=60", "--tolerance", "0.1"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 1);
    for (const QString& line : lines) {
        const AnswerLine a = answerLine(line);
        ASSERT_TRUE(a.matched) << line.toStdString();
        EXPECT_LE(a.speed, 28) << line.toStdString();
        EXPECT_LE(std::hypot(a.wx, a.wy, a.wz), 60) << line.toStdString();
        EXPECT_EQ(a.verdict, "hit");
        EXPECT_LE(a.miss, 0.1) << line.toStdString();
        EXPECT_LE(a.fineMiss, 0.1) << line.toStdString();
    }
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
    EXPECT_TRUE(lines[0].startsWith("1. miss (did not reach the goal line): "))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("bars vx0=50 vy0=55 vz0=50 ")) << "the velocity stays";
}

// The search once aimed in the wrong metres: a pitch of 200 m (2 box units a metre), aimed 1.5 m
// up the goal's centre with the velocity free. 60 m from the goal and over a
// wall 4 m high no kick of a player goes straight in; the nearest one bounces,
// and the miss it claims is where its own flight ends, in metres.
TEST(BatchAim, OnAPitchOf200MetresTheMissIsInItsMetres) {
    QTemporaryDir dir;
    const QString wide = dir.filePath("wide.txt");
    QFile file(wide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "Foci 1" with the scale (entry 4) at 200.
    file.write("-1\r\n25\r\n1\r\n200\r\n5\r\n10\r\n210\r\n280\r\n200\r\n38\r\n90\r\n60\r\n100\r\n"
               "100\r\n115\r\n50\r\n50\r\n50\r\n129\r\n75\r\n11\r\n5\r\n-1\r\n-1\r\n-1\r\n");
    file.close();
    const BatchRun run = runBatch({wide, "--aim", "0,1.5", "--free", "velocity"});
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 3);
    const AnswerLine a = answerLine(lines[0]);
    ASSERT_TRUE(a.matched) << lines[0].toStdString();
    EXPECT_TRUE(a.verdict.startsWith("miss (")) << lines[0].toStdString();
    const AnswerEnd end = answerEnd(lines[0]);
    ASSERT_TRUE(end.atGoalLine) << lines[0].toStdString();
    EXPECT_EQ(end.x, 100) << "the goal line is 100 m from the centre at this scale";
    EXPECT_NEAR(a.miss, std::hypot(end.y, end.z - 1.5), 0.006) << lines[0].toStdString();
}

TEST(BatchAim, AnAimThatDoesNotFitTheSceneIsRefused) {
    struct Case {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--example", "Foci 1", "--aim", "target", "--free", "velocity"}, "on the pitch"},
        {{"--example", "Térben1", "--aim", "corner:top-left", "--free", "velocity"}, "space box"},
        {{"--example", "Térben1", "--aim", "target", "--free", "velocity"}, "no target"},
        {{"--example", "Foci 1", "--aim", "corner:top-left", "--free", "velocity", "--limits",
          "speed=0"},
         "the limits leave no launch"},
        {{"--example", "Foci 1", "--aim", "corner:top-left", "--free", "spin"},
         "the limits leave no launch"},
        {{"--example", "Foci 1", "--aim", "3.76,1", "--free", "spin"}, "-3.75 to 3.75 m"},
        {{"--example", "Foci 1", "--aim", "0,3.1", "--free", "spin"}, "height 0 to 3 m"},
        {{"--example", "Foci 1", "--aim", "0,-0.1", "--free", "spin"}, "height 0 to 3 m"},
        {{"--example", "Foci 1", "--aim", "7.2,5", "--free", "spin"}, "-3.75 to 3.75 m"},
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
    EXPECT_TRUE(run.err.contains("Cannot save \"" + nowhere + "\": File not found"))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

// The aim search's outputs fail as every other output does: in the same words,
// naming the file, and an unwritten list of launches is no success.
TEST(BatchAim, OutputsThatCannotBeWrittenFail) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Without the limits: Foci 1 is kicked faster than a player could, and only
    // its spin is free.
    const QStringList search = {"--example", "Foci 1", "--aim",    "corner:top-left",
                                "--free",    "w0z",    "--limits", "off"};
    const BatchRun unread = runBatch(search + QStringList{"--save-settings", fifo});
    EXPECT_EQ(unread.exitCode, 4);
    EXPECT_EQ(
        unread.err,
        QString("csavarlabda-batch: Cannot save \"%1\": Nobody reads the pipe, or it is a socket "
                "(No such device or address).\n")
            .arg(fifo));

    QProcess full;
    full.setStandardOutputFile("/dev/full");
    full.start(QStringLiteral(CSAVARLABDA_BATCH), search);
    ASSERT_TRUE(full.waitForFinished(120000));
    EXPECT_EQ(full.exitCode(), 4);
    EXPECT_EQ(QString::fromUtf8(full.readAllStandardError()),
              "csavarlabda-batch: Cannot save \"standard output\": Disk full "
              "(No space left on device).\n");
}

} // namespace
