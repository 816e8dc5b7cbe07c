#include "pitch/goal.h"

#include "view/spacelines.h"

namespace view {

void drawGoalFrame(Canvas& canvas, const ViewState& view, double line) {
    SpacePath frame(canvas, view);
    frame.moveTo(vertex(view, goalHalfWidth, line, 0));
    frame.lineTo(vertex(view, goalHalfWidth, line, -goalHeight));
    frame.lineTo(vertex(view, -goalHalfWidth, line, -goalHeight));
    frame.lineTo(vertex(view, -goalHalfWidth, line, 0));
}

void elsokapurajzolas(Canvas& canvas, const ViewState& view) {
    canvas.setPenWidth(2);
    canvas.setPenColor(clWhite);
    canvas.setPenStyle(PenStyle::psSolid);
    drawGoalFrame(canvas, view, goalLine);
}

void hatsokapurajzolas(Canvas& canvas, const ViewState& view) {
    canvas.setPenWidth(1);
    canvas.setPenColor(clWhite);
    canvas.setPenStyle(PenStyle::psDot);
    drawGoalFrame(canvas, view, -goalLine);
}

} // namespace view
