#include "view/projection.h"

#include <cmath>

namespace view {

namespace {

constexpr long double pi = 3.1415926535897932385L;

} // namespace

Rotation rotationOf(const ViewState& view) {
    return {std::sin(view.beta), std::cos(view.beta), std::sin(view.alfa), std::cos(view.alfa)};
}

void forgatas(const ViewState& view, TransformRegister& r) {
    forgatas(rotationOf(view), r);
}

TransformRegister eyePoint(const ViewState& view, double a, double b, double c) {
    TransformRegister r{a, b, c};
    forgatas(view, r);
    r.px *= view.zoom;
    r.py *= view.zoom;
    r.pz *= view.zoom;
    return r;
}

ScreenPoint screenOf(const ViewState& view, TransformRegister eye) {
    if (!vetites(eye)) return {hiddenCoordinate, hiddenCoordinate};
    return {view.cx + eye.sx, view.cy + eye.sy};
}

ScreenPoint projectpoint(const ViewState& view, double a, double b, double c) {
    return screenOf(view, eyePoint(view, a, b, c));
}

double depth(const ViewState& view, double a, double b, double c) {
    TransformRegister r{a, b, c};
    forgatas(view, r);
    return r.py;
}

void setView(ViewState& view, const sim::Parameters& p) {
    view.alfa = static_cast<double>(p.Xalfa * pi / 180);
    view.beta = static_cast<double>((90 - p.Zbeta) * pi / 180);
    view.zoom = static_cast<double>(p.nagyitas / 10.0L);
}

} // namespace view
