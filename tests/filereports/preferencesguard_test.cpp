#include "filereports/preferencesguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// A preferences file that is a FIFO would keep QSettings reading for ever,
// and so would its lock file, which QSettings opens before it writes: either
// is refused before anything reads it, and the program goes on with its
// defaults, writing nothing where the file is.
TEST(PreferencesGuard, AFifoIsRefusedAndNeverRead) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    static int argc = 1;
    static char name[] = "tests_filereports";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("csl-guard-test"));
    ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("csl-guard-test")));
    for (const QString& fifoName :
         {QStringLiteral("guard.conf"), QStringLiteral("lock.conf.lock")}) {
        SCOPED_TRACE(fifoName.toStdString());
        const QString application = fifoName.section(QLatin1Char('.'), 0, 0);
        QCoreApplication::setApplicationName(application);
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, config.path());
        const QString fifo = config.path() + QStringLiteral("/csl-guard-test/") + fifoName;
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        const auto refused = filereports::guardPreferences();
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->name, QFile::encodeName(fifo).toStdString());
        EXPECT_EQ(refused->error, files::FileError::NotRegularFile);
        // Without the guard this would wait for a writer for ever: a test that
        // hangs here is a failure, reported before the process ends.
        auto used = std::async(std::launch::async, [] {
            const QString kept =
                QSettings().value(QStringLiteral("nyelv"), QStringLiteral("none")).toString();
            QSettings().setValue(QStringLiteral("nyelv"), QStringLiteral("en"));
            QSettings().sync();
            return kept;
        });
        if (used.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "QSettings waits on the FIFO";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        EXPECT_EQ(used.get(), QStringLiteral("none"));
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";
        EXPECT_TRUE(filereports::preferencesText(*refused, [](const char* s) {
                        return QString::fromUtf8(s);
                    }).contains(fifo));
    }
}

} // namespace
