#pragma once

#include "sim/parameters.h"
#include "view/canvas.h"
#include "view/viewstate.h"

namespace view {

// Two thin grey lines on the ground from the start point of the settings (not
// the ball's current position) to the feet of the front goal's posts.
void segedvonalrajzolas(Canvas& canvas, const ViewState& view, const sim::Parameters& p);

} // namespace view
