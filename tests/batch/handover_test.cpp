// The quick runner and the full one: a flight with its CSV and picture needs
// none of the large libraries, and every other run is handed over whole.
#include "batchprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The libraries the runner loads at its start, as the dynamic loader lists them.
QString loadedLibraries(const QString& program) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(BatchHandover, TheQuickRunnerLoadsNoneOfTheLargeLibraries) {
    const QString quick = loadedLibraries(QStringLiteral(CSAVARLABDA_BATCH));
    ASSERT_TRUE(quick.contains(QStringLiteral("libQt6Gui"))) << quick.toStdString();
    for (const char* large : {"libavcodec", "libavformat", "libQt6Charts", "libQt6Widgets",
                              "libceres", "libglog"})
        EXPECT_FALSE(quick.contains(QLatin1String(large))) << large;
    // The full runner has them.
    const QString full = loadedLibraries(QFileInfo(QStringLiteral(CSAVARLABDA_BATCH)).dir().filePath(
        QStringLiteral("csavarlabda-batch-full")));
    EXPECT_TRUE(full.contains(QStringLiteral("libavcodec")));
    EXPECT_TRUE(full.contains(QStringLiteral("libQt6Charts")));
}

// Without the full runner beside it, the quick one still flies and draws, and
// says what is missing for the rest, writing nothing.
TEST(BatchHandover, AMissingFullRunnerIsToldAndWritesNothing) {
    QTemporaryDir dir;
    const QString alone = dir.filePath(QStringLiteral("csavarlabda-batch"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CSAVARLABDA_BATCH), alone));
    const QString csv = dir.filePath(QStringLiteral("f.csv"));
    QProcess flight;
    flight.start(alone, {QStringLiteral("--example"), QStringLiteral("Foci 1"),
                         QStringLiteral("--csv"), csv});
    ASSERT_TRUE(flight.waitForFinished(60000));
    EXPECT_EQ(flight.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(csv));

    const QString video = dir.filePath(QStringLiteral("f.gif"));
    QProcess handed;
    handed.start(alone, {QStringLiteral("--example"), QStringLiteral("Foci 1"),
                         QStringLiteral("--video"), video, QStringLiteral("--size"),
                         QStringLiteral("64x48")});
    ASSERT_TRUE(handed.waitForFinished(60000));
    EXPECT_EQ(handed.exitCode(), 4);
    const QString err = QString::fromUtf8(handed.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("cannot start"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("csavarlabda-batch-full"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(video));
}

// A handed-over run is the full runner's: its output and exit status reach
// the caller as they are.
TEST(BatchHandover, AHandedOverRunKeepsItsOutputAndStatus) {
    QTemporaryDir dir;
    const BatchRun plots = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                                     QStringLiteral("--plot"),
                                     dir.filePath(QStringLiteral("missing/p.png"))});
    EXPECT_EQ(plots.exitCode, 4);
    EXPECT_TRUE(plots.err.contains(QStringLiteral("Cannot save"))) << plots.err.toStdString();
    const BatchRun bmp = runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                                   QStringLiteral("--legend"), QStringLiteral("--bmp"),
                                   dir.filePath(QStringLiteral("legend.png")),
                                   QStringLiteral("--size"), QStringLiteral("320x240")});
    EXPECT_EQ(bmp.exitCode, 0) << bmp.err.toStdString();
    EXPECT_TRUE(bmp.out.startsWith(QStringLiteral("48 points"))) << bmp.out.toStdString();
}

} // namespace
