#include "view/measuredcrosses.h"

#include "sim/world.h"
#include "view/projection.h"

namespace view {

void measuredrajzolas(Canvas& canvas, const ViewState& view, const std::vector<sim::Vec3>& points) {
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(measuredColour);
    for (const sim::Vec3& p : points) {
        const ScreenPoint s =
            projectpoint(view, p.x - sim::center, p.y - sim::center, sim::center - p.z);
        if (isHidden(s)) continue;
        canvas.MoveTo(s.x - measuredCrossHalf, s.y);
        canvas.LineTo(s.x + measuredCrossHalf + 1, s.y);
        canvas.MoveTo(s.x, s.y - measuredCrossHalf);
        canvas.LineTo(s.x, s.y + measuredCrossHalf + 1);
    }
}

} // namespace view
