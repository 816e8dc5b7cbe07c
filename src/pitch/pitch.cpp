#include "pitch/pitch.h"

#include "pitch/goal.h"
#include "view/projection.h"
#include "view/spacelines.h"

#include <cmath>

namespace view {

namespace {

constexpr double touchline = 160;       // half the pitch's width, 40 m
constexpr double centreRadius = 37;     // 9.25 m
constexpr double penaltyHalfWidth = 80; // 20 m
constexpr double penaltyFront = 134;    // the penalty areas are 16.5 m deep

// A closed rectangle on the ground from (x, y1) round to (x, y1) again.
void drawGroundRectangle(Canvas& canvas, const ViewState& view, double x, double y1, double y2) {
    const Vertex corners[5] = {vertex(view, x, y1, 0), vertex(view, x, y2, 0),
                               vertex(view, -x, y2, 0), vertex(view, -x, y1, 0),
                               vertex(view, x, y1, 0)};
    drawPolyline(canvas, view, corners, 5);
}

} // namespace

void focipalyarajzolas(Canvas& canvas, const ViewState& view) {
    canvas.setBrushColor(clGreen);
    canvas.FillRect(0, 0, canvas.width(), canvas.height());
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clWhite);

    drawGroundRectangle(canvas, view, touchline, goalLine, -goalLine);

    // The centre circle is an upright ellipse round the projected centre: as wide
    // as the circle's diameter at the centre's depth, foreshortened by sin alfa.
    const ScreenPoint centre = projectpoint(view, 0, 0, 0);
    const long double radius = centreRadius * static_cast<long double>(view.zoom);
    const int r = roundHalfEven(radius);
    const int ry = roundHalfEven(std::sin(static_cast<long double>(view.alfa)) * radius);
    canvas.Ellipse(centre.x - r, centre.y - ry, centre.x + r, centre.y + ry);

    const Vertex halfway[2] = {vertex(view, -touchline, 0, 0), vertex(view, touchline, 0, 0)};
    drawPolyline(canvas, view, halfway, 2);
    drawGroundRectangle(canvas, view, penaltyHalfWidth, -penaltyFront, -goalLine);
    drawGroundRectangle(canvas, view, penaltyHalfWidth, penaltyFront, goalLine);

    canvas.setPenWidth(1);
    canvas.setPenColor(clWhite);
    canvas.setBrushColor(clGreen);
    canvas.setPenStyle(PenStyle::psDot);
    drawGoalFrame(canvas, view, -goalLine);

    canvas.setPenWidth(2);
    canvas.setPenStyle(PenStyle::psSolid);
    drawGoalFrame(canvas, view, goalLine);
}

} // namespace view
