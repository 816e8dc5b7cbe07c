#include "batch/batchoptions.h"

#include "../video/decoded.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(BatchVideoArguments, RefusedWithAMessageThatSaysWhy) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error; // a part of the message; "" when accepted
    } cases[] = {
        {{"--example", "Foci 1", "--video", "a.mp4"}, ""},
        {{"--example", "Foci 1", "--video", "a.webm", "--fps", "60", "--speed", "0.25", "--size",
          "161x121"},
         ""},
        {{"--example", "Foci 1", "--video", "a.avi"}, ".mp4 (H.264), .webm (VP9) or .gif"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--size", "641x480"}, "even width and height"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--size", "1x1"}, "sides must be 32 to 4096"},
        {{"--example", "Foci 1", "--video", "a.gif", "--size", "9000x9000"}, "--size 9000x9000"},
        {{"--example", "Foci 1", "--video", "a.gif", "--size", "4200x400"},
         "sides must be 32 to 4096"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--size", "0x0"}, "--size 0x0"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "0"}, "above 0"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "-1"}, "above 0"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "nan"}, "above 0"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "1,5"}, "above 0"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--fps", "25"}, "30 or 60"},
        {{"--example", "Foci 1", "--video", "a.gif", "--fps", "60"}, "GIF has 30 frames"},
        {{"--example", "Foci 1", "--speed", "2"}, "go with --video"},
        {{"--example", "Foci 1", "--video", ""}, "needs a file name"},
    };
    for (const Case& c : cases) {
        const batch::ParsedArguments parsed = batch::parseArguments(c.arguments);
        std::string line;
        for (const std::string& a : c.arguments)
            line += a + " ";
        if (*c.error == '\0') {
            EXPECT_TRUE(parsed.options) << line << parsed.error;
        } else {
            EXPECT_FALSE(parsed.options) << line;
            EXPECT_NE(parsed.error.find(c.error), std::string::npos)
                << line << "→ " << parsed.error;
        }
    }
}

// The README's slow motion, small: "Foci 1" at a quarter of its speed.
TEST(BatchVideo, SlowMotionOfAnExample) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foci1.mp4"));
    QProcess process;
    process.start(QStringLiteral(CSAVARLABDA_BATCH),
                  {QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--video"),
                   path, QStringLiteral("--speed"), QStringLiteral("0.25"),
                   QStringLiteral("--size"), QStringLiteral("160x120")});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The report gives the flight's time with four decimals.
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral(", ([0-9.]+) s, ")).match(out);
    ASSERT_TRUE(time.hasMatch()) << out.toStdString();
    const double duration = time.captured(1).toDouble();

    const testsupport::DecodedVideo v = testsupport::decodeVideo(path.toStdString());
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.codec, "h264");
    EXPECT_EQ(v.width, 160);
    EXPECT_EQ(v.height, 120);
    EXPECT_NEAR(v.fps, 30, 1e-6);
    EXPECT_NEAR(double(v.frames.size()), std::ceil(duration * 30 / 0.25) + 30, 1.0);
}

TEST(BatchVideo, AnUnwritableFolderLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/foci1.gif"));
    QProcess process;
    process.start(QStringLiteral(CSAVARLABDA_BATCH),
                  {QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--video"),
                   path, QStringLiteral("--size"), QStringLiteral("64x48")});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 4);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // One wording for every output: the file named in quotes.
    EXPECT_TRUE(err.contains(QStringLiteral("Cannot save \"") + path + QStringLiteral("\""))) << err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
