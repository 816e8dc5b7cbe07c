#include "pitch/guidelines.h"

#include "pitch/goal.h"
#include "sim/world.h"
#include "view/spacelines.h"

namespace view {

void segedvonalrajzolas(Canvas& canvas, const ViewState& view, const sim::Parameters& p) {
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clGray);
    const Vertex start = vertex(view, p.x0 - sim::center, p.y0 - sim::center, 0);
    const Vertex right[2] = {vertex(view, goalHalfWidth, goalLine, 0), start};
    drawPolyline(canvas, view, right, 2);
    const Vertex left[2] = {vertex(view, -goalHalfWidth, goalLine, 0), start};
    drawPolyline(canvas, view, left, 2);
}

} // namespace view
