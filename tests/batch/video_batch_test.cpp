#include "batch/batchoptions.h"

#include "../panel/window_fixture.h"
#include "../video/decoded.h"
#include "batchprocess.h"
#include "video/videoexport.h"
#include "view/measuredcrosses.h"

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
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "0"}, "from 0.01 to 100"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "-1"}, "from 0.01 to 100"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "100.5"}, "from 0.01 to 100"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "0.01"}, ""},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "100"}, ""},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "nan"}, "needs a number"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--speed", "1,5"}, "needs a number"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--fps", "25"}, "30 or 60"},
        {{"--example", "Foci 1", "--video", "a.gif", "--fps", "60"}, "GIF has 30 frames"},
        {{"--example", "Foci 1", "--speed", "2"}, "go with --video"},
        {{"--example", "Foci 1", "--video", ""}, "needs a file name"},
        {{"--example", "Foci 1", "--video", "a.mp4", "--lang", "en", "--legend", "--thick-lines"},
         ""},
        {{"--example", "Foci 1", "--bmp", "a.bmp", "--lang", "hu", "--legend"}, ""},
        {{"--example", "Foci 1", "--video", "a.mp4", "--lang", "de"}, "--lang needs hu or en"},
        {{"--example", "Foci 1", "--csv", "a.csv", "--legend"}, "go with --bmp or --video"},
        {{"--example", "Foci 1", "--measured", "m.csv", "--video", "a.gif", "--legend"}, ""},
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
    const BatchRun run =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--video"),
                  path, QStringLiteral("--speed"), QStringLiteral("0.25"), QStringLiteral("--size"),
                  QStringLiteral("160x120")});
    const QString& out = run.out;
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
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

// So slow a motion that its frames would outnumber an int: refused, below the slowest speed,
// and the video already there stays as it was.
TEST(BatchVideo, ATinySpeedIsRefusedAndKeepsTheVideoThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kick.mp4"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier video");
    old.close();
    const BatchRun run =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--video"),
                  path, QStringLiteral("--speed"), QStringLiteral("0.00000001"),
                  QStringLiteral("--size"), QStringLiteral("64x48")});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("from 0.01 to 100"))) << run.err.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("an earlier video"));
}

// A video written on standard output (through a link to /dev/stdout) gets
// nothing else there: the report goes to standard error, also with a
// measured flight.
TEST(BatchVideo, AVideoOnStandardOutputKeepsTheReportOut) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("so.gif"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdout"), link));
    const QString table = dir.filePath(QStringLiteral("m.csv"));
    QFile t(table);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("t,x,y,z\n0,0,0,0\n0.1,1,0,0.5\n0.2,2,0,0.8\n");
    t.close();
    for (const bool withTable : {false, true}) {
        const QString out = dir.filePath(QStringLiteral("out%1.gif").arg(int(withTable)));
        QStringList arguments = {QStringLiteral("--example"), QStringLiteral("Foci 1"),
                                 QStringLiteral("--video"),   link,
                                 QStringLiteral("--size"),    QStringLiteral("64x48"),
                                 QStringLiteral("--speed"),   QStringLiteral("4")};
        if (withTable) arguments << QStringLiteral("--measured") << table;
        QProcess process;
        process.setStandardOutputFile(out);
        process.start(QStringLiteral(CSAVARLABDA_BATCH), arguments);
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
        QFile video(out);
        ASSERT_TRUE(video.open(QIODevice::ReadOnly));
        const QByteArray bytes = video.readAll();
        EXPECT_TRUE(bytes.startsWith("GIF89a")) << withTable;
        EXPECT_TRUE(bytes.endsWith(";")) << "the GIF's trailer ends the file: " << withTable;
        EXPECT_FALSE(bytes.contains("points,")) << withTable;
        EXPECT_TRUE(err.contains(QStringLiteral("points,"))) << err.toStdString();
        if (withTable) {
            EXPECT_TRUE(err.contains(QStringLiteral("measured: 3 points"))) << err.toStdString();
        }
    }
}

TEST(BatchVideo, AnUnwritableFolderLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/foci1.gif"));
    const BatchRun run =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--video"),
                  path, QStringLiteral("--size"), QStringLiteral("64x48")});
    EXPECT_EQ(run.exitCode, 4);
    const QString& err = run.err;
    // One wording for every output: the file named in quotes.
    EXPECT_TRUE(err.contains(QStringLiteral("Cannot save \"") + path + QStringLiteral("\"")))
        << err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The caption speaks the runner's language: Hungarian unless --lang en,
// with the window's words for the outcome.
TEST(BatchVideo, TheCaptionSpeaksTheRunnersLanguage) {
    panel_test::application(); // the expected caption's fonts
    QTemporaryDir dir;
    const QString size = QStringLiteral("320x240");
    // The flight's end as the runner draws it, and its time from the report:
    // a video this small shows the whole scene of a picture at least 1280×720
    // in its shape, scaled down.
    const QString finalFrame = dir.filePath(QStringLiteral("end.bmp"));
    const BatchRun still =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--bmp"),
                  finalFrame, QStringLiteral("--size"), QStringLiteral("1280x960")});
    ASSERT_EQ(still.exitCode, 0) << still.err.toStdString();
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral(", ([0-9.]+) s, ")).match(still.out);
    ASSERT_TRUE(time.hasMatch());
    ASSERT_TRUE(still.out.contains(QStringLiteral("outcome: goal")));
    const QString seconds = QString::number(time.captured(1).toDouble(), 'f', 3);
    auto captioned = [&](const QString& caption) {
        QImage image = QImage(finalFrame)
                           .convertToFormat(QImage::Format_RGB32)
                           .scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        video::drawCaption(image, caption);
        return image;
    };
    QString comma = seconds;
    comma.replace(QLatin1Char('.'), QLatin1Char(','));
    const QImage hungarian = captioned(QStringLiteral("t= %1 s  Gól!").arg(comma));
    const QImage english = captioned(QStringLiteral("t= %1 s  Goal!").arg(seconds));

    struct Case {
        QStringList language;
        const QImage* shown;
        const QImage* leftOut;
    } cases[] = {{{}, &hungarian, &english},
                 {{QStringLiteral("--lang"), QStringLiteral("hu")}, &hungarian, &english},
                 {{QStringLiteral("--lang"), QStringLiteral("en")}, &english, &hungarian}};
    for (const Case& c : cases) {
        const QString gif = dir.filePath(QStringLiteral("caption.gif"));
        const BatchRun run =
            runBatch(QStringList{QStringLiteral("--example"), QStringLiteral("Foci 1"),
                                 QStringLiteral("--video"), gif, QStringLiteral("--size"), size} +
                     c.language);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const testsupport::DecodedVideo v = testsupport::decodeVideo(gif.toStdString());
        ASSERT_TRUE(v.ok && !v.frames.empty());
        EXPECT_GE(testsupport::psnr(v.frames.back(), *c.shown), 30)
            << c.language.join(' ').toStdString();
        const testsupport::Nearness n =
            testsupport::nearness(v.frames.back(), *c.shown, *c.leftOut);
        ASSERT_GT(n.pixels, 20);
        EXPECT_LT(n.toShown * 4, n.toLeftOut) << c.language.join(' ').toStdString();
    }
}

// A measured flight's video shows its points as crosses beside the settings' flight
// (at the scene's own size: a smaller video is scaled down, which blends the
// crosses' one-pixel colour into the pitch's).
TEST(BatchVideo, AMeasuredFlightsVideoShowsItsPoints) {
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("measured.csv"));
    {
        // Beside "Foci 1": 2 m further to the side than the kick's start, rising.
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("t,x,y,z\n0,0,2,0\n0.2,4,2,0.8\n0.4,8,2,1.4\n0.6,12,2,1.8\n0.8,16,2,2\n");
    }
    auto crimsonPixels = [](const QImage& image) {
        const view::Color m = view::measuredColour;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n +=
                    std::abs(c.red() - m.r) + std::abs(c.green() - m.g) + std::abs(c.blue() - m.b) <
                    30;
            }
        return n;
    };
    const QString withPoints = dir.filePath(QStringLiteral("measured.gif"));
    const BatchRun run =
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"),
                  QStringLiteral("--measured"), table, QStringLiteral("--video"), withPoints,
                  QStringLiteral("--size"), QStringLiteral("1280x720")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("measured: 5 points"))) << run.out.toStdString();
    const QString plain = dir.filePath(QStringLiteral("plain.gif"));
    ASSERT_EQ(
        runBatch({QStringLiteral("--example"), QStringLiteral("Foci 1"), QStringLiteral("--video"),
                  plain, QStringLiteral("--size"), QStringLiteral("1280x720")})
            .exitCode,
        0);
    const testsupport::DecodedVideo v = testsupport::decodeVideo(withPoints.toStdString());
    const testsupport::DecodedVideo p = testsupport::decodeVideo(plain.toStdString());
    ASSERT_TRUE(v.ok && p.ok && !v.frames.empty() && !p.frames.empty());
    EXPECT_EQ(v.frames.size(), p.frames.size()); // the same flight
    // From the first frame on, all of them.
    EXPECT_GT(crimsonPixels(v.frames.front()), 20);
    EXPECT_GT(crimsonPixels(v.frames.back()), 20);
    EXPECT_EQ(crimsonPixels(p.frames.front()), 0);
}

} // namespace
