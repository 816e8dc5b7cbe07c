#include "space/axes.h"

#include "sim/world.h"
#include "view/spacelines.h"

namespace view {

namespace {

constexpr double axisLength = 80;                   // a fifth of the box edge
constexpr double headBase = 0.85 * axisLength;      // 68
constexpr double headHalfWidth = 0.03 * axisLength; // 2.4

Vertex boxVertex(const ViewState& view, sim::Vec3 p) {
    return vertex(view, p.x - sim::center, p.y - sim::center, sim::center - p.z);
}

void drawAxis(Canvas& canvas, const ViewState& view, const Vertex& anchor, Color color,
              sim::Vec3 tip, sim::Vec3 head1a, sim::Vec3 head1b, sim::Vec3 head2a,
              sim::Vec3 head2b) {
    canvas.setPenColor(color);
    canvas.setBrushColor(color);
    const Vertex t = boxVertex(view, tip);
    SpacePath shaft(canvas, view);
    shaft.moveTo(anchor);
    shaft.lineTo(t);
    const Vertex first[3] = {t, boxVertex(view, head1a), boxVertex(view, head1b)};
    drawPolygon(canvas, view, first, 3);
    const Vertex second[3] = {t, boxVertex(view, head2a), boxVertex(view, head2b)};
    drawPolygon(canvas, view, second, 3);
}

} // namespace

void tengelyrajzolas(Canvas& canvas, const ViewState& view, sim::Vec3 anchor) {
    const double x = anchor.x, y = anchor.y, z = anchor.z;
    const double L = axisLength, b = headBase, w = headHalfWidth;
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    const Vertex a = boxVertex(view, anchor);
    drawAxis(canvas, view, a, clFuchsia, {x + L, y, z}, {x + b, y + w, z}, {x + b, y - w, z},
             {x + b, y, z - w}, {x + b, y, z + w});
    drawAxis(canvas, view, a, clTeal, {x, y + L, z}, {x + w, y + b, z}, {x - w, y + b, z},
             {x, y + b, z - w}, {x, y + b, z + w});
    drawAxis(canvas, view, a, clOlive, {x, y, z + L}, {x, y + w, z + b}, {x, y - w, z + b},
             {x + w, y, z + b}, {x - w, y, z + b});
}

} // namespace view
