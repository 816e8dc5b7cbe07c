#pragma once

#include "view/canvas.h"
#include "view/projection.h"
#include "view/viewstate.h"

namespace view {

// A point of a drawing: its centred box coordinates and its screen point
// (hidden when it lies at or behind the eye).
struct Vertex {
    double a = 0, b = 0, c = 0;
    ScreenPoint screen;
};

Vertex vertex(const ViewState& view, double a, double b, double c);

// The point where the line from `inside` (in front of the eye) to `outside`
// (too deep) reaches the nearest drawable depth, as an eye point.
TransformRegister cutAtNearestDepth(TransformRegister inside, TransformRegister outside);

// MoveTo/LineTo in box space. While every point has a picture the canvas gets
// exactly one MoveTo per moveTo and one LineTo per lineTo; a line that reaches
// the eye plane is cut just in front of it and its hidden part is left out.
class SpacePath {
  public:
    SpacePath(Canvas& canvas, const ViewState& view) : canvas_(canvas), view_(view) {}

    void moveTo(const Vertex& v);
    void lineTo(const Vertex& v);

  private:
    Canvas& canvas_;
    const ViewState& view_;
    Vertex last_;
    bool penAtLast_ = false; // the canvas's current position is last_'s screen point
};

// The largest shape that drawPolyline and drawPolygon take.
inline constexpr int maxShapePoints = 8;

// A Polyline through the points; when one of them has no picture, the visible
// pieces as MoveTo/LineTo runs instead.
void drawPolyline(Canvas& canvas, const ViewState& view, const Vertex* points, int count);

// A Polygon of the points; when some lie at or behind the eye, the part in
// front of the eye.
void drawPolygon(Canvas& canvas, const ViewState& view, const Vertex* points, int count);

// A circle of a fixed 10-pixel bounding square round a screen point (the ball,
// the target); nothing when the point has no picture.
void drawDisc(Canvas& canvas, ScreenPoint centre);

} // namespace view
