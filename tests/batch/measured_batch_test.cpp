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
    EXPECT_TRUE(run.err.contains(path + QStringLiteral(", line 3"))) << run.err.toStdString();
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
