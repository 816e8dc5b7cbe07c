#pragma once

#include "view/canvas.h"
#include "view/viewstate.h"

namespace view {

// The pitch scene's background, first in every pitch frame: the whole bitmap
// green, then in white the boundary, the centre circle, the halfway line, both
// penalty areas and both goal frames (the rear one dotted). Markings lie on
// the ground; the geometry is in box units, to scale at 4 units a metre.
void focipalyarajzolas(Canvas& canvas, const ViewState& view);

} // namespace view
