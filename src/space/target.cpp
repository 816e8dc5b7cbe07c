#include "space/target.h"

#include "sim/world.h"
#include "view/projection.h"
#include "view/spacelines.h"

namespace view {

void celpontrajzolas(Canvas& canvas, const ViewState& view, const sim::Parameters& p) {
    const ScreenPoint centre =
        projectpoint(view, p.x0cel - sim::center, p.y0cel - sim::center, sim::center - p.z0cel);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clRed);
    drawDisc(canvas, centre);
}

} // namespace view
