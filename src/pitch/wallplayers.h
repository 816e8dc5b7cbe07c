#pragma once

#include "sim/parameters.h"
#include "sim/wall.h"
#include "view/canvas.h"
#include "view/viewstate.h"

namespace view {

// The defensive wall's players as flat figures standing in the wall's vertical
// plane, on the placement that sim::wallGeometry gives: legs, white shorts with
// the line between the legs, blue shirt and head, player 1 at the (wallx1,
// wally1) end. Players are drawn in order without sorting by depth. Nothing
// when the wall cannot stand (start point within 9 m of the goal centre).
void sorfalrajzolas(Canvas& canvas, const ViewState& view, const sim::Parameters& p,
                    const sim::WallGeometry& wall);

} // namespace view
