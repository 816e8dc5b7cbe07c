/*
 * Checks how recorded tracks become curves on the screen and where a curve is cut in two at the
 * wall. gorbeszamolas has to run before a curve is drawn: it projects the track points into the
 * slots' screen arrays and sets wallsplit, and the curve functions work from these results. A
 * recording canvas keeps the drawing calls, which visited turns back into point numbers for
 * comparison. labdarajzolas is called without that first step, since it places the ball from the
 * track points themselves.
 */
#include "view/curves.h"

#include "view/projection.h"

#include "../frame/recordingcanvas.h"
#include "views.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using testsupport::RecordingCanvas;
using testsupport::straightView;
using Kind = RecordingCanvas::Kind;
using view::ScreenPoint;

// A slot whose points stand at x = 200 + 10 k, z = 200 and the given depths.
void fill(sim::Slot& slot, const std::vector<double>& depths) {
    // Points are numbered from 1 while the vector starts at 0, hence depths[k - 1]. The screen
    // arrays and wallsplit keep their old values, so a refilled slot needs gorbeszamolas again.
    slot.stepcount = static_cast<int>(depths.size());
    for (int k = 1; k <= slot.stepcount; ++k) {
        slot.trackx[k] = 200 + 10 * k;
        slot.tracky[k] = 200 + depths[k - 1];
        slot.trackz[k] = 200;
    }
}

// Depths are measured from y = 200, as is the wall's depth of 36 used with them. The expected
// wallsplit is a point number, and 1 stands for a curve that is not split.
struct SplitCase {
    const char* name;
    std::vector<double> depths;
    bool wallShown;
    int wallsplit;
};

class WallSplit : public ::testing::TestWithParam<SplitCase> {};

// With depths 0, 40, 50, 30, 20, 10 the side changes between points 1 and 2 and again between 3
// and 4, so the split is 4. A point exactly at 36 is on neither side, so in 0, 36, 60 no pair of
// neighbours counts as a change.
TEST_P(WallSplit, IsTheFirstPointAfterTheLastChangeOfSide) {
    const SplitCase& k = GetParam();
    auto tracks = std::make_unique<sim::TrackStore>();
    tracks->slots[1].wallsplit = 99; // left over from an earlier frame
    fill(tracks->slots[1], k.depths);
    view::gorbeszamolas(straightView(), *tracks, k.wallShown, 36);
    EXPECT_EQ(tracks->slots[1].wallsplit, k.wallsplit);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, WallSplit,
    ::testing::Values(SplitCase{"hidden wall", {0, 20, 40, 60}, false, 1},
                      SplitCase{"one side", {0, 10, 20, 30}, true, 1},
                      SplitCase{"crossing once", {0, 20, 40, 60}, true, 3},
                      SplitCase{"crossing twice", {0, 40, 50, 30, 20, 10}, true, 4},
                      SplitCase{
                          "point on the wall's depth hides the crossing", {0, 36, 60}, true, 1},
                      SplitCase{"single point", {50}, true, 1},
                      SplitCase{"empty slot", {}, true, 1}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in the name of a parameterised
        // test, so spaces and the apostrophe are replaced. The results must still differ from each
        // other.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ' || c == '\'') c = '_';
        return n;
    });

TEST(Gorbeszamolas, FillsTheScreenArraysOfSlotsOneToTrackOnly) {
    auto tracks = std::make_unique<sim::TrackStore>();
    tracks->track = 2;
    fill(tracks->slots[1], {0, 0});
    fill(tracks->slots[2], {0, 1000});
    fill(tracks->slots[3], {0});
    tracks->slots[3].screenx[1] = 7; // not in use: left alone
    view::gorbeszamolas(straightView(), *tracks, false, 0);
    // Point 1 stands at x = 210, 10 units right of the box centre, which this view shows at pixel
    // (400, 300).
    EXPECT_EQ(tracks->slots[1].screenx[1], 410);
    EXPECT_EQ(tracks->slots[1].screeny[1], 300);
    EXPECT_EQ(tracks->slots[1].screenx[2], 420);
    // 1000 nearer the eye: twice as far from the centre.
    EXPECT_EQ(tracks->slots[2].screenx[2], 400 + 40);
    EXPECT_EQ(tracks->slots[3].screenx[1], 7);
}

TEST(Gorbeszamolas, PointBehindTheEyeIsMarkedHidden) {
    auto tracks = std::make_unique<sim::TrackStore>();
    fill(tracks->slots[1], {0, 150, 300});
    // Doubling at 1000 nearer, as in the test above, fits an eye 2000 units from the centre. Point
    // 2 at 150 x 7.5 = 1125 is then still in front of it, and point 3 at 2250 behind.
    view::gorbeszamolas(straightView(75), *tracks, false, 0); // depth 300 x 7.5 = 2250
    EXPECT_FALSE(view::isHidden({tracks->slots[1].screenx[2], tracks->slots[1].screeny[2]}));
    EXPECT_TRUE(view::isHidden({tracks->slots[1].screenx[3], tracks->slots[1].screeny[3]}));

    // Drawing the curve never hands the marker to the canvas.
    RecordingCanvas canvas;
    view::gorberajzolas(canvas, straightView(75), *tracks, true);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 3u); // MoveTo 1, LineTo 2, LineTo the cut towards 3
    for (const auto& c : draws)
        EXPECT_FALSE(view::isHidden(c.points[0]));
    // x grows from point to point, so a line cut on its way to point 3 must end to the right of
    // point 2.
    EXPECT_GT(draws[2].points[0].x, draws[1].points[0].x);
}

// The points that a curve drawing visits, as point numbers of slot 1.
std::vector<int> visited(const std::vector<RecordingCanvas::Call>& draws, const sim::Slot& slot) {
    // Calls are matched by their first pixel, and the lowest point number wins. The points of a
    // test must therefore fall on different pixels. A call that matches no point is left out
    // without notice.
    std::vector<int> result;
    for (const auto& c : draws)
        for (int k = 1; k <= slot.stepcount; ++k)
            if (c.points[0] == ScreenPoint{slot.screenx[k], slot.screeny[k]}) {
                result.push_back(c.kind == Kind::MoveTo ? -k : k);
                break;
            }
    return result;
}

// The first half ends at point 3 and the second begins with a move to it. If the second began at
// point 4, the line from 3 to 4 would be in neither half.
TEST(CurveHalves, ShareTheSplitPoint) {
    auto tracks = std::make_unique<sim::TrackStore>();
    fill(tracks->slots[1], {0, 20, 40, 60, 80}); // crosses 36 between points 2 and 3
    const view::ViewState v = straightView();
    view::gorbeszamolas(v, *tracks, true, 36);
    ASSERT_EQ(tracks->slots[1].wallsplit, 3);

    RecordingCanvas first, second, whole;
    view::gorbeelsofele(first, v, *tracks, 1, true);
    view::gorbemasodikfele(second, v, *tracks, 1, true);
    view::gorberajzolas(whole, v, *tracks, true);
    // Negative numbers are moves, positive ones lines.
    EXPECT_EQ(visited(first.draws(), tracks->slots[1]), (std::vector<int>{-1, 2, 3}));
    EXPECT_EQ(visited(second.draws(), tracks->slots[1]), (std::vector<int>{-3, 4, 5}));
    EXPECT_EQ(visited(whole.draws(), tracks->slots[1]), (std::vector<int>{-1, 2, 3, 4, 5}));
}

// An unsplit curve has wallsplit 1, so the same rule applies: the first half runs from point 1 to
// point 1 and draws no line, and the second runs from 1 to the end.
TEST(CurveHalves, WithoutASplitTheFirstHalfIsAMoveAndTheSecondTheWholeCurve) {
    auto tracks = std::make_unique<sim::TrackStore>();
    fill(tracks->slots[1], {0, 10, 20});
    const view::ViewState v = straightView();
    view::gorbeszamolas(v, *tracks, false, 0);
    RecordingCanvas first, second;
    view::gorbeelsofele(first, v, *tracks, 1, true);
    view::gorbemasodikfele(second, v, *tracks, 1, true);
    EXPECT_EQ(visited(first.draws(), tracks->slots[1]), (std::vector<int>{-1}));
    EXPECT_EQ(visited(second.draws(), tracks->slots[1]), (std::vector<int>{-1, 2, 3}));

    // Refilling with one depth lowers stepcount to 1, so the older points 2 and 3 no longer belong
    // to the curve and must not be visited.
    fill(tracks->slots[1], {0});
    view::gorbeszamolas(v, *tracks, false, 0);
    RecordingCanvas single;
    view::gorbemasodikfele(single, v, *tracks, 1, true);
    EXPECT_EQ(visited(single.draws(), tracks->slots[1]), (std::vector<int>{-1}));
}

TEST(Curves, YellowOnThePitchBlackInSpace) {
    auto tracks = std::make_unique<sim::TrackStore>();
    fill(tracks->slots[1], {0, 10});
    const view::ViewState v = straightView();
    view::gorbeszamolas(v, *tracks, false, 0);
    for (bool pitch : {true, false}) {
        RecordingCanvas canvas;
        // The pen starts out thick and dotted to show that the curve sets its own width and style
        // instead of inheriting what was drawn before.
        canvas.setPenWidth(3);
        canvas.setPenStyle(view::PenStyle::psDot);
        view::gorberajzolas(canvas, v, *tracks, pitch);
        const auto draws = canvas.draws();
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[1].penColor, pitch ? view::clYellow : view::clBlack);
        EXPECT_EQ(draws[1].penWidth, 1);
        EXPECT_EQ(draws[1].penStyle, view::PenStyle::psSolid);
    }
}

// The latest of the three points stands at x = 230, which is 30 from the centre as projectpoint
// takes it. The disc reaches 5 pixels to each side at both zooms: only its place depends on the
// zoom, not its size.
TEST(Labdarajzolas, YellowDiscWithBlackRimAtTheLatestPoint) {
    auto tracks = std::make_unique<sim::TrackStore>();
    tracks->track = 2;
    fill(tracks->slots[2], {0, 0, 0});
    for (int nagyitas : {10, 75}) {
        const view::ViewState v = straightView(nagyitas);
        RecordingCanvas canvas;
        view::labdarajzolas(canvas, v, *tracks);
        const auto draws = canvas.draws();
        ASSERT_EQ(draws.size(), 1u);
        const ScreenPoint p = view::projectpoint(v, 30, 0, 0);
        EXPECT_EQ(draws[0].kind, Kind::Ellipse);
        EXPECT_EQ(draws[0].points,
                  (std::vector<ScreenPoint>{{p.x - 5, p.y - 5}, {p.x + 5, p.y + 5}}));
        EXPECT_EQ(draws[0].brushColor, view::clYellow);
        EXPECT_EQ(draws[0].penColor, view::clBlack);
    }
}

// Slot 1 does hold points, but the ball belongs to the current slot 3, so it must not fall back on
// an earlier flight.
TEST(Labdarajzolas, NothingWhileTheSlotHoldsNoPoint) {
    auto tracks = std::make_unique<sim::TrackStore>();
    tracks->track = 3;
    fill(tracks->slots[1], {0, 10});
    RecordingCanvas canvas;
    view::labdarajzolas(canvas, straightView(), *tracks);
    EXPECT_TRUE(canvas.draws().empty());
}

} // namespace
