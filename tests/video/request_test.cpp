/*
 * Checks which video requests are accepted and how a flight is divided into frames. The container
 * comes from the file name's extension and decides which size and rate limits apply, so the same
 * numbers can pass for one format and fail for another. planFrames splits the video into moving
 * frames and a held end, and frameTime turns a frame number, counted from 0, back into a moment of
 * the flight.
 */
#include "video/replay.h"
#include "video/videorequest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using video::Container;
using video::VideoProblem;

// Only the last extension counts, in capitals or not: a.b.webm is a WebM, while flight.mp4.txt has
// no known format. A name without a dot has no extension, even if it reads mp4.
TEST(VideoRequest, FormatFollowsTheExtension) {
    EXPECT_EQ(video::containerFor("flight.mp4"), Container::Mp4);
    EXPECT_EQ(video::containerFor("/tmp/Flight.MP4"), Container::Mp4);
    EXPECT_EQ(video::containerFor("a.b.webm"), Container::WebM);
    EXPECT_EQ(video::containerFor("kick.Gif"), Container::Gif);
    for (const char* other : {"flight.avi", "flight", "mp4", "flight.mp4.txt", ".gi", ""})
        EXPECT_FALSE(video::containerFor(other)) << other;

    // A request for a file takes its container from the name, then is checked.
    video::VideoRequest request{Container::Mp4, 161, 121, 30, 1};
    EXPECT_EQ(video::checkRequestFor("flight.avi", request), VideoProblem::UnknownFormat);
    // The call writes the container into the request it is given. The WebM left here must
    // therefore be replaced again by the next call, or 161x121 would still pass under an MP4 name.
    EXPECT_EQ(video::checkRequestFor("flight.webm", request), VideoProblem::None);
    EXPECT_EQ(request.container, Container::WebM);
    EXPECT_EQ(video::checkRequestFor("flight.mp4", request), VideoProblem::OddSize);
}

TEST(VideoRequest, BadSizesSpeedsAndRatesAreRefused) {
    // NaN compares false with everything, so a check that only looked for a speed below 0.01 or
    // above 100 would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each case names the one problem reported, which also fixes what wins when several apply: 1x1
    // as MP4 has odd sides too, yet counts as too small. A WebM of 640x9000 has 5,760,000 pixels,
    // fewer than the accepted 3840x2160 with 8,294,400, so its side alone rules it out. The speeds
    // 0.01 and 100 are themselves allowed.
    struct Case {
        Container container;
        int width, height, fps;
        double speed;
        VideoProblem problem;
    } cases[] = {
        {Container::Mp4, 1280, 720, 30, 1, VideoProblem::None},
        {Container::Mp4, 160, 120, 60, 0.25, VideoProblem::None},
        {Container::WebM, 161, 121, 30, 1, VideoProblem::None}, // VP9 takes odd sides
        {Container::Gif, 161, 121, 30, 4, VideoProblem::None},
        {Container::Mp4, 0, 0, 30, 1, VideoProblem::SizeTooSmall},
        {Container::Mp4, 1, 1, 30, 1, VideoProblem::SizeTooSmall},
        {Container::Gif, 640, 0, 30, 1, VideoProblem::SizeTooSmall},
        {Container::Mp4, 9000, 9000, 30, 1, VideoProblem::SizeTooLarge},
        {Container::WebM, 640, 9000, 30, 1, VideoProblem::SizeTooLarge},
        // VP9 at 4096x4096 takes 1.5 GB: a WebM stops at 4K UHD's pixels, an MP4 does not.
        {Container::WebM, 3840, 2160, 30, 1, VideoProblem::None},
        {Container::WebM, 2160, 3840, 30, 1, VideoProblem::None},
        {Container::WebM, 3840, 2161, 30, 1, VideoProblem::WebmTooLarge},
        {Container::WebM, 4096, 4096, 30, 1, VideoProblem::WebmTooLarge},
        {Container::Mp4, 4096, 4096, 30, 1, VideoProblem::None},
        {Container::Mp4, 641, 480, 30, 1, VideoProblem::OddSize},
        {Container::Mp4, 640, 481, 30, 1, VideoProblem::OddSize},
        {Container::Mp4, 640, 480, 30, 0.01, VideoProblem::None},
        {Container::Mp4, 640, 480, 30, 100, VideoProblem::None},
        {Container::Mp4, 640, 480, 30, 0.0099, VideoProblem::BadSpeed},
        {Container::Mp4, 640, 480, 30, 100.01, VideoProblem::BadSpeed},
        {Container::Mp4, 640, 480, 30, 0, VideoProblem::BadSpeed},
        {Container::Mp4, 640, 480, 30, -1, VideoProblem::BadSpeed},
        {Container::Mp4, 640, 480, 30, nan, VideoProblem::BadSpeed},
        {Container::Mp4, 640, 480, 30, inf, VideoProblem::BadSpeed},
        {Container::Mp4, 640, 480, 25, 1, VideoProblem::BadFps},
        {Container::WebM, 640, 480, 0, 1, VideoProblem::BadFps},
        {Container::Gif, 640, 480, 60, 1, VideoProblem::GifTooFast},
    };
    for (const Case& c : cases) {
        const video::VideoRequest request{c.container, c.width, c.height, c.fps, c.speed};
        EXPECT_EQ(video::checkRequest(request), c.problem)
            << c.width << "x" << c.height << " " << c.fps << " fps, speed " << c.speed;
    }
}

// The moving count is duration x fps / speed, rounded up: 2.5 x 60 / 4 = 37.5 gives 38 frames. A
// flight of 0 s has no moving frame, only the held second.
TEST(FramePlan, OneFramePerStartedFrameTimeThenOneSecondHeld) {
    struct Case {
        double duration;
        int fps;
        double speed;
        int moving;
    } cases[] = {
        {1.0, 30, 1, 30},  // frames at 0, 1/30 … 29/30; the end is held
        {1.01, 30, 1, 31}, // the moment 30/30 s still falls inside the flight
        {1.0, 60, 0.25, 240}, {0.35, 30, 0.1, 105}, // 0.35 x 300 is 105 up to rounding
        {2.5, 60, 4, 38},     {0, 30, 1, 0},
    };
    for (const Case& c : cases) {
        const video::FramePlan plan = video::planFrames(c.duration, c.fps, c.speed);
        EXPECT_EQ(plan.movingFrames, c.moving) << c.duration << " s at " << c.speed;
        EXPECT_EQ(plan.heldFrames, c.fps);
        // With fewer than two moving frames, frame 1 is already a held one and shows the end of
        // the flight.
        EXPECT_DOUBLE_EQ(
            video::frameTime(plan, 1, c.fps, c.speed, c.duration),
            std::min(c.duration, plan.movingFrames > 1 ? c.speed / c.fps : c.duration));
        EXPECT_DOUBLE_EQ(video::frameTime(plan, plan.movingFrames, c.fps, c.speed, c.duration),
                         c.duration);
    }
}

// A slow motion so slow that its frames outnumber an int: the count stays
// the largest there is, so the length check refuses it; a wrapped-around
// negative count would pass that check and write an empty video.
TEST(FramePlan, ATinySpeedGivesTooManyFramesNeverANegativeCount) {
    // 3.2 x 30 / 1e-8 is 9.6e9 frames, more than a 32-bit int holds, and with 4.9e-324 the
    // quotient overflows to infinity. The limit has to be applied while the count is still a
    // double.
    for (const double speed : {1e-8, 1e-12, 4.9e-324}) {
        const video::FramePlan plan = video::planFrames(3.2, 30, speed);
        EXPECT_GT(plan.movingFrames, 0) << speed;
        EXPECT_GT(double(plan.total()) / 30, video::maximumSeconds) << speed;
    }
}

} // namespace
