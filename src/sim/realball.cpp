#include "sim/realball.h"

#include "sim/forces.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

// Marks a source text of the window's translation; the text itself stays.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace sim {

namespace {

// Moist air as an ideal mixture.
constexpr double gasConstant = 8.314462618;   // J/(mol K)
constexpr double dryAirMolarMass = 0.0289652; // kg/mol
constexpr double vapourMolarMass = 0.018016;  // kg/mol
constexpr double kelvin = 273.15;

// Sutherland's law for air: mu = mu0 (T/T0)^1.5 (T0 + C) / (T + C).
constexpr double sutherlandMu0 = 1.716e-5; // Pa s at T0
constexpr double sutherlandT0 = 273.15;    // K
constexpr double sutherlandC = 110.4;      // K

// The drag curves. A modern panelled football (32 panels or fewer, bonded):
// subcritical like a sphere (0.47), the crisis at Re about 2.4e5 where C_D
// falls to about 0.15 (wind tunnel: critical Re 2.2e5 to 3.3e5 with C_D 0.12 to
// 0.15 for Roteiro, Teamgeist II, Jabulani and Tango 12), then rising to about
// 0.2 at the speeds of long kicks (C_D 0.2 from the range of a no-spin kick).
constexpr DragPoint footballDrag[] = {
    {0, 0.47},      {100000, 0.47}, {160000, 0.44}, {200000, 0.30}, {240000, 0.15},
    {300000, 0.17}, {400000, 0.20}, {500000, 0.21}, {800000, 0.22},
};
// A volleyball: its crisis a little earlier, about 12 to 15 m/s (assumed shape).
constexpr DragPoint volleyballDrag[] = {
    {0, 0.45},      {120000, 0.45}, {180000, 0.35}, {220000, 0.17},
    {300000, 0.18}, {430000, 0.22}, {800000, 0.24},
};
// A basketball: pebbled, thrown slower than its crisis (assumed shape).
constexpr DragPoint basketballDrag[] = {
    {0, 0.54}, {200000, 0.54}, {300000, 0.30}, {400000, 0.22}, {800000, 0.24},
};
// A new tennis ball in free flight: 0.507, independent of speed and spin.
constexpr DragPoint tennisDrag[] = {{0, 0.507}};
// A table-tennis ball: a smooth sphere below its crisis (assumed).
constexpr DragPoint tableTennisDrag[] = {{0, 0.47}};

// The lift of a football (C_L about 0.23 at S = 0.2, levelling off near
// 0.3); the tennis form C_L = S / (1 + 2S) for the small balls.
constexpr double footballLiftMax = 0.35, footballLiftHalf = 0.1;
constexpr double smallBallLiftMax = 0.5, smallBallLiftHalf = 0.5;
// Drag grows with spin (assumed slope).
constexpr double footballSpinDrag = 0.2;
// The spin-decay torque's coefficient (assumed).
constexpr double spinTorque = 0.01;

// clang-format off
const std::array<BallKind, ballTypeCount> kinds = {{
    {BallType::Football5, "football5", QT_TRANSLATE_NOOP("panel::TForm1", "5-ös futball-labda"),
     0.43, 0.110, footballDrag, footballSpinDrag, footballLiftMax, footballLiftHalf, spinTorque},
    {BallType::Football4, "football4", QT_TRANSLATE_NOOP("panel::TForm1", "4-es futball-labda"),
     0.37, 0.1035, footballDrag, footballSpinDrag, footballLiftMax, footballLiftHalf, spinTorque},
    {BallType::Futsal, "futsal", QT_TRANSLATE_NOOP("panel::TForm1", "futsallabda"),
     0.42, 0.1003, footballDrag, footballSpinDrag, footballLiftMax, footballLiftHalf, spinTorque},
    {BallType::Volleyball, "volleyball", QT_TRANSLATE_NOOP("panel::TForm1", "röplabda"),
     0.27, 0.1051, volleyballDrag, footballSpinDrag, footballLiftMax, footballLiftHalf, spinTorque},
    {BallType::Basketball, "basketball", QT_TRANSLATE_NOOP("panel::TForm1", "kosárlabda"),
     0.60, 0.121, basketballDrag, footballSpinDrag, footballLiftMax, footballLiftHalf, spinTorque},
    {BallType::Handball, "handball", QT_TRANSLATE_NOOP("panel::TForm1", "kézilabda"),
     0.45, 0.0939, footballDrag, footballSpinDrag, footballLiftMax, footballLiftHalf, spinTorque},
    {BallType::Tennis, "tennis", QT_TRANSLATE_NOOP("panel::TForm1", "teniszlabda"),
     0.0577, 0.0335, tennisDrag, 0, smallBallLiftMax, smallBallLiftHalf, spinTorque},
    {BallType::TableTennis, "tabletennis", QT_TRANSLATE_NOOP("panel::TForm1", "asztalitenisz-labda"),
     0.0027, 0.020, tableTennisDrag, 0, smallBallLiftMax, smallBallLiftHalf, spinTorque},
}};
// clang-format on

std::array<DragTable, ballTypeCount> makeTables() {
    std::array<DragTable, ballTypeCount> tables;
    for (const BallKind& kind : kinds)
        for (int i = 0; i < DragTable::size; ++i)
            tables[std::size_t(kind.type)].cd[std::size_t(i)] =
                dragCurve(kind, i * DragTable::step);
    return tables;
}

} // namespace

Weather weatherOf(const Parameters& p) {
    return {double(p.temperature), p.pressure * 100.0, p.humidity / 100.0};
}

double saturationVapourPressure(double celsius) {
    return 611.21 * std::exp((18.678 - celsius / 234.5) * (celsius / (257.14 + celsius)));
}

double airDensity(const Weather& w) {
    const double vapour = w.humidity * saturationVapourPressure(w.celsius);
    const double dry = w.pascal - vapour;
    return (dry * dryAirMolarMass + vapour * vapourMolarMass) /
           (gasConstant * (w.celsius + kelvin));
}

double airViscosity(double celsius) {
    const double t = celsius + kelvin;
    return sutherlandMu0 * std::pow(t / sutherlandT0, 1.5) * (sutherlandT0 + sutherlandC) /
           (t + sutherlandC);
}

double pressureAtAltitude(double metres) {
    return 101325.0 * std::pow(1 - 2.25577e-5 * metres, 5.25588);
}

double altitudeAtPressure(double pascal) {
    return (1 - std::pow(pascal / 101325.0, 1 / 5.25588)) / 2.25577e-5;
}

const std::array<BallKind, ballTypeCount>& ballKinds() {
    return kinds;
}

const BallKind& ballKind(BallType type) {
    return kinds[std::size_t(type)];
}

const BallKind* ballKindNamed(const char* name) {
    for (const BallKind& kind : kinds)
        if (std::strcmp(kind.name, name) == 0) return &kind;
    return nullptr;
}

double dragCurve(const BallKind& kind, double reynolds) {
    const auto& points = kind.drag;
    if (reynolds <= points.front().reynolds) return points.front().cd;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (reynolds <= points[i].reynolds) {
            const DragPoint a = points[i - 1], b = points[i];
            return a.cd + (b.cd - a.cd) * (reynolds - a.reynolds) / (b.reynolds - a.reynolds);
        }
    }
    return points.back().cd;
}

double dragCoefficient(const BallKind& kind, double reynolds, double spinParameter) {
    return dragCurve(kind, reynolds) + kind.spinDrag * spinParameter;
}

double liftCoefficient(const BallKind& kind, double spinParameter) {
    return kind.liftMax * spinParameter / (spinParameter + kind.liftHalf);
}

double ballDensity(const BallKind& kind) {
    return kind.mass / (4.0 / 3.0 * std::numbers::pi * kind.radius * kind.radius * kind.radius);
}

const DragTable& dragTable(BallType type) {
    static const std::array<DragTable, ballTypeCount> tables = makeTables();
    return tables[std::size_t(type)];
}

namespace {

RealCoefficients computeRealCoefficients(const Parameters& p, double dragScale, double liftScale) {
    const BallKind& kind = ballKind(p.ball);
    const Weather weather = weatherOf(p);
    const double rho = airDensity(weather);
    const double nu = airViscosity(weather.celsius) / rho;
    const double area = std::numbers::pi * kind.radius * kind.radius;
    const double base = rho * area / (2 * kind.mass);

    RealCoefficients c;
    c.gReduced = -gravity * (1 - rho / ballDensity(kind));
    c.dragK = base * dragScale;
    c.liftK = base * kind.liftMax * kind.radius * liftScale;
    c.reynoldsPerSpeed = 2 * kind.radius / nu;
    c.spinDrag = kind.spinDrag;
    c.liftHalf = kind.liftHalf;
    c.radius = kind.radius;
    c.spinDecay = p.spinDecay ? -3 * kind.spinTorque * base : 0;
    c.table = &dragTable(p.ball);
    return c;
}

} // namespace

RealCoefficients realCoefficients(const Parameters& p, double dragScale, double liftScale) {
    // A step asks for them anew each time (a bar may have moved), mostly with
    // the settings of the step before: those are kept, per thread, so that the
    // weather's exponentials are not worked out again at every step.
    struct Key {
        BallType ball;
        int temperature, pressure, humidity;
        bool spinDecay;
        double dragScale, liftScale;
        bool operator==(const Key&) const = default;
    };
    thread_local Key lastKey{BallType::Football5, 0, 0, -1, false, 0, 0};
    thread_local RealCoefficients last;
    const Key key{p.ball,      p.temperature, p.pressure, p.humidity,
                  p.spinDecay, dragScale,     liftScale};
    if (!(key == lastKey)) {
        last = computeRealCoefficients(p, dragScale, liftScale);
        lastKey = key;
    }
    return last;
}

AeroSettings aeroSettings(const Parameters& p) {
    AeroSettings a;
    a.air = p.air;
    if (p.air == AirModel::Real) {
        a.kind = &ballKind(p.ball);
        a.radius = a.kind->radius;
        const Weather weather = weatherOf(p);
        a.viscosity = airViscosity(weather.celsius) / airDensity(weather);
    } else {
        a.radius = p.sugar / 100.0;
        // u / ((3/8) (rho_medium / rho_ball) / R) per R w_perp / |v_r|; the
        // medium's and the ball's densities cancel.
        a.magnus = magnusFactor / densityScale * p.kmagnus / (3.0 / 8.0);
    }
    return a;
}

AeroCoefficients aeroCoefficients(const AeroSettings& air, Vec3 relativeVelocity, Vec3 spin) {
    const double speed = norm(relativeVelocity);
    const double spinMag = norm(spin);
    AeroCoefficients c;
    // With no air flowing past there is no spin parameter, and no lift: as in
    // the flight's own step.
    c.spinParameter = speed > 0 ? air.radius * spinMag / speed : 0;
    // The spin across the flow, |v_r x w| / |v_r|.
    const double across = speed > 0 ? norm(cross(relativeVelocity, spin)) / speed : 0;
    if (air.air == AirModel::Real) {
        c.reynolds = speed * 2 * air.radius / air.viscosity;
        c.cd = dragCoefficient(*air.kind, c.reynolds, c.spinParameter);
        c.cl = spinMag > 0 ? liftCoefficient(*air.kind, c.spinParameter) * across / spinMag : 0;
    } else {
        c.reynolds = std::numeric_limits<double>::quiet_NaN();
        c.cd = dragFactor / (3.0 / 8.0);
        c.cl = speed > 0 ? air.magnus * air.radius * across / speed : 0;
    }
    return c;
}

AeroCoefficients aeroCoefficients(const Parameters& p, Vec3 relativeVelocity, Vec3 spin) {
    return aeroCoefficients(aeroSettings(p), relativeVelocity, spin);
}

Parameters withUnreadAirAtStart(Parameters p) {
    if (p.air == AirModel::Textbook) {
        const Parameters start;
        p.ball = start.ball;
        p.temperature = start.temperature;
        p.pressure = start.pressure;
        p.humidity = start.humidity;
        p.spinDecay = start.spinDecay;
    }
    return p;
}

bool sameAir(const Parameters& a, const Parameters& b) {
    return a.air == b.air && a.vszelx == b.vszelx && a.vszely == b.vszely && a.vszelz == b.vszelz &&
           a.sugar == b.sugar && a.kmagnus == b.kmagnus && a.ball == b.ball &&
           a.temperature == b.temperature && a.pressure == b.pressure && a.humidity == b.humidity;
}

double terminalSpeed(const Parameters& p) {
    const RealCoefficients c = realCoefficients(p);
    const BallKind& kind = ballKind(p.ball);
    // Falling from rest the ball speeds up until the drag first equals its
    // weight: the first crossing, found in steps of 1 cm/s and then halved.
    const auto excess = [&](double v) {
        return c.dragK * dragCurve(kind, v * c.reynoldsPerSpeed) * v * v + c.gReduced;
    };
    double low = 0;
    for (double v = 0.01; v < 1000; v += 0.01) {
        if (excess(v) >= 0) {
            double high = v;
            for (int i = 0; i < 60; ++i) {
                const double mid = (low + high) / 2;
                (excess(mid) >= 0 ? high : low) = mid;
            }
            return (low + high) / 2;
        }
        low = v;
    }
    return low;
}

} // namespace sim
