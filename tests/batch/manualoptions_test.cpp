// Every option that either runner's --help lists has its place in both
// manuals: an option added without a word in the manual is caught here.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace {

QString helpOf(const char* program) {
    QProcess process;
    process.start(QString::fromLocal8Bit(program), {QStringLiteral("--help")});
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program;
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(RunnerManual, EveryOptionOfBothRunnersIsInBothManuals) {
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z0-9-]*"));
    for (const char* program : {CSAVARLABDA_BATCH, CSAVARLABDA_BATCH_FULL}) {
        const QString help = helpOf(program);
        for (const QRegularExpressionMatch& m : option.globalMatch(help))
            options.insert(m.captured());
    }
    ASSERT_TRUE(options.contains(QStringLiteral("--example"))) << "the help was read";
    for (const char* name : {"kezikonyv.md", "manual.en.md"}) {
        QFile file(QStringLiteral(CSAVARLABDA_MANUALS "/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& o : options) {
            // The option as a word: "--fit" is not named by "--fix-origin".
            const QRegularExpression named(QRegularExpression::escape(o) +
                                           QStringLiteral("(?![a-z0-9-])"));
            EXPECT_TRUE(text.contains(named))
                << name << " does not name the runner option " << o.toStdString();
        }
    }
}

} // namespace
