#include "filereports/preferencesguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// A preferences file that is a FIFO would keep QSettings reading for ever:
// it is refused before anything reads it, and the program goes on with its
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
    QCoreApplication::setApplicationName(QStringLiteral("guard"));
    ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("csl-guard-test")));
    const QString fifo = config.path() + QStringLiteral("/csl-guard-test/guard.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const auto refused = filereports::guardPreferences();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->name, QFile::encodeName(fifo).toStdString());
    EXPECT_EQ(refused->error, files::FileError::NotRegularFile);
    // Without the guard this would wait for a writer for ever.
    EXPECT_EQ(QSettings().value(QStringLiteral("nyelv"), QStringLiteral("none")).toString(),
              QStringLiteral("none"));
    QSettings().setValue(QStringLiteral("nyelv"), QStringLiteral("en"));
    QSettings().sync();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";
    EXPECT_TRUE(filereports::preferencesText(*refused, [](const char* s) {
                    return QString::fromUtf8(s);
                }).contains(fifo));
}

} // namespace
