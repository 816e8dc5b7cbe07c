#include "view/spacelines.h"

#include <array>

namespace view {

Vertex vertex(const ViewState& view, double a, double b, double c) {
    return {a, b, c, projectpoint(view, a, b, c)};
}

TransformRegister cutAtNearestDepth(TransformRegister inside, TransformRegister outside) {
    // Eye coordinates are a linear image of box coordinates, so the cut may be
    // interpolated here. inside.py <= nearestDepth < outside.py: no division by 0.
    const double t = (nearestDepth - inside.py) / (outside.py - inside.py);
    TransformRegister cut;
    cut.px = inside.px + t * (outside.px - inside.px);
    cut.py = nearestDepth;
    cut.pz = inside.pz + t * (outside.pz - inside.pz);
    return cut;
}

namespace {

TransformRegister eyeOf(const ViewState& view, const Vertex& v) {
    return eyePoint(view, v.a, v.b, v.c);
}

ScreenPoint cutPoint(const ViewState& view, const Vertex& inside, const Vertex& outside) {
    return screenOf(view, cutAtNearestDepth(eyeOf(view, inside), eyeOf(view, outside)));
}

} // namespace

void SpacePath::moveTo(const Vertex& v) {
    last_ = v;
    penAtLast_ = !isHidden(v.screen);
    if (penAtLast_) canvas_.MoveTo(v.screen.x, v.screen.y);
}

void SpacePath::lineTo(const Vertex& v) {
    const bool fromVisible = !isHidden(last_.screen);
    const bool toVisible = !isHidden(v.screen);
    if (fromVisible && toVisible) {
        if (!penAtLast_) canvas_.MoveTo(last_.screen.x, last_.screen.y);
        canvas_.LineTo(v.screen.x, v.screen.y);
        penAtLast_ = true;
    } else if (fromVisible) {
        const ScreenPoint cut = cutPoint(view_, last_, v);
        if (!penAtLast_) canvas_.MoveTo(last_.screen.x, last_.screen.y);
        canvas_.LineTo(cut.x, cut.y);
        penAtLast_ = false;
    } else if (toVisible) {
        const ScreenPoint cut = cutPoint(view_, v, last_);
        canvas_.MoveTo(cut.x, cut.y);
        canvas_.LineTo(v.screen.x, v.screen.y);
        penAtLast_ = true;
    } else {
        // Both ends behind the eye: so is the whole segment.
        penAtLast_ = false;
    }
    last_ = v;
}

void drawPolyline(Canvas& canvas, const ViewState& view, const Vertex* points, int count) {
    if (count <= 0) return;
    bool allVisible = count <= maxShapePoints;
    for (int i = 0; i < count && allVisible; ++i)
        allVisible = !isHidden(points[i].screen);
    if (allVisible) {
        std::array<ScreenPoint, maxShapePoints> screen;
        for (int i = 0; i < count; ++i)
            screen[i] = points[i].screen;
        canvas.Polyline(screen.data(), count);
        return;
    }
    SpacePath path(canvas, view);
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
}

void drawPolygon(Canvas& canvas, const ViewState& view, const Vertex* points, int count) {
    if (count <= 0 || count > maxShapePoints) return;
    bool allVisible = true;
    for (int i = 0; i < count && allVisible; ++i)
        allVisible = !isHidden(points[i].screen);
    std::array<ScreenPoint, 2 * maxShapePoints> screen;
    if (allVisible) {
        for (int i = 0; i < count; ++i)
            screen[i] = points[i].screen;
        canvas.Polygon(screen.data(), count);
        return;
    }
    // Keep the part of the polygon in front of the eye: walk its edges, keeping
    // the visible corners and adding a cut wherever an edge crosses the limit.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Vertex& from = points[i];
        const Vertex& to = points[(i + 1) % count];
        const bool fromVisible = !isHidden(from.screen);
        const bool toVisible = !isHidden(to.screen);
        if (fromVisible) screen[kept++] = from.screen;
        if (fromVisible != toVisible)
            screen[kept++] = fromVisible ? cutPoint(view, from, to) : cutPoint(view, to, from);
    }
    if (kept >= 3) canvas.Polygon(screen.data(), kept);
}

void drawDisc(Canvas& canvas, ScreenPoint centre) {
    if (isHidden(centre)) return;
    canvas.Ellipse(centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5);
}

} // namespace view
