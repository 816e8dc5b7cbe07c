#include "pitch/wallplayers.h"

#include "view/spacelines.h"

namespace view {

namespace {

constexpr Color skin = rgb(200, 200, 0); // legs and head

// A point `height` box units above the ground point g.
Vertex above(const ViewState& view, sim::GroundPoint g, double height) {
    return vertex(view, g.x, g.y, -height);
}

// The band of the figure between two heights, from side B to side A.
void drawBand(Canvas& canvas, const ViewState& view, sim::GroundPoint a, sim::GroundPoint b,
              double low, double high) {
    const Vertex band[4] = {above(view, b, low), above(view, b, high), above(view, a, high),
                            above(view, a, low)};
    drawPolygon(canvas, view, band, 4);
}

} // namespace

void sorfalrajzolas(Canvas& canvas, const ViewState& view, const sim::Parameters& p,
                    const sim::WallGeometry& wall) {
    if (!wall.stands) return;
    const int n = p.sorfalszam;
    const int off = p.sorfaleltolas - 10;
    for (int j = 1; j <= n; ++j) {
        // A player is two wall units wide: from offset n + off - 2j to n + off - 2j + 2.
        const sim::GroundPoint a = sim::wallLateralPoint(p, wall, n + off - 2 * j);
        const sim::GroundPoint b = sim::wallLateralPoint(p, wall, n + off - 2 * j + 2);
        const sim::GroundPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};

        canvas.setPenWidth(1);
        canvas.setPenStyle(PenStyle::psSolid);
        canvas.setPenColor(clBlack);
        canvas.setBrushColor(skin);
        drawBand(canvas, view, a, b, 0, 2); // legs, up to 0.5 m
        canvas.setBrushColor(clWhite);
        drawBand(canvas, view, a, b, 2, 4); // shorts, up to 1 m
        const Vertex legLine[2] = {above(view, middle, 3), above(view, middle, 0)};
        drawPolyline(canvas, view, legLine, 2);
        canvas.setBrushColor(clBlue);
        drawBand(canvas, view, a, b, 4, 7); // shirt, up to 1.75 m
        canvas.setBrushColor(skin);
        // The head spans 1.5 m to 2 m between the player's two sides.
        const ScreenPoint top = projectpoint(view, a.x, a.y, -8);
        const ScreenPoint bottom = projectpoint(view, b.x, b.y, -6);
        if (!isHidden(top) && !isHidden(bottom)) canvas.Ellipse(top.x, top.y, bottom.x, bottom.y);
    }
}

} // namespace view
