#pragma once

#include "sim/parameters.h"
#include "view/projection.h"
#include "view/viewstate.h"

namespace testsupport {

// The view that the three view bars give, on a picture centred at (cx, cy).
inline view::ViewState viewOf(int Xalfa, int Zbeta, int nagyitas, int cx = 400, int cy = 300) {
    sim::Parameters p;
    p.Xalfa = Xalfa;
    p.Zbeta = Zbeta;
    p.nagyitas = nagyitas;
    view::ViewState v;
    v.cx = cx;
    v.cy = cy;
    view::setView(v, p);
    return v;
}

// Xalfa 0, Zbeta 90: the rotation is the identity, a point's depth is its
// centred second coordinate.
inline view::ViewState straightView(int nagyitas = 10) {
    return viewOf(0, 90, nagyitas);
}

} // namespace testsupport
