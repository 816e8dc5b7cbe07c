#include "frame/frame.h"

#include "view/projection.h"

#include "flights.h"
#include "recordingcanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::flight;
using testsupport::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using view::Color;
using Elements = std::vector<std::string>;

std::string colorName(Color c) {
    if (c == view::clRed) return "red";
    if (c == view::clYellow) return "yellow";
    if (c == view::clBlue) return "blue";
    if (c == view::clGreen) return "green";
    if (c == view::clWhite) return "white";
    return "other";
}

bool isAxisColor(Color c) {
    return c == view::clFuchsia || c == view::clTeal || c == view::clOlive;
}

// Names the elements of a frame from its calls, in the order they were drawn;
// neighbouring calls of the same element count once.
Elements elementsOf(const std::vector<RecordingCanvas::Call>& all) {
    const std::vector<RecordingCanvas::Call> calls = [&] {
        std::vector<RecordingCanvas::Call> d;
        for (const auto& c : all)
            if (c.draws() && c.kind != Kind::MoveTo) d.push_back(c);
        return d;
    }();
    const Color skin = view::rgb(200, 200, 0);
    Elements result;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        // An arrow is a shaft followed by head triangles of the pen's colour.
        const bool shaft = c.kind == Kind::LineTo && i + 1 < calls.size() &&
                           calls[i + 1].kind == Kind::Polygon &&
                           calls[i + 1].brushColor == c.penColor;
        const bool head = c.kind == Kind::Polygon && c.brushColor == c.penColor;
        std::string name;
        if (c.kind == Kind::FillRect) {
            name = "fill:" + colorName(c.brushColor);
        } else if (shaft || head) {
            name = isAxisColor(c.penColor) ? "axes" : "arrow:" + colorName(c.penColor);
        } else if (c.kind == Kind::Ellipse) {
            if (c.brushColor == view::clYellow)
                name = "ball";
            else if (c.brushColor == view::clRed)
                name = "target";
            else if (c.brushColor == view::clGreen)
                name = "circle";
            else if (c.brushColor == skin)
                name = "wall";
        } else if (c.kind == Kind::Polygon ||
                   (c.kind == Kind::Polyline && c.penColor == view::clBlack)) {
            name = "wall";
        } else if (c.kind == Kind::Polyline) {
            name = c.penColor == view::clWhite ? "markings" : "guides";
        } else if (isAxisColor(c.penColor)) {
            name = "box";
        } else if (c.penColor == view::clWhite) {
            name = c.penStyle == view::PenStyle::psDot ? "reargoal" : "frontgoal";
        } else {
            name = "curve";
        }
        if (result.empty() || result.back() != name) result.push_back(name);
    }
    return result;
}

Elements operator+(Elements a, const Elements& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Elements pitchBackground = {"fill:green", "markings", "circle",
                                  "markings",   "reargoal", "frontgoal"};

struct Scene {
    sim::Parameters p;
    frame::DisplayOptions options;
    sim::BallState ball;
    std::unique_ptr<sim::TrackStore> tracks = std::make_unique<sim::TrackStore>();
    frame::FrameState state;

    Scene() {
        state.view.cx = 400;
        state.view.cy = 300;
        options.palya = true;
        options.labda = true;
    }

    Elements draw() {
        RecordingCanvas canvas(800, 600);
        frame::rajzolasvezerlo(p, options, ball, *tracks, state, canvas);
        calls = canvas.calls();
        return elementsOf(calls);
    }

    std::vector<RecordingCanvas::Call> calls;
};

Scene pitchWithWall(int Zbeta, double ballY) {
    Scene s;
    s.p.sorfal = true;
    s.p.Zbeta = Zbeta;
    flight(s.tracks->slots[1], 200, ballY);
    return s;
}

// The space scene with a target at (x, y, z) and a flight along y at height 200.
Scene spaceWithTarget(int x, int y, int z, bool axes) {
    Scene s;
    s.p.scene = sim::Scene::Space;
    s.p.celpont = true;
    s.p.x0cel = x;
    s.p.y0cel = y;
    s.p.z0cel = z;
    s.options.tengelyek = axes;
    flight(s.tracks->slots[1], 150, 200);
    return s;
}

struct FrameCase {
    const char* name;
    Scene (*setUp)();
    Elements expected;
};

class PaintersOrder : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PaintersOrder, DrawsTheElementsFarToNear) {
    Scene scene = GetParam().setUp();
    EXPECT_EQ(scene.draw(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PaintersOrder,
    ::testing::Values(
        // Default view, the front goal near: a ball short of the wall stays under it ...
        FrameCase{"pitch_ball_behind_wall", [] { return pitchWithWall(75, 220); },
                  pitchBackground + Elements{"curve", "ball", "wall", "frontgoal"}},
        // ... and once past it, the ball and the rest of its curve lie over the wall.
        FrameCase{"pitch_ball_past_wall", [] { return pitchWithWall(75, 260); },
                  pitchBackground +
                      Elements{"curve", "ball", "wall", "curve", "ball", "frontgoal"}},
        // Seen from behind the start: the ball is over the wall until it passes it.
        FrameCase{"pitch_from_behind_before_wall", [] { return pitchWithWall(270, 220); },
                  pitchBackground + Elements{"curve", "ball", "wall", "curve", "ball", "reargoal"}},
        FrameCase{"pitch_from_behind_past_wall", [] { return pitchWithWall(270, 260); },
                  pitchBackground + Elements{"curve", "ball", "wall", "curve", "reargoal"}},
        // A ball on the ground at the wall's centre is exactly as deep as the
        // wall: level counts as in front, so it and its curve come over the wall.
        FrameCase{"pitch_ball_level_with_wall",
                  [] {
                      Scene s = pitchWithWall(75, 230);
                      sim::Slot& slot = s.tracks->slots[1];
                      ++slot.stepcount;
                      slot.trackx[slot.stepcount] = 200;
                      slot.tracky[slot.stepcount] = 236;
                      slot.trackz[slot.stepcount] = 200;
                      return s;
                  },
                  pitchBackground +
                      Elements{"curve", "ball", "wall", "curve", "ball", "frontgoal"}},
        // Everything on: guide lines under the flight, arrows over it, in their order.
        FrameCase{"pitch_with_guides_and_arrows",
                  [] {
                      Scene s = pitchWithWall(75, 260);
                      s.options.segedvonalak = true;
                      s.options.forgastengely = true;
                      s.options.sebessegvektor = true;
                      s.options.szelirany = true;
                      s.ball.vy = 20;
                      s.ball.wz = 5;
                      s.ball.w = 5;
                      s.p.vszelx = 40;
                      return s;
                  },
                  pitchBackground + Elements{"guides", "curve", "ball", "wall", "curve", "ball",
                                             "arrow:red", "arrow:yellow", "arrow:blue",
                                             "frontgoal"}},
        // Space scene: the target nearer than the ball is drawn after it ...
        FrameCase{"space_target_nearer", [] { return spaceWithTarget(200, 400, 0, true); },
                  Elements{"fill:white", "box", "axes", "curve", "ball", "target", "box"}},
        // ... and before everything when it is farther.
        FrameCase{"space_target_farther", [] { return spaceWithTarget(200, 0, 0, true); },
                  Elements{"fill:white", "box", "target", "axes", "curve", "ball", "box"}},
        // As deep as the ball: after it.
        FrameCase{"space_target_level", [] { return spaceWithTarget(200, 200, 204, false); },
                  Elements{"fill:white", "box", "curve", "ball", "target", "box"}},
        // With no point in the current slot: no ball, arrows or axes; the ball
        // counts as farthest, so the target comes last and the wall covers all.
        FrameCase{"space_empty_slot",
                  [] {
                      Scene s = spaceWithTarget(200, 0, 0, true);
                      s.options.sebessegvektor = true;
                      s.options.szelirany = true;
                      s.p.vszelx = 40;
                      s.tracks->track = 2;
                      return s;
                  },
                  Elements{"fill:white", "box", "curve", "target", "box"}},
        FrameCase{"pitch_empty_slot",
                  [] {
                      Scene s = pitchWithWall(75, 260);
                      s.options.sebessegvektor = true;
                      s.ball.vy = 20;
                      s.tracks->track = 2;
                      return s;
                  },
                  pitchBackground + Elements{"curve", "wall", "curve", "frontgoal"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which half of an earlier curve comes over the wall, and which goal frame ends
// the frame, by the azimuth.
TEST(PaintersOrder, AzimuthRangesPickTheCurveHalvesAndTheGoalFrames) {
    struct Case {
        int Zbeta;
        bool firstHalf;
        const char* last;
    };
    for (Case k :
         {Case{75, false, "frontgoal"}, Case{166, false, "frontgoal"}, Case{180, false, "curve"},
          Case{200, true, "reargoal"}, Case{346, true, "reargoal"}, Case{350, false, "curve"}}) {
        Scene s = pitchWithWall(k.Zbeta, 260);
        // The earlier flight runs slantwise through the wall's centre (0, 36), so
        // that it changes sides of the wall's depth in every one of these views.
        sim::Slot& earlier = s.tracks->slots[1];
        earlier.stepcount = 9;
        for (int n = 1; n <= 9; ++n) {
            const double y = 10.0 * (n - 1);
            earlier.trackx[n] = 200 + 0.6 * (y - 36);
            earlier.tracky[n] = 200 + y;
            earlier.trackz[n] = 204;
        }
        flight(s.tracks->slots[2], 200, 210); // the current flight, short of the wall
        s.tracks->track = 2;
        s.options.labda = false;
        const Elements elements = s.draw();
        EXPECT_EQ(elements.back(), k.last) << k.Zbeta;
        // The goal frame drawn last: the front one solid and 2 pixels wide, the
        // rear one dotted and 1 pixel wide.
        if (k.last != std::string("curve")) {
            const auto& line = s.calls.back();
            ASSERT_EQ(line.kind, Kind::LineTo);
            const bool front = k.last == std::string("frontgoal");
            EXPECT_EQ(line.penWidth, front ? 2 : 1) << k.Zbeta;
            EXPECT_EQ(line.penStyle, front ? view::PenStyle::psSolid : view::PenStyle::psDot);
        }

        // The first line drawn after the wall starts where the redrawn half starts.
        ASSERT_GE(earlier.wallsplit, 2) << k.Zbeta;
        std::size_t i = s.calls.size();
        while (i > 0 && !(s.calls[i - 1].kind == Kind::Polygon))
            --i;
        while (i < s.calls.size() && s.calls[i].kind != Kind::MoveTo)
            ++i;
        ASSERT_LT(i, s.calls.size());
        const int from = k.firstHalf ? 1 : earlier.wallsplit;
        EXPECT_EQ(s.calls[i].points[0],
                  (view::ScreenPoint{earlier.screenx[from], earlier.screeny[from]}))
            << k.Zbeta;
    }
}

// The velocity arrow points along the ball's velocity (vx, vy, vz): its shaft
// runs from the ball to 30 units along the unit velocity.
TEST(Rajzolasvezerlo, VelocityArrowAlongTheBallsVelocity) {
    Scene s = pitchWithWall(75, 260);
    s.p.sorfal = false;
    s.options.sebessegvektor = true;
    s.ball.vx = -12;
    s.ball.vy = 40;
    s.ball.vz = 9; // |v| = 42.72
    s.draw();
    const double m = std::sqrt(12.0 * 12 + 40 * 40 + 9 * 9);
    const sim::Slot& slot = s.tracks->slots[1];
    const int n = slot.stepcount;
    const double x = slot.trackx[n] - 12 * 30 / m, y = slot.tracky[n] + 40 * 30 / m,
                 z = slot.trackz[n] + 9 * 30 / m;
    std::vector<view::ScreenPoint> shafts;
    // A shaft is a yellow line followed at once by its head's triangles (the
    // curves are yellow on the pitch too).
    for (std::size_t i = 0; i + 1 < s.calls.size(); ++i)
        if (s.calls[i].kind == Kind::LineTo && s.calls[i].penColor == view::clYellow &&
            s.calls[i + 1].kind == Kind::Polygon)
            shafts.push_back(s.calls[i].points[0]);
    ASSERT_EQ(shafts.size(), 1u);
    EXPECT_EQ(shafts[0], view::projectpoint(s.state.view, x - 200, y - 200, 200 - z));
}

TEST(Rajzolasvezerlo, KeepsTheDepthsAndTheView) {
    Scene s = pitchWithWall(75, 260);
    s.draw();
    EXPECT_EQ(s.state.view.cx, 400);
    EXPECT_DOUBLE_EQ(s.state.view.zoom, 3.0);
    EXPECT_GT(s.state.balldepth, s.state.walldepth); // past the wall, nearer at this view
    EXPECT_EQ(s.state.drawtrack, 1);
    EXPECT_TRUE(s.state.wall.stands);
    EXPECT_NEAR(s.state.wall.wally, 36, 1e-12);
}

} // namespace
