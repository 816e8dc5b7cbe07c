#pragma once

#include "sim/vec3.h"
#include "view/canvas.h"
#include "view/viewstate.h"

#include <vector>

// A measured flight's points: small upright crosses in a colour that no
// flight, comparison or scene line has, on the green pitch and on white.

namespace view {

inline constexpr Color measuredColour = rgb(220, 20, 60); // crimson
inline constexpr int measuredCrossHalf = 3;               // pixels from the centre to each tip

// A cross at each point (box units) that lies in front of the eye.
void measuredrajzolas(Canvas& canvas, const ViewState& view, const std::vector<sim::Vec3>& points);

} // namespace view
