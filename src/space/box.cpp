#include "space/box.h"

#include "view/spacelines.h"

#include <array>

namespace view {

namespace {

using Corners = std::array<Vertex, 9>; // numbered 1..8

Corners projectCorners(const ViewState& view) {
    // Centred coordinates: +-200 on each axis, the third one flipped (top is -200).
    constexpr double h = 200;
    Corners c;
    c[1] = vertex(view, h, h, -h);
    c[2] = vertex(view, h, -h, -h);
    c[3] = vertex(view, -h, -h, -h);
    c[4] = vertex(view, -h, h, -h);
    c[5] = vertex(view, h, h, h);
    c[6] = vertex(view, h, -h, h);
    c[7] = vertex(view, -h, -h, h);
    c[8] = vertex(view, -h, h, h);
    return c;
}

// A face from corner `first` round through the next three, alternating teal
// (along y) and fuchsia (along x) edges.
void drawFace(Canvas& canvas, const ViewState& view, const Corners& c, int first) {
    SpacePath path(canvas, view);
    path.moveTo(c[first]);
    for (int i = 1; i <= 4; ++i) {
        canvas.setPenColor(i % 2 == 1 ? clTeal : clFuchsia);
        path.lineTo(c[first + i % 4]);
    }
}

void drawEdge(Canvas& canvas, const ViewState& view, const Vertex& from, const Vertex& to) {
    SpacePath path(canvas, view);
    path.moveTo(from);
    path.lineTo(to);
}

} // namespace

void kockahatsorajzolas(Canvas& canvas, const ViewState& view) {
    const Corners c = projectCorners(view);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    drawFace(canvas, view, c, 1);
    drawFace(canvas, view, c, 5);
    canvas.setPenColor(clOlive);
    for (int top = 1; top <= 4; ++top)
        drawEdge(canvas, view, c[top], c[top + 4]);
}

void kockaelsorajzolas(Canvas& canvas, const ViewState& view, int Xalfa, int Zbeta) {
    const Corners c = projectCorners(view);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    if (Xalfa > 17) drawFace(canvas, view, c, 1);
    canvas.setPenColor(clOlive);

    const int azimuth = Zbeta == 360 ? 0 : Zbeta;
    if (azimuth < 0 || azimuth >= 360) return;
    const int top = azimuth / 90 + 1;
    const Vertex& upper = c[top];
    const Vertex& lower = c[top + 4];
    // Only an edge whose both ends have a picture is compared; one that reaches
    // behind the eye keeps what the back pass drew.
    if (isHidden(upper.screen) || isHidden(lower.screen)) return;
    if (!(upper.screen.y < lower.screen.y)) return;
    if (top == 4)
        drawEdge(canvas, view, lower, upper); // drawn upward, from corner 8 to corner 4
    else
        drawEdge(canvas, view, upper, lower);
}

} // namespace view
