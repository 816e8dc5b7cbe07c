#pragma once

#include "sim/goal.h"
#include "sim/world.h"
#include "view/canvas.h"
#include "view/viewstate.h"

// The two goal frames: posts 7.5 m apart and 3 m high on the goal lines, no net.
// The front goal (y = +200 centred) is the one the free kick aims at.

namespace view {

inline constexpr double goalHalfWidth = sim::goalHalfWidth; // box units from the centre line to a post
inline constexpr double goalHeight = sim::goalHeight;       // box units up to the crossbar
// Centred box coordinate of the front goal line.
inline constexpr double goalLine = sim::goalLineY - sim::center;

// The front goal frame, solid and 2 pixels wide.
void elsokapurajzolas(Canvas& canvas, const ViewState& view);
// The rear goal frame, dotted and 1 pixel wide.
void hatsokapurajzolas(Canvas& canvas, const ViewState& view);

// Whether a goal frame lies nearer than the flight and is drawn again at the
// end of a pitch frame, by the azimuth bar's position (0..360).
inline bool frontGoalOnTop(int Zbeta) {
    return Zbeta - 90 < 77 || Zbeta - 90 > 283;
}
inline bool rearGoalOnTop(int Zbeta) {
    return 103 < Zbeta - 90 && Zbeta - 90 < 257;
}

// The frame as one open line: foot of the post on the positive side, its top,
// the other top, the other foot. `line` is +200 (front) or -200 (rear).
void drawGoalFrame(Canvas& canvas, const ViewState& view, double line);

} // namespace view
