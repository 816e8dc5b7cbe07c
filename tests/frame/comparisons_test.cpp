/*
 * Draws whole frames onto a recording canvas and checks the extras laid over a flight: the dotted
 * comparison curves and the crosses of measured points. drawFrame flies a kick, runs the frame
 * code and hands back the recorded calls with the view it used. pointsIn then picks out an element
 * by its pen colour, and the expected points are projected anew with that same view. Stacking is
 * tested by comparing positions in the call list, where a later call paints over an earlier one.
 * Both kinds of extra are tried in the pitch and the space scene.
 */
#include "frame/frame.h"

#include "sim/flight.h"
#include "view/comparisoncurves.h"
#include "view/measuredcrosses.h"
#include "view/projection.h"

#include "flights.h"
#include "recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using testsupport::RecordingCanvas;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;

// A curling free kick from the default spot: spin about the vertical axis.
sim::Parameters curlingKick(bool pitch) {
    sim::Parameters p;
    p.scene = pitch ? sim::Scene::Pitch : sim::Scene::Space;
    // The wall goes with the pitch; the space variant has none.
    p.sorfal = pitch;
    p.vy0 = 75; // 25 m/s along y
    p.vz0 = 58;
    p.w0z = 130;
    return p;
}

bool comparisonColour(view::Color c) {
    return c == view::withoutSpinColour || c == view::withoutMediumColour;
}

struct FrameRecord {
    std::vector<Call> calls;
    // The view as it stands after the draw. Expected points have to be projected with this one, or
    // they would not match the recorded pixels.
    view::ViewState view;
};

FrameRecord drawFrame(const sim::Parameters& p, const frame::Comparisons& comparisons) {
    auto tracks = std::make_unique<sim::TrackStore>();
    sim::flyWholeFlight(p, tracks->slots[1]);
    frame::DisplayOptions options;
    options.sebessegvektor = true;
    options.forgastengely = true;
    sim::BallState ball;
    // Set by hand, not taken from the flight: the arrows need a velocity and a spin to point
    // along, and w is the length of (0, 0, 30).
    ball.vy = 20;
    ball.wz = 30;
    ball.w = 30;
    frame::FrameState state;
    state.view.cx = 400;
    state.view.cy = 300;
    RecordingCanvas canvas(800, 600);
    frame::rajzolasvezerlo(p, options, ball, *tracks, state, canvas, comparisons);
    return {canvas.calls(), state.view};
}

// The MoveTo/LineTo points drawn in `colour`, in order.
std::vector<view::ScreenPoint> pointsIn(const std::vector<Call>& calls, view::Color colour) {
    // Drawing order is kept, so comparing with a projected flight also catches a point that is
    // missing, doubled or out of turn.
    std::vector<view::ScreenPoint> points;
    for (const Call& c : calls)
        if ((c.kind == Kind::MoveTo || c.kind == Kind::LineTo) && c.penColor == colour)
            points.push_back(c.points[0]);
    return points;
}

std::vector<view::ScreenPoint> projected(const view::ViewState& view, const sim::Slot& flight) {
    std::vector<view::ScreenPoint> points;
    // Slots count their points from 1, and stepcount itself is the last valid index. Box
    // coordinates become offsets from the centre with the height negated: with the centre at 200,
    // (200, 230, 204) is projected as (0, 30, -4).
    for (int k = 1; k <= flight.stepcount; ++k)
        points.push_back(view::projectpoint(view, flight.trackx[k] - sim::center,
                                            flight.tracky[k] - sim::center,
                                            sim::center - flight.trackz[k]));
    return points;
}

class ComparisonCurves : public ::testing::TestWithParam<bool> {};

// Both comparison flights are drawn dotted through the points the core flew,
// each in its own colour, over the scene (curves, ball, wall) and under the arrows.
TEST_P(ComparisonCurves, DottedThroughTheCoresPointsBetweenSceneAndArrows) {
    const sim::Parameters p = curlingKick(GetParam());
    auto noSpin = std::make_unique<sim::Slot>();
    auto vacuum = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(sim::withoutSpin(p), *noSpin);
    sim::flyWholeFlight(sim::withoutMedium(p), *vacuum);
    // Two empty lists would compare equal, so both flights must have real length first.
    ASSERT_GT(noSpin->stepcount, 10);
    ASSERT_GT(vacuum->stepcount, 10);

    const FrameRecord frame = drawFrame(p, {noSpin.get(), vacuum.get()});
    EXPECT_EQ(pointsIn(frame.calls, view::withoutSpinColour), projected(frame.view, *noSpin));
    EXPECT_EQ(pointsIn(frame.calls, view::withoutMediumColour), projected(frame.view, *vacuum));

    // The first arrow is the spin axis, the only red thing in the frame.
    std::size_t shaft = frame.calls.size();
    // calls.size() stands for "not found"; the loop ends as soon as shaft moves off it.
    for (std::size_t i = 0; i < frame.calls.size() && shaft == frame.calls.size(); ++i)
        if (frame.calls[i].draws() && frame.calls[i].penColor == view::clRed) shaft = i;
    ASSERT_LT(shaft, frame.calls.size());
    std::size_t firstComparison = frame.calls.size(), sceneDraws = 0;
    for (std::size_t i = 0; i < frame.calls.size(); ++i) {
        const Call& c = frame.calls[i];
        if (!c.draws()) continue;
        if (comparisonColour(c.penColor)) {
            EXPECT_EQ(c.penStyle, view::PenStyle::psDot);
            EXPECT_EQ(c.penWidth, 1);
            EXPECT_LT(i, shaft) << "a comparison curve over the arrows";
            firstComparison = std::min(firstComparison, i);
        } else if (i < shaft) {
            // Works because calls are visited in order: with a comparison call at 5 and the shaft
            // at 9, a scene call at 6 fails, since 6 is not below 5. Calls after the shaft in
            // other colours are not checked, as arrow heads and a goal frame may follow.
            EXPECT_LT(i, firstComparison) << "the scene drawn over a comparison curve";
            ++sceneDraws;
        }
    }
    // Without any scene call the order check above would pass without testing anything.
    EXPECT_GT(sceneDraws, 0u);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, ComparisonCurves, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "pitch" : "space"; });

TEST(ComparisonCurves, NothingWithoutThem) {
    for (bool pitch : {true, false}) {
        const FrameRecord frame = drawFrame(curlingKick(pitch), {});
        for (const Call& c : frame.calls)
            EXPECT_FALSE(c.draws() && comparisonColour(c.penColor));
    }
}

} // namespace

class MeasuredCrosses : public ::testing::TestWithParam<bool> {};

// The measured points: a small upright cross centred on each point's
// projection, in their own colour, over the scene and under the arrows.
TEST_P(MeasuredCrosses, CentredOnEachPointBetweenSceneAndArrows) {
    const sim::Parameters p = curlingKick(GetParam());
    const std::vector<sim::Vec3> points = {{200, 200, 210}, {205, 230, 220}, {212, 260, 224}};
    frame::Comparisons comparisons;
    // Only a pointer is passed, so the points must outlive the drawing.
    comparisons.measured = &points;
    const FrameRecord frame = drawFrame(p, comparisons);

    const std::vector<view::ScreenPoint> drawn = pointsIn(frame.calls, view::measuredColour);
    // Each stroke is a MoveTo and a LineTo, hence 12 points for three crosses.
    ASSERT_EQ(drawn.size(), 4 * points.size()); // two strokes a cross
    for (std::size_t i = 0; i < points.size(); ++i) {
        const view::ScreenPoint c = view::projectpoint(frame.view, points[i].x - sim::center,
                                                       points[i].y - sim::center,
                                                       sim::center - points[i].z);
        const view::ScreenPoint* s = &drawn[4 * i];
        EXPECT_EQ(s[0].y, c.y);
        EXPECT_EQ(s[1].y, c.y);
        // The second end reaches one pixel further than the first: around x = 400, ends at 397 and
        // 404 add up to 801, less 1 is 2 * 400.
        EXPECT_EQ(s[0].x + s[1].x - 1, 2 * c.x) << "horizontal stroke centred";
        EXPECT_EQ(s[2].x, c.x);
        EXPECT_EQ(s[3].x, c.x);
        EXPECT_EQ(s[2].y + s[3].y - 1, 2 * c.y) << "vertical stroke centred";
    }

    std::size_t shaft = frame.calls.size(), firstCross = frame.calls.size(), lastScene = 0;
    for (std::size_t i = 0; i < frame.calls.size(); ++i) {
        const Call& c = frame.calls[i];
        if (!c.draws()) continue;
        // Must come before the scene test below, so that the red shaft itself is not taken for the
        // last scene call.
        if (c.penColor == view::clRed && shaft == frame.calls.size()) shaft = i;
        if (c.penColor == view::measuredColour) firstCross = std::min(firstCross, i);
        else if (shaft == frame.calls.size()) lastScene = i;
    }
    EXPECT_LT(lastScene, firstCross) << "the scene drawn over the crosses";
    EXPECT_LT(firstCross, shaft) << "a cross over the arrows";
}

INSTANTIATE_TEST_SUITE_P(BothScenes, MeasuredCrosses, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "pitch" : "space"; });
