// The batch runner's measured flight: --measured, --plane, --fit, --free, --save-settings.
#include "batch/batchoptions.h"
#include "batchprocess.h"

#include "files/settingsfile.h"
#include "files/settingsreader.h"
#include "measured/flight.h"
#include "session/examples.h"
#include "session/settings.h"
#include "sim/flight.h"
#include "sim/windowaxes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

TEST(BatchMeasuredArguments, TheFitOptionsGoWithTheMeasuredFlight) {
    struct Case {
        std::vector<std::string> arguments;
        bool ok;
        const char* error; // a part of the message
    } cases[] = {
        {{"--measured", "m.csv"}, true, ""},
        {{"--measured", "m.csv", "--plane", "top"}, true, ""},
        {{"--measured", "m.csv", "--fit", "--free", "velocity,spin,medium,magnus"}, true, ""},
        {{"--measured", "m.csv", "--fit", "--free", "spin", "--save-settings", "s.txt"}, true, ""},
        {{"--measured", "m.csv", "--fit"}, false, "--fit and --free go together"},
        {{"--measured", "m.csv", "--free", "spin"}, false, "--fit and --free go together"},
        {{"--measured", "m.csv", "--fit", "--free", "vx0,w0z"}, true, ""},
        {{"--measured", "m.csv", "--fit", "--free", "spin", "--fix-origin"}, true, ""},
        {{"--measured", "m.csv", "--fit", "--free", "speed"},
         false,
         "velocity, spin, medium, magnus, drag, lift or bar names"},
        // The real ball's scales are read here; whether the air has curves to
        // scale, once the settings are known.
        {{"--measured", "m.csv", "--fit", "--free", "velocity,drag,lift"}, true, ""},
        {{"--measured", "m.csv", "--fit", "--free", "drag,"}, false, "drag, lift or bar names"},
        {{"--measured", "m.csv", "--fix-origin"}, false, "--fix-origin goes with --fit"},
        {{"--measured", "m.csv", "--save-settings", "s.txt"}, false, "goes with --fit"},
        {{"--measured", "m.csv", "--plane", "front"}, false, "side or top"},
        {{"--measured", "m.csv", "--aim", "target", "--free", "spin"},
         false,
         "cannot be given together"},
        {{"--measured", "m.csv", "--csv", "out.csv"}, false, "takes no --csv"},
        {{"--fit", "--free", "spin"}, false, "go with --measured"},
        // The aim search's rules do nothing beside a fit: refused, as alone.
        {{"--measured", "m.csv", "--fit", "--free", "spin", "--limits", "off"},
         false,
         "go with --aim"},
        {{"--measured", "m.csv", "--fit", "--free", "spin", "--tolerance", "0.1"},
         false,
         "go with --aim"},
        {{"--measured", "m.csv", "--bounce"}, false, "go with --aim"},
        {{"--plane", "top"}, false, "go with --measured"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--example", "foci1"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const batch::ParsedArguments parsed = batch::parseArguments(arguments);
        EXPECT_EQ(parsed.options.has_value(), c.ok) << c.arguments[0] << " " << parsed.error;
        if (!c.ok) {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
}

// Foci 1 with the step at 1 ms, saved as a settings file: its flight is the
// continuous model's, which the fit flies whatever the settings' step. With
// `realAir` in the real ball's air, which the file records.
session::Settings fineFoci1Settings(bool realAir = false) {
    session::Settings settings;
    settings.applyRecord(session::exampleNamed("Foci 1")->values);
    settings.setPosition(session::BarId::idolepes, 1);
    if (realAir) {
        EXPECT_TRUE(settings.setAir(session::AirSettingId::air, 1));
    }
    return settings;
}

QString fineFoci1(const QTemporaryDir& dir, bool realAir = false) {
    const session::Settings settings = fineFoci1Settings(realAir);
    const QString path =
        dir.filePath(realAir ? QStringLiteral("foci1-real.txt") : QStringLiteral("foci1-1ms.txt"));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(files::formatSettings(settings.record())));
    return path;
}

// A table of `flight`'s CSV: every 20th point as t, X, Y, Z (the CSV's metre
// columns already use the window's names), or as t, X, Z for a side view; the
// first row off the flight by `firstRowOff`, as a tracker may place it.
// Returns the first row's launch velocity and spin columns.
QStringList tableOf(const QString& csv, const QString& table, bool side = false,
                    sim::WindowVector firstRowOff = {}) {
    QFile in(csv);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    in.readLine(); // slot,point,t_s,x,y,z,X_m,Y_m,Z_m,vX,vY,vZ,wX,wY,wZ,...
    QString text = side ? QStringLiteral("t\tx\ty\n") : QStringLiteral("t\tX\tY\tZ\n");
    QStringList first;
    const QStringList rows = QString::fromUtf8(in.readAll()).trimmed().split('\n');
    for (int row = 0; row + 1 < rows.size(); ++row) { // the last point ends the flight
        const QStringList f = rows[row].trimmed().split(',');
        if (row == 0) first = f;
        const sim::WindowVector off = row == 0 ? firstRowOff : sim::WindowVector{};
        const QString X = QString::number(f[6].toDouble() + off.X, 'g', 17);
        const QString Y = QString::number(f[7].toDouble() + off.Y, 'g', 17);
        const QString Z = QString::number(f[8].toDouble() + off.Z, 'g', 17);
        if (row % 20 == 0)
            text += (side ? QStringList{f[2], X, Z} : QStringList{f[2], X, Y, Z}).join('\t') + '\n';
    }
    QFile out(table);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    return first;
}

// The continuous model's flight as a measured table: the fit finds its launch
// from the example's 25 ms settings, and the saved bars fly as close as it says.
TEST(BatchMeasured, OwnFlightIsMetAndFittedAndSaved) {
    QTemporaryDir dir;
    const QString fine = fineFoci1(dir);
    const QString csv = dir.filePath(QStringLiteral("flight.csv"));
    ASSERT_EQ(runBatch({fine, QStringLiteral("--csv"), csv}).exitCode, 0);
    const QString measured = dir.filePath(QStringLiteral("meres.txt"));
    const QStringList first = tableOf(csv, measured);
    const double vox = first[9].toDouble(), wz = first[14].toDouble();

    const BatchRun met = runBatch({fine, QStringLiteral("--measured"), measured});
    ASSERT_EQ(met.exitCode, 0) << met.err.toStdString();
    EXPECT_TRUE(met.out.contains(QStringLiteral("3-D"))) << met.out.toStdString();
    EXPECT_TRUE(met.out.contains(QStringLiteral("RMS distance 0.0000 m"))) << met.out.toStdString();

    const QString saved = dir.filePath(QStringLiteral("fitted.txt"));
    const BatchRun fit = runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                                   QStringLiteral("--measured"), measured, QStringLiteral("--fit"),
                                   QStringLiteral("--free"), QStringLiteral("velocity,spin"),
                                   QStringLiteral("--save-settings"), saved});
    ASSERT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    EXPECT_TRUE(fit.out.contains(QStringLiteral("+- is one standard error")))
        << fit.out.toStdString();
    // The fitted components by the window's names, in the panel's order.
    const QRegularExpressionMatch voxMatch =
        QRegularExpression(QStringLiteral("^Vox = (\\S+) \\+- .*\\nVoy = .*\\nVoz = "),
                           QRegularExpression::MultilineOption |
                               QRegularExpression::DotMatchesEverythingOption)
            .match(fit.out);
    ASSERT_TRUE(voxMatch.hasMatch()) << fit.out.toStdString();
    EXPECT_NEAR(voxMatch.captured(1).toDouble(), vox, 1e-4);
    const QRegularExpressionMatch wzMatch =
        QRegularExpression(QStringLiteral("ωz = (\\S+) ")).match(fit.out);
    ASSERT_TRUE(wzMatch.hasMatch());
    EXPECT_NEAR(wzMatch.captured(1).toDouble(), wz, 1e-3);
    EXPECT_TRUE(fit.out.contains(QStringLiteral("origin X = 0.0000 +- "))) << fit.out.toStdString();
    EXPECT_TRUE(fit.out.contains(QStringLiteral("RMS distance"))) << fit.out.toStdString();
    const QRegularExpressionMatch rmsMatch =
        QRegularExpression(QStringLiteral("fit RMS (\\S+) m; saved bars RMS (\\S+) m"))
            .match(fit.out);
    ASSERT_TRUE(rmsMatch.hasMatch()) << fit.out.toStdString();
    EXPECT_LT(rmsMatch.captured(1).toDouble(), 1e-4);

    // The saved bars, flown at their step, pass the points at the RMS the fit printed.
    const files::ReadResult settings = files::readSettingsFile(saved.toStdString());
    ASSERT_TRUE(settings.ok());
    const BatchRun replay = runBatch({saved, QStringLiteral("--measured"), measured});
    ASSERT_EQ(replay.exitCode, 0) << replay.err.toStdString();
    const QRegularExpressionMatch replayed =
        QRegularExpression(QStringLiteral("RMS distance (\\S+) m")).match(replay.out);
    ASSERT_TRUE(replayed.hasMatch()) << replay.out.toStdString();
    const double savedRms = rmsMatch.captured(2).toDouble();
    EXPECT_NEAR(replayed.captured(1).toDouble(), savedRms, 0.06 * savedRms)
        << replay.out.toStdString();
}

// A side view cannot show the sideways velocity: naming it is refused, and the
// fit of what the plane shows says what it did not fit.
// The fitted origin by the window's names. A first row 10 cm along X and 6 cm
// against Y off the flight leaves the others that much off it the other way:
// the origin, where the first row lies from the launch point, comes near that
// offset (the first row's own square pulls it back a little).
TEST(BatchMeasured, TheFittedOriginIsNamedByTheWindowsAxes) {
    QTemporaryDir dir;
    const QString fine = fineFoci1(dir);
    const QString csv = dir.filePath(QStringLiteral("flight.csv"));
    ASSERT_EQ(runBatch({fine, QStringLiteral("--csv"), csv}).exitCode, 0);
    const QString measured = dir.filePath(QStringLiteral("meres.txt"));
    tableOf(csv, measured, false, {0.10, -0.06, 0});
    const BatchRun fit =
        runBatch({fine, QStringLiteral("--measured"), measured, QStringLiteral("--fit"),
                  QStringLiteral("--free"), QStringLiteral("velocity,spin")});
    ASSERT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    for (const auto& [axis, offset] : {std::pair{"X", 0.10}, std::pair{"Y", -0.06}}) {
        const QRegularExpressionMatch origin =
            QRegularExpression(QStringLiteral("origin %1 = (\\S+) \\+- ").arg(axis)).match(fit.out);
        ASSERT_TRUE(origin.hasMatch()) << axis << ": " << fit.out.toStdString();
        EXPECT_NEAR(origin.captured(1).toDouble(), offset, 0.03) << fit.out.toStdString();
    }
}

TEST(BatchMeasured, ASideViewFitsOnlyItsPlaneAndSaysWhatItCannotSee) {
    QTemporaryDir dir;
    const QString fine = fineFoci1(dir);
    const QString csv = dir.filePath(QStringLiteral("flight.csv"));
    ASSERT_EQ(runBatch({fine, QStringLiteral("--csv"), csv}).exitCode, 0);
    const QString measured = dir.filePath(QStringLiteral("oldal.txt"));
    tableOf(csv, measured, true);

    const QString saved = dir.filePath(QStringLiteral("fitted.txt"));
    for (const QString& free : {QStringLiteral("vx0"), QStringLiteral("velocity,w0z")}) {
        const BatchRun refused =
            runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                      QStringLiteral("--measured"), measured, QStringLiteral("--fit"),
                      QStringLiteral("--free"), free, QStringLiteral("--save-settings"), saved});
        EXPECT_EQ(refused.exitCode, 2) << free.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("cannot show")))
            << refused.err.toStdString();
        EXPECT_FALSE(QFile::exists(saved));
    }

    const BatchRun fit = runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                                   QStringLiteral("--measured"), measured, QStringLiteral("--fit"),
                                   QStringLiteral("--free"), QStringLiteral("velocity,spin")});
    ASSERT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    for (const char* unseen : {"Voy", "ωx", "ωz"})
        EXPECT_TRUE(fit.out.contains(QStringLiteral("%1 not fitted (not visible in this view)")
                                         .arg(QString::fromUtf8(unseen))))
            << unseen << "\n"
            << fit.out.toStdString();
    EXPECT_TRUE(fit.out.contains(
        QStringLiteral("in the view's plane; Voy, ωx, ωz: not fitted (not visible in this view)")))
        << fit.out.toStdString();
    EXPECT_FALSE(fit.out.contains(QStringLiteral("origin Y"))) << fit.out.toStdString();
}

// Foci 1 kicked with a real football whose drag is 1.2 times and whose lift
// is 0.8 times the kind's curves, as the continuous model flies it: a table
// of t, X, Y, Z every 20 ms (X along the box's y).
QString scaledRealBallTable(const QTemporaryDir& dir) {
    const sim::Parameters p = fineFoci1Settings(true).parameters();
    sim::ContinuousLaunch truth = sim::continuousLaunch(p);
    truth.dragScale = 1.2;
    truth.liftScale = 0.8;
    auto slot = std::make_unique<sim::Slot>();
    const sim::FlightOutcome flown = sim::flyWholeFlight(p, truth, *slot);
    const double upm = sim::unitspermetre(p);
    QString text = QStringLiteral("t,X,Y,Z\n");
    int hint = 1;
    for (int i = 0; i * 0.02 < slot->time[std::size_t(flown.points)]; ++i) {
        const double t = i * 0.02;
        const sim::Vec3 at = measured::positionAt(*slot, t, upm, hint);
        text += QStringLiteral("%1,%2,%3,%4\n")
                    .arg(t, 0, 'g', 17)
                    .arg(at.y / upm, 0, 'g', 17)
                    .arg(at.x / upm, 0, 'g', 17)
                    .arg(at.z / upm, 0, 'g', 17);
    }
    const QString path = dir.filePath(QStringLiteral("scaled.csv"));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    return path;
}

// The scales of the real ball's curves are fitted in its air (here the
// settings file's) and printed with their errors as the curves' multipliers;
// in the textbook air naming one is refused with status 2.
TEST(BatchMeasured, TheRealBallsScalesAreFittedInItsAirAndRefusedInTheTextbooks) {
    QTemporaryDir dir;
    const QString table = scaledRealBallTable(dir);
    const QString textbook = fineFoci1(dir);
    const QString saved = dir.filePath(QStringLiteral("fitted.txt"));
    for (const char* free : {"velocity,drag,lift", "velocity,lift"}) {
        const BatchRun refused =
            runBatch({textbook, QStringLiteral("--measured"), table, QStringLiteral("--fit"),
                      QStringLiteral("--free"), QString::fromUtf8(free),
                      QStringLiteral("--save-settings"), saved});
        EXPECT_EQ(refused.exitCode, 2) << free << refused.out.toStdString();
        const QString named =
            QStringLiteral("--free names %1,").arg(QString::fromUtf8(free).section(',', 1, 1));
        EXPECT_TRUE(refused.err.contains(named)) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("--air real")))
            << refused.err.toStdString();
        EXPECT_FALSE(QFile::exists(saved));
    }

    const BatchRun fit = runBatch({fineFoci1(dir, true), QStringLiteral("--measured"), table,
                                   QStringLiteral("--fit"), QStringLiteral("--free"),
                                   QStringLiteral("velocity,drag,lift")});
    ASSERT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    for (const auto& [name, truth, curve] :
         {std::tuple{"drag", 1.2, "drag curve C_D"}, std::tuple{"lift", 0.8, "lift curve C_L"}}) {
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("^%1 = (\\S+) \\+- (\\S+) \\(the multiplier of the "
                                              "football5's %2; no bar holds it\\)$")
                                   .arg(QString::fromUtf8(name), QString::fromUtf8(curve)),
                               QRegularExpression::MultilineOption)
                .match(fit.out);
        ASSERT_TRUE(line.hasMatch()) << name << "\n" << fit.out.toStdString();
        EXPECT_NEAR(line.captured(1).toDouble(), truth, 1e-4) << name;
        EXPECT_LT(line.captured(2).toDouble(), 1e-4) << name;
        // Both to the digit of the error's second significant one (at most 6 decimals).
        const auto decimals = [](const QString& number) {
            return number.size() - number.indexOf(QLatin1Char('.')) - 1;
        };
        EXPECT_EQ(decimals(line.captured(1)), 6) << line.captured(0).toStdString();
        EXPECT_EQ(decimals(line.captured(2)), 6) << line.captured(0).toStdString();
    }
    EXPECT_TRUE(fit.out.contains(QStringLiteral("(the bars fly the curves as they are)")))
        << fit.out.toStdString();
}

TEST(BatchMeasured, AnUnreadableTableNamesTheFileAndTheLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rossz.csv"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("t,x,y\n0,0,0\n0.1,1,nan\n");
    out.close();
    const BatchRun run = runBatch(
        {QStringLiteral("--example"), QStringLiteral("foci1"), QStringLiteral("--measured"), path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("csavarlabda-batch: Cannot read \"") + path +
                  QStringLiteral("\": line 3: a value that is not a finite number: \"nan\".\n"));
}

QString written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

// What cannot be read is told as every file that cannot be read: the file's
// name, why (the system's reason too), what was expected, and bytes from the
// file only as printable text.
TEST(BatchMeasured, AnUnreadableTableSaysWhyAsEveryFileDoes) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nincs.csv"));
    const QString escape = written(dir, "escape.csv", "0,0,0\n0.1,\x1b]0;owned\x07\x1b[2J,1\n");
    const QString huge =
        written(dir, "x.txt", "t,x,y,z\n0,0,0,0\n0.025,1,0,0.2\n0.05,1e200,0,0.4\n0.075,3,0,0.5\n");
    const QString utf16 = written(dir, "u.csv",
                                  QByteArray("\xff\xfe"
                                             "0\0,\0"
                                             "0\0\n\0",
                                             10));
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {missing,
         QStringLiteral("Cannot read \"%1\": File not found (No such file or directory).")},
        {escape, QStringLiteral("Cannot read \"%1\": line 2: text where a number belongs: "
                                "\"\\x1B]0;owned\\x07\\x1B[2J\".")},
        {huge, QStringLiteral("Cannot read \"%1\": line 4: a value beyond what a flight in this "
                              "program can reach (coordinates within 10000 m, times within "
                              "1000000 s): \"1e200\".")},
        {utf16, QStringLiteral("Cannot read \"%1\": not text in UTF-8 (UTF-16 or binary bytes): a "
                               "table is read as UTF-8 or ASCII text.")},
    };
    for (const auto& c : cases) {
        // With --fit too: the table is refused before the fit (which once crashed on 1e200).
        const BatchRun run =
            runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                      QStringLiteral("--measured"), c.file, QStringLiteral("--fit"),
                      QStringLiteral("--free"), QStringLiteral("velocity")});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_EQ(run.err, QStringLiteral("csavarlabda-batch: ") + c.message.arg(c.file) +
                               QLatin1Char('\n'));
    }
}

// A report that cannot be written is a failure (status 4), also when the
// fit or the distances were found; so is the help's.
TEST(BatchMeasured, ALostReportEndsWithStatusFour) {
    QTemporaryDir dir;
    const QString table =
        written(dir, "m.csv", "t,x,y,z\n0,0,0,0\n0.1,1,0,0.5\n0.2,2,0,0.8\n0.3,3,0,1\n");
    const QStringList runs[] = {
        {QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--measured"),
         table},
        {QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--measured"), table,
         QStringLiteral("--fit"), QStringLiteral("--free"), QStringLiteral("velocity")},
        {QStringLiteral("--help")},
    };
    for (const QStringList& arguments : runs) {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(CSAVARLABDA_BATCH), arguments);
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 4) << arguments.join(' ').toStdString() << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Cannot save \"standard output\": Disk full "
                                                "(No space left on device).")))
            << err.toStdString();
    }
}

} // namespace

namespace {

// Points that jump back and forth by tens of metres: no flight passes near
// them, and the fit says so with status 3 and writes nothing.
TEST(BatchMeasured, AFitThatCannotConvergeEndsWithStatusThree) {
    QTemporaryDir dir;
    QString table = QStringLiteral("t x y z\n");
    for (int i = 0; i < 40; ++i)
        table += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(i / 60.0)
                     .arg(i % 2 ? -40 : 40)
                     .arg((i % 3) * 30 - 30)
                     .arg((i % 5) * 10);
    const QString path = dir.filePath(QStringLiteral("ugral.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(table.toUtf8());
    out.close();
    const QString saved = dir.filePath(QStringLiteral("fitted.txt"));
    const BatchRun run = runBatch(
        {QStringLiteral("--example"), QStringLiteral("foci1"), QStringLiteral("--measured"), path,
         QStringLiteral("--fit"), QStringLiteral("--free"),
         QStringLiteral("velocity,spin,medium,magnus"), QStringLiteral("--save-settings"), saved});
    EXPECT_EQ(run.exitCode, 3) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("did not converge"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(saved));
}

} // namespace
