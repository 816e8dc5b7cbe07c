#include "view/arrows.h"

#include "sim/world.h"
#include "view/spacelines.h"

#include <cmath>

namespace view {

namespace {

constexpr double headFraction = 0.85; // the head's base lies at 0.85 of the length
constexpr double minimumMagnitude = 0.01;

Vertex boxVertex(const ViewState& view, sim::Vec3 p) {
    return vertex(view, p.x - sim::center, p.y - sim::center, sim::center - p.z);
}

// Shaft from the anchor to the tip, then the head's triangles: their base
// points lie one box unit to either side of the base point, along y, z and x.
void drawArrow(Canvas& canvas, const ViewState& view, sim::Vec3 anchor, sim::Vec3 unit,
               double length) {
    const Vertex a = boxVertex(view, anchor);
    const sim::Vec3 tip = anchor + unit * length;
    const Vertex t = boxVertex(view, tip);
    SpacePath shaft(canvas, view);
    shaft.moveTo(a);
    shaft.lineTo(t);

    const sim::Vec3 base = anchor + unit * (headFraction * length);
    const Vertex alongY[3] = {t, boxVertex(view, base - sim::Vec3{0, 1, 0}),
                              boxVertex(view, base + sim::Vec3{0, 1, 0})};
    drawPolygon(canvas, view, alongY, 3);
    const Vertex alongZ[3] = {t, boxVertex(view, base + sim::Vec3{0, 0, 1}),
                              boxVertex(view, base - sim::Vec3{0, 0, 1})};
    drawPolygon(canvas, view, alongZ, 3);
    const Vertex alongX[3] = {t, boxVertex(view, base - sim::Vec3{1, 0, 0}),
                              boxVertex(view, base + sim::Vec3{1, 0, 0})};
    drawPolygon(canvas, view, alongX, 3);
}

} // namespace

void vektorrajzolas(Canvas& canvas, const ViewState& view, sim::Vec3 anchor, sim::Vec3 vector,
                    int vectorkind) {
    const long double x = vector.x, y = vector.y, z = vector.z;
    const double m = static_cast<double>(std::sqrt(x * x + y * y + z * z));
    if (m <= minimumMagnitude) return;
    const Color color = vectorkind == windArrow ? clBlue : clYellow;
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(color);
    canvas.setBrushColor(color);
    drawArrow(canvas, view, anchor, {vector.x / m, vector.y / m, vector.z / m}, 30);
}

void forgastengelyrajzolas(Canvas& canvas, const ViewState& view, sim::Vec3 anchor,
                           const sim::BallState& ball) {
    if (ball.w <= minimumMagnitude) return;
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clRed);
    canvas.setBrushColor(clRed);
    drawArrow(canvas, view, anchor, {ball.wx / ball.w, ball.wy / ball.w, ball.wz / ball.w}, 40);
}

} // namespace view
