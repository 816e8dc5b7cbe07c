#pragma once

#include "sim/parameters.h"

#include <array>
#include <span>

// A real ball's air, beside the textbook sphere.
//
// The ball of kind k (mass m, radius r, cross-section A = pi r^2) flies in air
// of density rho and kinematic viscosity nu, at the relative velocity v
// (against the wind) with the spin w:
//   Reynolds number        Re = |v| 2r / nu
//   spin parameter         S  = r |w| / |v|
//   drag                   a_d = -(rho A / 2m) C_D(Re, S) |v| v
//                          C_D(Re, S) = C_D0(Re) + c_S S     (C_D0: the kind's curve)
//   lift                   a_l = (rho A / 2m) C_L(S) |v| (v x w) / |w|
//                          C_L(S) = C_Lmax S / (S + S_h)      (levels off at C_Lmax)
//   buoyancy-reduced gravity  g' = -g (1 - rho / rho_ball)
//   spin decay (optional)  dw/dt = -(3 k_M rho A / 2m) |v| w
//                          (a torque k_M S x (rho/2) v^2 A 2r on a shell of
//                           moment of inertia 2/3 m r^2)
// The lift lies along v x w in the box's x, y, z: the textbook Magnus force's
// direction, which is w x v in the window's axes (its X and Y swap the box's y
// and x). So a spin curls the real ball the way it curls the textbook one.
// Since C_L |v| / |w| = C_Lmax r / (S + S_h), the lift needs no direction of a
// spin that is 0.

namespace sim {

// The weather: what the air's density and viscosity follow.
struct Weather {
    double celsius = 15;    // temperature
    double pascal = 101325; // pressure
    double humidity = 0;    // relative humidity, 0..1
};
Weather weatherOf(const Parameters& p);

// Moist air's density (kg/m3): the ideal-gas mixture of dry air and water
// vapour, rho = (p_d M_d + p_v M_v) / (R T), the vapour's partial pressure
// p_v = humidity x p_sat(T) with p_sat from Buck's formula.
double airDensity(const Weather& w);
// Water's saturation vapour pressure over a flat water surface (Buck), Pa.
double saturationVapourPressure(double celsius);
// Air's dynamic viscosity (Sutherland's law), Pa s.
double airViscosity(double celsius);
// The pressure (Pa) at `metres` above sea level in the standard atmosphere.
double pressureAtAltitude(double metres);
// The height (m) at which the standard atmosphere has the pressure `pascal`:
// the other way round of pressureAtAltitude (below sea level, negative, for
// more than 101325 Pa).
double altitudeAtPressure(double pascal);

// A drag curve C_D0(Re): its points, joined by straight lines and level
// beyond the last.
struct DragPoint {
    double reynolds;
    double cd;
};

// One kind of ball: what it is and how the air treats it.
struct BallKind {
    BallType type;
    const char* name;                // the runner's name ("football5")
    const char* caption;             // Hungarian, a source text of the translation
    double mass;                     // kg
    double radius;                   // m
    std::span<const DragPoint> drag; // C_D0(Re)
    double spinDrag;                 // c_S
    double liftMax;                  // C_Lmax
    double liftHalf;                 // S_h
    double spinTorque;               // k_M
};

const std::array<BallKind, ballTypeCount>& ballKinds();
const BallKind& ballKind(BallType type);
// The kind whose runner name is `name`, if any.
const BallKind* ballKindNamed(const char* name);

// The kind's drag curve at `reynolds`, without spin.
double dragCurve(const BallKind& kind, double reynolds);
// C_D(Re, S) and C_L(S) of the kind.
double dragCoefficient(const BallKind& kind, double reynolds, double spinParameter);
double liftCoefficient(const BallKind& kind, double spinParameter);

// The kind's ball density (kg/m3): its mass over its volume.
double ballDensity(const BallKind& kind);

// The C_D0 curve sampled on a uniform grid of Reynolds numbers, so that a
// step reads it with one multiplication and one straight line.
struct DragTable {
    static constexpr int size = 241;
    static constexpr double step = 5000; // Re per entry: 0 .. 1.2e6
    std::array<double, size> cd{};
};
const DragTable& dragTable(BallType type);

inline double dragTableAt(const DragTable& t, double reynolds) {
    double x = reynolds * (1.0 / DragTable::step);
    if (x > DragTable::size - 1) x = DragTable::size - 1;
    int i = int(x);
    if (i > DragTable::size - 2) i = DragTable::size - 2;
    const double frac = x - i;
    return t.cd[std::size_t(i)] + frac * (t.cd[std::size_t(i) + 1] - t.cd[std::size_t(i)]);
}

// The real model's coefficients for one set of settings; the step computes
// them once.
struct RealCoefficients {
    double gReduced = 0;         // g', m/s2
    double dragK = 0;            // rho A / 2m x the drag scale, 1/m
    double liftK = 0;            // rho A / 2m x C_Lmax x r x the lift scale
    double reynoldsPerSpeed = 0; // 2r / nu, s/m
    double spinDrag = 0;         // c_S
    double liftHalf = 0;         // S_h
    double radius = 0;           // r, m
    double spinDecay = 0;        // -(3 k_M rho A / 2m), or 0 without the torque, 1/m
    const DragTable* table = nullptr;
};
// `dragScale` and `liftScale` multiply the kind's curves (a fit's answer; 1 for the curves).
RealCoefficients realCoefficients(const Parameters& p, double dragScale = 1, double liftScale = 1);

// The drag and lift coefficients of a ball at one moment, in either air:
// what the force on it is in units of (rho / 2) v_r^2 A, with v_r its
// velocity against the wind (so that the drag is C_D (rho/2) v_r^2 A against
// v_r and the lift C_L (rho/2) v_r^2 A across it).
//   The textbook sphere: its drag c |v_r| v_r with c = (3/8) 0.47 (rho_medium /
//   rho_ball) / R is C_D = 0.47 whatever the speed; its Magnus force u (v_r x w)
//   with u = 0.2387 k_M rho_medium / rho_ball, against the (3/8)(rho_medium /
//   rho_ball) v_r^2 / R of a unit coefficient, is C_L = (8/3) 0.2387 k_M R w_perp
//   / |v_r| = 0.6366 k_M S_perp, where w_perp is the spin across v_r (the spin
//   along v_r lifts nothing).
//   The real ball: C_D(Re, S) of its kind; its lift C_L(S) |v_r| (v_r x w) / |w|
//   is C_L(S) w_perp / |w|, the kind's curve for a spin across v_r.
// Both give the coefficients of the medium's or the weather's air at any
// density: in a vacuum the textbook sphere keeps them, they just push nothing.
struct AeroCoefficients {
    double cd = 0;            // C_D
    double cl = 0;            // C_L
    double reynolds = 0;      // Re = |v_r| 2r / nu; not a number for the textbook sphere,
                              // whose air has no viscosity and whose drag needs none
    double spinParameter = 0; // S = r |w| / |v_r|; 0 when no air flows past (v_r = 0)
};

// What the coefficients of one set of settings need, worked out once for many
// moments (the weather's exponentials): the model and the ball's radius, and
// for the real ball its kind and the air's kinematic viscosity.
struct AeroSettings {
    AirModel air = AirModel::Textbook;
    double radius = 0; // m
    double magnus = 0; // the textbook's C_L per S_perp: (8/3) 0.2387 k_M
    const BallKind* kind = nullptr;
    double viscosity = 0; // nu, m2/s
};
AeroSettings aeroSettings(const Parameters& p);

// The coefficients at the relative velocity `relativeVelocity` (m/s, against
// the wind) and the spin `spin` (1/s).
AeroCoefficients aeroCoefficients(const AeroSettings& air, Vec3 relativeVelocity, Vec3 spin);
AeroCoefficients aeroCoefficients(const Parameters& p, Vec3 relativeVelocity, Vec3 spin);

// `p` with what its air does not read set to where the settings start: the
// textbook sphere reads neither the real ball's kind nor the weather. Two
// settings that fly the same flight then compare equal.
Parameters withUnreadAirAtStart(Parameters p);

// Whether two settings give a ball the same coefficients at the same recorded
// velocity and spin: the same model, wind, textbook radius and Magnus factor,
// real ball and weather.
bool sameAir(const Parameters& a, const Parameters& b);

// The speed a ball of the kind falls at for ever in still air, from rest
// (the drag of the kind's curve at that speed equals gravity less buoyancy), m/s.
double terminalSpeed(const Parameters& p);

} // namespace sim
