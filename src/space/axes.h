#pragma once

#include "sim/vec3.h"
#include "view/canvas.h"
#include "view/viewstate.h"

namespace view {

// The axes tripod at the ball (`anchor`, box coordinates): three arrows 80 box
// units long along +x (fuchsia), +y (teal) and +z (olive), each with a head of
// two crossed triangles. Sized in box units, so it follows the zoom only.
void tengelyrajzolas(Canvas& canvas, const ViewState& view, sim::Vec3 anchor);

} // namespace view
