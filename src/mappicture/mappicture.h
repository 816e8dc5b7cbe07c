#pragma once

#include "map/outcomemap.h"
#include "view/colors.h"

#include <QImage>

#include <vector>

// The outcome map as a picture: one colour an ending, the same in the
// window's map, its legend, its exported picture and the runner's --map-png.

namespace mappicture {

// The colour of the cells whose kick ended so. The endings one scene can show
// (the pitch's, or the box's with "none") differ from each other for normal
// vision and for a deuteranope's or a protanope's eyes; the pitch and the box
// share colours, as never both are on one map.
view::Color endingColour(map::Ending ending);

// The endings a map of the pitch (or of the box) can show, in the legend's order.
std::vector<map::Ending> sceneEndings(bool pitch);

// The map with the first quantity to the right and the second upwards, each
// cell a square of `scale` pixels. A cell not flown yet takes the colour of
// the nearest flown cell of a coarser pass to its lower left, so the map fills
// in coarse to fine; one without any is white.
QImage mapPicture(const map::MapRequest& request, const std::vector<map::Cell>& cells, int scale);

// The scale the runner draws at: whole pixels a cell, about 600 pixels a side.
int pictureScale(const map::MapRequest& request);

} // namespace mappicture
