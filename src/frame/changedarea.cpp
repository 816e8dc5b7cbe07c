#include "frame/changedarea.h"

#include "view/projection.h"

#include <algorithm>

namespace frame {

namespace {

// The arrows at the ball reach 40 box units from it, the axes tripod 80; a
// cube this much larger on every side holds them with their heads.
constexpr double arrowReach = 45;
constexpr double tripodReach = 90;
// Pixels around every drawn point for the ball's 10-pixel circle, wide pens
// and the rounding of the painter's antialiasing-free lines.
constexpr int pixelMargin = 8;

QRect around(QRect r) {
    return r.adjusted(-pixelMargin, -pixelMargin, pixelMargin, pixelMargin);
}

} // namespace

FrameSummary summarise(const sim::Parameters& p, const DisplayOptions& options,
                       const sim::TrackStore& tracks, const FrameState& state) {
    FrameSummary s;
    s.valid = true;
    s.p = p;
    s.options = options;
    s.track = tracks.track;
    const sim::Slot& slot = tracks.current();
    s.stepcount = slot.stepcount;
    s.wallsplit = slot.wallsplit;
    s.ballBeforeWall = state.balldepth >= state.walldepth;
    s.targetBeforeBall = state.targetdepth >= state.balldepth;
    if (slot.stepcount < 1) return s;
    const int last = std::min(slot.stepcount, sim::maxPoints);
    const double a = slot.trackx[last] - sim::center;
    const double b = slot.tracky[last] - sim::center;
    const double c = sim::center - slot.trackz[last];
    // The projection of a convex body is held by the hull of its corners'
    // projections, so the cube's eight corners bound everything drawn in it.
    const double reach =
        options.tengelyek && p.scene == sim::Scene::Space ? tripodReach : arrowReach;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const view::ScreenPoint q = view::projectpoint(
            state.view, a + (corner & 1 ? reach : -reach), b + (corner & 2 ? reach : -reach),
            c + (corner & 4 ? reach : -reach));
        if (view::isHidden(q)) return s; // near the eye: no bound, ballArea stays null
        if (corner == 0 || q.x < left) left = q.x;
        if (corner == 0 || q.x > right) right = q.x;
        if (corner == 0 || q.y < top) top = q.y;
        if (corner == 0 || q.y > bottom) bottom = q.y;
    }
    s.ballArea = around(QRect(QPoint(left, top), QPoint(right, bottom)));
    return s;
}

QRect changedArea(const FrameSummary& shown, const FrameSummary& now, const sim::Slot& slot,
                  const QRect& whole) {
    const bool onlyTheFlightWentOn =
        shown.valid && now.valid && shown.p == now.p && shown.options == now.options &&
        shown.track == now.track && shown.stepcount >= 1 && now.stepcount >= shown.stepcount &&
        shown.wallsplit == now.wallsplit && shown.ballBeforeWall == now.ballBeforeWall &&
        shown.targetBeforeBall == now.targetBeforeBall && shown.withoutSpin == now.withoutSpin &&
        shown.withoutMedium == now.withoutMedium && shown.realBall == now.realBall &&
        shown.measuredStamp == now.measuredStamp && !shown.ballArea.isNull() &&
        !now.ballArea.isNull();
    if (!onlyTheFlightWentOn) return whole;
    QRect area = shown.ballArea | now.ballArea;
    if (now.options.palya) {
        // The curve's new piece: from the point shown last to the newest.
        const int last = std::min(now.stepcount, sim::maxPoints);
        for (int k = shown.stepcount; k <= last; ++k) {
            const int x = slot.screenx[k];
            const int y = slot.screeny[k];
            if (x == view::hiddenCoordinate) return whole;
            area |= around(QRect(x, y, 1, 1));
        }
    }
    return area & whole;
}

} // namespace frame
