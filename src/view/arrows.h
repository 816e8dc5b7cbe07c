#pragma once

#include "sim/ballstate.h"
#include "sim/vec3.h"
#include "view/canvas.h"
#include "view/viewstate.h"

// The direction arrows at the ball: a shaft and a head of three crossed
// triangles. They show a direction only; their length is fixed in box units.

namespace view {

inline constexpr int velocityArrow = 1;
inline constexpr int windArrow = 2;

// An arrow 30 box units long from `anchor` (box coordinates) along `vector`:
// blue for the wind (vectorkind 2), yellow for anything else (the velocity).
// Nothing, and no call on the canvas, when the vector is 0.01 long or shorter.
void vektorrajzolas(Canvas& canvas, const ViewState& view, sim::Vec3 anchor, sim::Vec3 vector,
                    int vectorkind);

// The red spin-axis arrow, 40 box units long, along (wx, wy, wz) divided by the
// stored magnitude w; nothing while w is 0.01 or less.
void forgastengelyrajzolas(Canvas& canvas, const ViewState& view, sim::Vec3 anchor,
                           const sim::BallState& ball);

} // namespace view
