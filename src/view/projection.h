#pragma once

#include "sim/parameters.h"
#include "view/canvas.h"
#include "view/viewstate.h"

#include <climits>
#include <cmath>

// The view transform: centred box coordinates (x - 200, y - 200, 200 - z) are
// turned round the vertical axis by beta, tilted by alfa, zoomed, and divided
// by their distance from the eye for perspective. The eye stands on the depth
// axis 2000 zoomed units in front of the box centre; the picture plane passes
// through the centre.
//
// The eye plane: a point at or behind it has no picture (the division would be
// by zero or mirror it through the eye). Such points are never projected: a
// lone point there (the ball, the target) is not drawn, and a line that reaches
// it is cut at `nearestDepth`, one zoomed unit in front of it.

namespace view {

inline constexpr double eyeDistance = 2000;
// The largest zoomed depth a projected point may have. With a divisor of at
// least 1 a projected offset is at most 2000 times the point's zoomed offset.
inline constexpr double nearestDepth = eyeDistance - 1;
// Projected offsets are clamped to this many pixels. Every point the scenes
// draw stays far inside it (offsets of at most a few thousand units times
// 2000), so the clamp never bends a line in practice; it only guarantees that
// cx + sx fits into 32 bits whatever the input.
inline constexpr double maxScreenOffset = 100'000'000;
// The screen coordinates given to a point that has no picture.
inline constexpr int hiddenCoordinate = INT_MIN;

// The transform register: the point being transformed and its pixel offsets.
struct TransformRegister {
    double px = 0; // screen horizontal after rotation
    double py = 0; // depth after rotation: larger is nearer the viewer
    double pz = 0; // screen vertical after rotation, growing downward
    int sx = 0;    // horizontal pixel offset from the image centre
    int sy = 0;    // vertical pixel offset from the image centre
};

// The sines and cosines of the two view angles, each stored as a double.
// A pass over many points takes them once instead of at every point.
struct Rotation {
    double s1 = 0, c1 = 1; // beta
    double s2 = 0, c2 = 1; // alfa
};

Rotation rotationOf(const ViewState& view);

// Rotates (px, py, pz) in place by beta about the vertical axis, then by alfa
// about the horizontal screen axis.
void forgatas(const ViewState& view, TransformRegister& r);
inline void forgatas(const Rotation& rotation, TransformRegister& r);

// Perspective: sx, sy from px, py, pz (which stay as they are). Returns false,
// and sets sx, sy to 0, for a point deeper than `nearestDepth` (or not a number).
inline bool vetites(TransformRegister& r);

// The register after forgatas and zoom: the point as the eye sees it.
TransformRegister eyePoint(const ViewState& view, double a, double b, double c);

// The screen point of the centred box point (a, b, c): (cx + sx, cy + sy), or
// (hiddenCoordinate, hiddenCoordinate) when the point is at or behind the eye.
ScreenPoint projectpoint(const ViewState& view, double a, double b, double c);

inline bool isHidden(ScreenPoint p) {
    return p.x == hiddenCoordinate;
}

// The screen point of an eye point (hidden when it is too deep).
ScreenPoint screenOf(const ViewState& view, TransformRegister eye);

// The depth of a centred box point: its rotated py before zoom, larger is nearer.
// Only depths taken this way are compared with each other.
double depth(const ViewState& view, double a, double b, double c);

// alfa, beta and zoom from the view bars Xalfa, Zbeta and nagyitas; cx and cy
// belong to the window's layout and are left alone.
void setView(ViewState& view, const sim::Parameters& p);

// Rounding to the nearest integer with ties to even, on an extended-precision
// value; values beyond maxScreenOffset are clamped to it.
inline int roundHalfEven(long double value);

// Definitions here, so that the projection pass over 25 000 points inlines them.

inline int roundHalfEven(long double value) {
    if (!(std::fabs(value) <= maxScreenOffset))
        value = value > 0 ? maxScreenOffset : -maxScreenOffset;
    // Adding and taking away 2^63 leaves the integer nearest to the value, ties
    // to even, in the 64-bit mantissa of the extended format (the rounding mode
    // is never changed from its default, to nearest).
    constexpr long double shift = 0x1p63L;
    const long double whole = value >= 0 ? (value + shift) - shift : (value - shift) + shift;
    return static_cast<int>(whole);
}

inline void forgatas(const Rotation& rot, TransformRegister& r) {
    // Products in extended precision, every result stored as a double before it is used again.
    const long double x = r.px, y = r.py;
    r.px = static_cast<double>(x * rot.c1 - y * rot.s1);
    r.py = static_cast<double>(x * rot.s1 + y * rot.c1);

    const long double y2 = r.py, z = r.pz;
    r.py = static_cast<double>(y2 * rot.c2 - z * rot.s2);
    r.pz = static_cast<double>(y2 * rot.s2 + z * rot.c2);
}

namespace detail {

// Round(numerator x 2000 / divisor) on the extended quotient. `quick`, the
// quotient worked out in double precision, is within a few parts in 10^16 of
// it, so it rounds the same way unless it lies next to a half; only then is the
// slow extended division done.
inline int projectOffset(double numerator, double quick, long double divisor) {
    if (std::fabs(quick) < maxScreenOffset) {
        const double whole = static_cast<double>(static_cast<long long>(quick));
        const double fraction = std::fabs(quick - whole);
        if (std::fabs(fraction - 0.5) > 1e-6)
            return static_cast<int>(whole) + (fraction > 0.5 ? (quick > 0 ? 1 : -1) : 0);
    }
    return roundHalfEven(static_cast<long double>(numerator) * eyeDistance / divisor);
}

} // namespace detail

// A point of the projection pass: its depth (rotated py before zoom) and its
// screen offsets, always equal to what forgatas, zoom and vetites give.
struct QuickProjection {
    double depth = 0;
    int sx = 0, sy = 0;
    bool visible = false;
};

// The projection pass's inner step. The rotation is done in double precision,
// which is within a few parts in 10^15 of the extended products; wherever that
// could change an outcome (the depth next to `keyDepth`, the wall's depth that
// the caller compares with; the zoomed depth next to the eye limit; a quotient
// next to a half pixel) the point is done again the exact way.
//
// How near is "next to" grows with the numbers: the rotation's error is a few
// parts in 10^15 of the coordinates' size; the quotient carries it multiplied
// by the scale 2000 / (2000 - depth), and the depth's error once more
// multiplied by the quotient over the divisor. Near the eye plane (divisor
// down to 1, quotients of millions of pixels) that is far above 1e-6.
inline QuickProjection projectQuick(const Rotation& rot, double zoom, double a, double b, double c,
                                    double keyDepth) {
    constexpr double margin = 1e-6;
    // Bounds the difference between a double rotation and the exact one, per
    // unit of |a| + |b| + |c|: about 16 roundings of 2^-53.
    constexpr double rotationError = 4e-15;
    // Rounding by truncation after a shift: q + 2^30 + 1/2 is positive for every
    // |q| < 2^30, so truncating it floors it. The shift costs at most 1.2e-7 of
    // accuracy, well inside the margin.
    constexpr double shift = 0x1p30;
    const double px = a * rot.c1 - b * rot.s1;
    const double py1 = a * rot.s1 + b * rot.c1;
    const double py = py1 * rot.c2 - c * rot.s2;
    const double pz = py1 * rot.s2 + c * rot.c2;
    const double zx = px * zoom, zy = py * zoom, zz = pz * zoom;
    const double divisor = eyeDistance - zy;
    const double scale = eyeDistance / divisor;
    const double qx = zx * scale, qz = zz * scale;
    const double depthError = rotationError * (std::fabs(a) + std::fabs(b) + std::fabs(c));
    const double pixelMargin =
        margin + depthError * zoom * (scale + std::fmax(std::fabs(qx), std::fabs(qz)) / divisor);
    // Out of range (or not a number, behind the eye) nothing is truncated.
    const bool inRange = std::fabs(qx) < maxScreenOffset && std::fabs(qz) < maxScreenOffset;
    const double bx = inRange ? qx + shift + 0.5 : shift, bz = inRange ? qz + shift + 0.5 : shift;
    const long long ix = static_cast<long long>(bx), iz = static_cast<long long>(bz);
    const double fx = bx - static_cast<double>(ix), fz = bz - static_cast<double>(iz);
    // One test for every way the double result could differ from the exact one.
    const bool sure = inRange && std::fabs(py - keyDepth) > margin + depthError &&
                      zy < nearestDepth - margin - zoom * depthError && fx > pixelMargin &&
                      fx < 1 - pixelMargin && fz > pixelMargin && fz < 1 - pixelMargin;
    QuickProjection out;
    if (sure) {
        out.depth = py;
        out.visible = true;
        out.sx = static_cast<int>(ix - static_cast<long long>(shift));
        out.sy = static_cast<int>(iz - static_cast<long long>(shift));
        return out;
    }
    TransformRegister r{a, b, c};
    forgatas(rot, r);
    out.depth = r.py;
    r.px *= zoom;
    r.py *= zoom;
    r.pz *= zoom;
    out.visible = vetites(r);
    out.sx = r.sx;
    out.sy = r.sy;
    return out;
}

inline bool vetites(TransformRegister& r) {
    if (!(r.py <= nearestDepth)) {
        r.sx = 0;
        r.sy = 0;
        return false;
    }
    const long double divisor = static_cast<long double>(eyeDistance) - r.py;
    const double scale = eyeDistance / static_cast<double>(divisor);
    r.sx = detail::projectOffset(r.px, r.px * scale, divisor);
    r.sy = detail::projectOffset(r.pz, r.pz * scale, divisor);
    return true;
}

} // namespace view
