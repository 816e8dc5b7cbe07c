#pragma once

#include "sim/trackstore.h"
#include "view/canvas.h"
#include "view/viewstate.h"

// The comparison flights: the same launch flown without spin and without the
// medium, drawn as dotted curves in colours of their own so that they never
// pass for a kept flight.

namespace view {

inline constexpr Color withoutSpinColour = rgb(255, 140, 0);   // orange
inline constexpr Color withoutMediumColour = rgb(0, 190, 255); // sky blue
inline constexpr Color realBallColour = rgb(255, 60, 200);     // magenta

// The curve through the points 1..stepcount of `flight`, dotted, one pixel
// wide unless `width` says otherwise. Projects as it goes and leaves the
// slot's screen arrays alone; a line that reaches the eye plane is cut in
// front of it.
void comparisonrajzolas(Canvas& canvas, const ViewState& view, const sim::Slot& flight,
                        Color colour, int width = 1, bool antialiased = false);

} // namespace view
