#pragma once

#include "sim/parameters.h"
#include "view/canvas.h"
#include "view/viewstate.h"

namespace view {

// The target at the target bars' position: a red disc with a black rim, 10
// pixels across at any zoom and depth; nothing when it lies at or behind the eye.
void celpontrajzolas(Canvas& canvas, const ViewState& view, const sim::Parameters& p);

} // namespace view
