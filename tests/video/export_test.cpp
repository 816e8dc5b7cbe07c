#include "video/videoexport.h"

#include "sim/flight.h"
#include "view/imagecanvas.h"

#include "decoded.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The caption's text needs fonts, which need the application.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "tests_video";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app =
        QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

// A short flight across the box, about 0.4 s, beside a kept, higher one and
// the comparison flight without air, all small enough for a 160 x 120 picture.
video::VideoScene smallScene() {
    video::VideoScene scene;
    sim::Parameters& p = scene.parameters;
    p.scene = sim::Scene::Space;
    p.leptek = 20;
    p.nagyitas = 3;
    p.vx0 = 50 + 25;
    p.vz0 = 50 + 5;
    p.w0z = 100 + 30;
    scene.tracks = std::make_shared<sim::TrackStore>();
    sim::Parameters kept = p;
    kept.vz0 = 50 + 12;
    sim::flyWholeFlight(kept, scene.tracks->current());
    scene.tracks->track = 2;
    auto vacuum = std::make_shared<sim::Slot>();
    sim::flyWholeFlight(sim::withoutMedium(p), *vacuum);
    scene.withoutMedium = vacuum;
    // Drawn at the video's own size, as small as it is.
    scene.framingWidth = scene.framingHeight = 1;
    return scene;
}

// The picture of the scene with its flight cut at point `points`, drawn here
// with the frame composition, and the caption for that moment.
QImage expectedPicture(const video::VideoScene& scene, int points, const QString& caption,
                       int width, int height) {
    sim::TrackStore tracks = *scene.tracks;
    tracks.current().stepcount = points;
    const sim::Slot& slot = tracks.current();
    sim::BallState ball;
    ball.x = slot.trackx[points], ball.y = slot.tracky[points], ball.z = slot.trackz[points];
    frame::FrameState state;
    state.view.cx = width / 2;
    state.view.cy = height / 2;
    view::ImageCanvas canvas(width, height);
    frame::Comparisons comparisons;
    comparisons.withoutMedium = scene.withoutMedium.get();
    comparisons.measured = scene.measured.get();
    frame::rajzolasvezerlo(scene.parameters, scene.options, ball, tracks, state, canvas,
                           comparisons);
    QImage image = canvas.image().copy();
    video::drawCaption(image, caption);
    return image;
}

struct FormatCase {
    const char* extension;
    video::Container container;
    int fps;
    double speed;
    double minimumPsnr;
    const char* codec;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.extension << " at " << c.fps << " fps, speed " << c.speed;
}

class VideoExport : public ::testing::TestWithParam<FormatCase> {};

TEST_P(VideoExport, DecodesToTheFramesOfTheFlight) {
    ensureApplication();
    const FormatCase& c = GetParam();
    video::VideoScene scene = smallScene();
    const sim::Outcome outcome = video::flyLaunch(scene);
    EXPECT_EQ(outcome, sim::Outcome::Out); // across the box face
    const sim::Slot& slot = scene.tracks->current();
    const int n = slot.stepcount;
    const double duration = slot.time[n];
    ASSERT_GT(duration, 0.2);

    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("flight") + c.extension).toStdString();
    const video::VideoRequest request{c.container, 160, 120, c.fps, c.speed};
    int lastDone = 0, lastTotal = 0;
    video::ExportControl control;
    control.progress = [&](int done, int total) { lastDone = done, lastTotal = total; };
    const video::ExportResult result = video::exportVideo(scene, outcome, request, path, control);
    ASSERT_EQ(result.status, video::ExportStatus::Saved) << result.encoderError;

    const int expectedFrames = int(std::ceil(duration * c.fps / c.speed - 1e-9)) + c.fps;
    EXPECT_EQ(lastDone, expectedFrames);
    EXPECT_EQ(lastTotal, expectedFrames);

    const testsupport::DecodedVideo v = testsupport::decodeVideo(path);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.codec, c.codec);
    EXPECT_EQ(v.width, 160);
    EXPECT_EQ(v.height, 120);
    EXPECT_EQ(int(v.frames.size()), expectedFrames);
    if (c.container != video::Container::Gif) {
        EXPECT_NEAR(v.fps, c.fps, 1e-6);
    }
    // Every frame at k / fps; a GIF counts its delays in hundredths of a second.
    for (std::size_t k = 0; k < v.seconds.size(); ++k)
        ASSERT_NEAR(v.seconds[k] - v.seconds[0], double(k) / c.fps, 0.006) << k;
    ASSERT_FALSE(v.frames.empty());

    const QImage first = expectedPicture(scene, 1, QStringLiteral("t= 0,000 s"), 160, 120);
    const QImage last =
        expectedPicture(scene, n,
                        QStringLiteral("t= %1 s  Kirepült")
                            .arg(QString::number(duration, 'f', 3).replace('.', ',')),
                        160, 120);
    // MP4 and WebM are compared as they are stored, in 4:2:0: a one-pixel
    // coloured line cannot keep its colour there, whatever the encoder does.
    if (c.container == video::Container::Gif) {
        EXPECT_GE(testsupport::psnr(v.frames.front(), first), c.minimumPsnr);
        EXPECT_GE(testsupport::psnr(v.frames.back(), last), c.minimumPsnr);
    } else {
        ASSERT_EQ(v.yuv.size(), v.frames.size());
        EXPECT_GE(testsupport::psnr(v.yuv.front(), testsupport::toYuv420(first)), c.minimumPsnr);
        EXPECT_GE(testsupport::psnr(v.yuv.back(), testsupport::toYuv420(last)), c.minimumPsnr);
    }
    // The two differ: the end shows the whole curve.
    EXPECT_LT(testsupport::psnr(first, last), c.minimumPsnr);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, VideoExport,
    ::testing::Values(FormatCase{".mp4", video::Container::Mp4, 30, 1, 35, "h264"},
                      FormatCase{".webm", video::Container::WebM, 60, 0.5, 35, "vp9"},
                      FormatCase{".gif", video::Container::Gif, 30, 2, 30, "gif"}),
    [](const auto& info) { return std::string(info.param.extension + 1); });

// A flight that the point limit stops (2501 points at 1 ms) makes a video of
// those 2.5 s, ending with no outcome.
TEST(VideoExportPointLimit, AnEndlessFlightGivesABoundedVideo) {
    ensureApplication();
    video::VideoScene scene;
    sim::Parameters& p = scene.parameters;
    p.scene = sim::Scene::Space;
    p.leptek = 1000; // a box so large that nothing is reached in 2.5 s
    p.idolepes = 1;
    p.vz0 = 50 + 10;
    scene.tracks = std::make_shared<sim::TrackStore>();
    const sim::Outcome outcome = video::flyLaunch(scene);
    const sim::Slot& slot = scene.tracks->current();
    ASSERT_EQ(slot.stepcount, sim::maxPoints);
    EXPECT_EQ(outcome, sim::Outcome::None);
    const double duration = slot.time[sim::maxPoints];
    EXPECT_NEAR(duration, 2.5, 1e-9);

    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("endless.mp4")).toStdString();
    const video::VideoRequest request{video::Container::Mp4, 64, 48, 30, 2};
    const video::ExportResult r = video::exportVideo(scene, outcome, request, path, {});
    ASSERT_EQ(r.status, video::ExportStatus::Saved);
    const testsupport::DecodedVideo v = testsupport::decodeVideo(path);
    EXPECT_EQ(int(v.frames.size()), 38 + 30); // ceil(2.5 x 30 / 2), then a second held
}

// A video is at most ten minutes long, the second that holds the end included:
// a flight whose frames and held second make exactly that is written, one
// frame more is not.
TEST(VideoLength, TheLimitCountsTheHeldSecond) {
    struct Case {
        int fps;
        double speed;
        double duration;
        video::VideoProblem problem;
    } cases[] = {
        {30, 1, video::maximumSeconds - 1, video::VideoProblem::None},
        {30, 1, video::maximumSeconds - 1 + 0.5 / 30, video::VideoProblem::TooLong},
        {60, 0.5, (video::maximumSeconds - 1) / 2, video::VideoProblem::None},
        {60, 0.5, (video::maximumSeconds - 1) / 2 + 0.1 / 60, video::VideoProblem::TooLong},
        {30, 1, video::maximumSeconds - 0.5, video::VideoProblem::TooLong},
    };
    for (const auto& c : cases) {
        const video::VideoRequest request{video::Container::Mp4, 64, 48, c.fps, c.speed};
        EXPECT_EQ(video::checkForFlight(request, c.duration), c.problem)
            << c.duration << " s at " << c.fps << " fps, speed " << c.speed;
    }
}

TEST(VideoExportCaption, TimeAndAtTheEndTheOutcomeInTheLanguageGiven) {
    ensureApplication();
    const video::CaptionWords hungarian = video::hungarianCaptionWords();
    // The simulated time as the panel writes it, to the millisecond.
    EXPECT_EQ(video::captionText(1.2544, hungarian, sim::Outcome::Goal, false),
              QStringLiteral("t= 1,254 s"));
    EXPECT_EQ(video::captionText(0.5, hungarian, sim::Outcome::Goal, true),
              QStringLiteral("t= 0,500 s  Gól!"));
    // The point limit gives no verdict.
    EXPECT_EQ(video::captionText(2.5, hungarian, sim::Outcome::None, true),
              QStringLiteral("t= 2,500 s"));

    // Another language's words; one it lacks stays Hungarian rather than vanishing.
    const video::CaptionWords english = video::captionWords('.', [](const char* hungarian) {
        const QString word = QString::fromUtf8(hungarian);
        return word == QStringLiteral("Gól!") ? QStringLiteral("Goal!") : QString();
    });
    EXPECT_EQ(video::captionText(0.5, english, sim::Outcome::Goal, true),
              QStringLiteral("t= 0.500 s  Goal!"));
    EXPECT_EQ(video::captionText(0.5, english, sim::Outcome::Wide, true),
              QStringLiteral("t= 0.500 s  Mellé"));
}

// The video shows what the picture shows: the measured points as crosses and
// the legend, with thick lines, from the first frame on.
TEST(VideoExportPicture, ShowsTheMeasuredPointsAndTheLegend) {
    ensureApplication();
    video::VideoScene scene = smallScene();
    const sim::Outcome outcome = video::flyLaunch(scene);
    // Points measured beside the flight: every third of it, 3 m to the side and 1 m higher.
    const sim::Slot& slot = scene.tracks->current();
    const double upm = sim::unitspermetre(scene.parameters);
    auto points = std::make_shared<std::vector<sim::Vec3>>();
    for (int i = 1; i <= slot.stepcount; i += 3)
        points->push_back({slot.trackx[i], slot.tracky[i] + 3 * upm, slot.trackz[i] + upm});
    ASSERT_GE(points->size(), 5u);

    video::VideoScene plain = scene;
    scene.measured = points;
    scene.options.jelmagyarazat = true;
    scene.options.vastagvonalak = true;

    QTemporaryDir dir;
    for (const char* extension : {".mp4", ".gif"}) {
        const std::string path = dir.filePath(QStringLiteral("shown") + extension).toStdString();
        const video::VideoRequest request{*video::containerFor(path), 320, 240, 30, 1};
        const video::ExportResult result = video::exportVideo(scene, outcome, request, path, {});
        ASSERT_EQ(result.status, video::ExportStatus::Saved) << result.encoderError;
        const testsupport::DecodedVideo v = testsupport::decodeVideo(path);
        ASSERT_TRUE(v.ok && !v.frames.empty());

        const QString caption = QStringLiteral("t= 0,000 s");
        const QImage shown = expectedPicture(scene, 1, caption, 320, 240);
        video::VideoScene withoutCrosses = scene;
        withoutCrosses.measured = nullptr;
        video::VideoScene withoutLegend = scene;
        withoutLegend.options.jelmagyarazat = false;
        for (const video::VideoScene* leftOut : {&withoutCrosses, &withoutLegend, &plain}) {
            const testsupport::Nearness n =
                testsupport::nearness(v.frames.front(), shown, expectedPicture(*leftOut, 1, caption, 320, 240));
            ASSERT_GT(n.pixels, 20) << extension;
            // Near what is shown, far from what is left out (4:2:0 blurs the
            // crosses' one-pixel colours, so not much nearer than twice).
            EXPECT_LT(n.toShown * 2, n.toLeftOut) << extension << " " << n.toShown << " "
                                                  << n.toLeftOut << " over " << n.pixels;
        }
    }
}

// "Mégse" at any moment, an impossible request and a failed save all leave
// the name as it was: no file, or the old file whole.
TEST(VideoExportFailures, LeaveNoFileAndAnOldFileWhole) {
    ensureApplication();
    video::VideoScene scene = smallScene();
    const sim::Outcome outcome = video::flyLaunch(scene);
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("new.mp4"));
    const QString old = dir.filePath(QStringLiteral("old.mp4"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an older video");
    }
    const video::VideoRequest request{video::Container::Mp4, 160, 120, 30, 1};
    for (int cancelAfter : {0, 1, 5, 1000}) { // 1000: after the last frame, before the save
        for (const QString& name : {fresh, old}) {
            std::atomic<bool> cancel = cancelAfter == 0;
            video::ExportControl control;
            control.cancel = &cancel;
            control.progress = [&](int done, int total) {
                if (done >= std::min(cancelAfter, total)) cancel = true;
            };
            const video::ExportResult r =
                video::exportVideo(scene, outcome, request, name.toStdString(), control);
            EXPECT_EQ(r.status, video::ExportStatus::Cancelled) << cancelAfter;
        }
        EXPECT_FALSE(QFile::exists(fresh)) << cancelAfter;
    }

    video::VideoRequest odd = request;
    odd.width = 161;
    EXPECT_EQ(video::exportVideo(scene, outcome, odd, fresh.toStdString(), {}).problem,
              video::VideoProblem::OddSize);
    video::VideoRequest endless = request;
    endless.speed = 1e-4; // a 0.4 s flight would run for more than an hour
    EXPECT_EQ(video::exportVideo(scene, outcome, endless, fresh.toStdString(), {}).status,
              video::ExportStatus::BadRequest);

    const std::string nowhere = dir.filePath(QStringLiteral("missing/flight.mp4")).toStdString();
    const video::ExportResult r = video::exportVideo(scene, outcome, request, nowhere, {});
    EXPECT_EQ(r.status, video::ExportStatus::SaveFailed);
    EXPECT_EQ(r.saved.error, files::FileError::FileNotFound);

    EXPECT_FALSE(QFile::exists(fresh));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("an older video"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              1); // no temporary left
}

} // namespace
