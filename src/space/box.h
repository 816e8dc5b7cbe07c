#pragma once

#include "view/canvas.h"
#include "view/viewstate.h"

// The space scene's box, 0..400 on every axis, as a wireframe in two passes.
// Edge colours by direction: along y teal, along x fuchsia, vertical olive.
// Corners: 1 (400, 400, 400), 2 (400, 0, 400), 3 (0, 0, 400), 4 (0, 400, 400)
// on top, 5..8 below them on the floor.

namespace view {

// All twelve edges, right after the background: the box behind everything.
void kockahatsorajzolas(Canvas& canvas, const ViewState& view);

// Last in the frame, the edges that lie in front: the top face when the view
// looks down by more than 17 degrees, and the vertical edge that the azimuth
// picks when its top end lies above its bottom end on the screen. Xalfa and
// Zbeta are the view bars' positions; Zbeta 360 is the same view as 0.
void kockaelsorajzolas(Canvas& canvas, const ViewState& view, int Xalfa, int Zbeta);

} // namespace view
