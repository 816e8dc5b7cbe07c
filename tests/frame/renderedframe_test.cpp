#include "frame/frame.h"

#include "view/imagecanvas.h"
#include "view/projection.h"

#include "flights.h"

#include <gtest/gtest.h>

#include <memory>

// Whole frames painted by QPainter: a few pixels that the recorded calls
// cannot show. (Qt's `slots` keyword hides TrackStore::slots here, so the
// flights go through current().)

namespace {

using testsupport::flight;

view::Color pixel(const QImage& image, view::ScreenPoint p) {
    const QRgb c = image.pixel(p.x, p.y);
    return view::rgb(qRed(c), qGreen(c), qBlue(c));
}

TEST(RenderedFrame, PitchPixels) {
    sim::Parameters p;
    frame::DisplayOptions options;
    sim::BallState ball;
    auto tracks = std::make_unique<sim::TrackStore>();
    flight(tracks->current(), 200, 300);
    frame::FrameState state;
    view::ImageCanvas canvas(800, 600);
    state.view.cx = canvas.width() / 2;
    state.view.cy = canvas.height() / 2;
    frame::rajzolasvezerlo(p, options, ball, *tracks, state, canvas);
    const QImage& image = canvas.image();
    EXPECT_EQ(pixel(image, {2, 2}), view::clGreen);
    EXPECT_EQ(pixel(image, {797, 597}), view::clGreen);
    EXPECT_EQ(pixel(image, view::projectpoint(state.view, 0, 100, -4)), view::clYellow);
    // A post of the front goal, half way up.
    EXPECT_EQ(pixel(image, view::projectpoint(state.view, 15, 200, -6)), view::clWhite);
}

TEST(RenderedFrame, SpacePixels) {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    p.nagyitas = 15;
    frame::DisplayOptions options;
    sim::BallState ball;
    auto tracks = std::make_unique<sim::TrackStore>();
    flight(tracks->current(), 150, 200);
    frame::FrameState state;
    view::ImageCanvas canvas(640, 480);
    state.view.cx = canvas.width() / 2;
    state.view.cy = canvas.height() / 2;
    frame::rajzolasvezerlo(p, options, ball, *tracks, state, canvas);
    const QImage& image = canvas.image();
    EXPECT_EQ(pixel(image, {2, 2}), view::clWhite);
    EXPECT_EQ(pixel(image, view::projectpoint(state.view, 0, 0, -4)), view::clYellow);
    // The box's front vertical edge, from corner 1 down to corner 5, in olive:
    // a one-pixel line through the picture of the edge's middle (give or take
    // the rounding of that point).
    const view::ScreenPoint middle = view::projectpoint(state.view, 200, 200, 0);
    int olive = 0;
    for (int dx = -1; dx <= 1; ++dx)
        olive += pixel(image, {middle.x + dx, middle.y}) == view::clOlive;
    EXPECT_EQ(olive, 1);
}

} // namespace
