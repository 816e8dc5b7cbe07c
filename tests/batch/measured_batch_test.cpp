// The batch runner's measured flight: --measured, --plane, --fit, --free, --save-settings.
#include "batch/batchoptions.h"
#include "batchprocess.h"

#include "files/settingsreader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        {{"--measured", "m.csv", "--fit", "--free", "vx0"}, false, "velocity, spin, medium or magnus"},
        {{"--measured", "m.csv", "--save-settings", "s.txt"}, false, "goes with --fit"},
        {{"--measured", "m.csv", "--plane", "front"}, false, "side or top"},
        {{"--measured", "m.csv", "--aim", "target", "--free", "spin"}, false, "cannot be given together"},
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

// The program's own flight as a measured table: the model with the same
// settings passes through every point, and the fit finds the bars' launch.
TEST(BatchMeasured, OwnFlightIsMetAndFittedAndSaved) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("flight.csv"));
    ASSERT_EQ(runBatch({QStringLiteral("--example"), QStringLiteral("foci1"), QStringLiteral("--csv"), csv})
                  .exitCode,
              0);
    QFile in(csv);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    in.readLine(); // slot,point,t_s,x,y,z,X_m,Y_m,Z_m,vX,vY,vZ,wX,wY,wZ,...
    // Every other point, as t, X, Y, Z: the CSV's metre columns already use the
    // window's names (X is the box's y, Y its x).
    QString table = QStringLiteral("t\tX\tY\tZ\n");
    double vox = 0, wz = 0;
    for (int row = 0; !in.atEnd(); ++row) {
        const QStringList f = QString::fromUtf8(in.readLine()).trimmed().split(',');
        if (row == 0) {
            vox = f[9].toDouble(); // vX, the window's X component
            wz = f[14].toDouble();
        }
        if (row % 2 == 0) table += QStringList{f[2], f[6], f[7], f[8]}.join('\t') + '\n';
    }
    const QString measured = dir.filePath(QStringLiteral("meres.txt"));
    {
        QFile out(measured);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(table.toUtf8());
    }

    const BatchRun met = runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                                   QStringLiteral("--measured"), measured});
    ASSERT_EQ(met.exitCode, 0) << met.err.toStdString();
    EXPECT_TRUE(met.out.contains(QStringLiteral("3-D"))) << met.out.toStdString();
    EXPECT_TRUE(met.out.contains(QStringLiteral("RMS distance 0.0000 m"))) << met.out.toStdString();

    const QString saved = dir.filePath(QStringLiteral("fitted.txt"));
    const BatchRun fit = runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                                   QStringLiteral("--measured"), measured, QStringLiteral("--fit"),
                                   QStringLiteral("--free"), QStringLiteral("velocity,spin"),
                                   QStringLiteral("--save-settings"), saved});
    ASSERT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    // The fitted components by the window's names, in the panel's order.
    const QRegularExpressionMatch voxMatch =
        QRegularExpression(QStringLiteral("^Vox = (\\S+) \\+- .*\\nVoy = .*\\nVoz = "),
                           QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption)
            .match(fit.out);
    ASSERT_TRUE(voxMatch.hasMatch()) << fit.out.toStdString();
    EXPECT_NEAR(voxMatch.captured(1).toDouble(), vox, 1e-4);
    const QRegularExpressionMatch wzMatch = QRegularExpression(QStringLiteral("ωz = (\\S+) ")).match(fit.out);
    ASSERT_TRUE(wzMatch.hasMatch());
    EXPECT_NEAR(wzMatch.captured(1).toDouble(), wz, 1e-3);
    EXPECT_TRUE(fit.out.contains(QStringLiteral("RMS distance"))) << fit.out.toStdString();
    const files::ReadResult settings = files::readSettingsFile(saved.toStdString());
    ASSERT_TRUE(settings.ok());
}

TEST(BatchMeasured, AnUnreadableTableNamesTheFileAndTheLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rossz.csv"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("t,x,y\n0,0,0\n0.1,1,nan\n");
    out.close();
    const BatchRun run = runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                                   QStringLiteral("--measured"), path});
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
        table += QStringLiteral("%1 %2 %3 %4\n").arg(i / 60.0).arg(i % 2 ? -40 : 40).arg((i % 3) * 30 - 30).arg((i % 5) * 10);
    const QString path = dir.filePath(QStringLiteral("ugral.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(table.toUtf8());
    out.close();
    const QString saved = dir.filePath(QStringLiteral("fitted.txt"));
    const BatchRun run = runBatch({QStringLiteral("--example"), QStringLiteral("foci1"),
                                   QStringLiteral("--measured"), path, QStringLiteral("--fit"),
                                   QStringLiteral("--free"), QStringLiteral("velocity,spin,medium,magnus"),
                                   QStringLiteral("--save-settings"), saved});
    EXPECT_EQ(run.exitCode, 3) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("did not converge"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(saved));
}

} // namespace
