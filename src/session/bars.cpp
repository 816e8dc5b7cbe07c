#include "session/bars.h"

#include "sim/parameters.h"
#include "sim/wall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace session {

namespace {

using R = PositionRule;
using F = HintForm;

// The units are source texts of the window's translation (context panel::TForm1).
constexpr const char* metre = " m";
constexpr const char* millisecond = " ms";
constexpr const char* players = " fő";
constexpr const char* metrePerSecond = " m/s";
constexpr const char* perSecond = " 1/s";
constexpr const char* density = " kg/m3";
constexpr const char* centimetre = " cm";

constexpr BarRange kept(BarRange r) {
    r.keep = true;
    return r;
}

// Rows in the order of BarId: created, pitch defaults, space defaults.
const std::array<BarSpec, barIdCount> table = {{
    {BarId::Zbeta, "Zbeta", {0, 360, 75, 5}, {0, 360, 75, 5}, {0, 360, 75, 5}, R::Position, F::Integer, ""},
    {BarId::Xalfa, "Xalfa", {0, 90, 15, 5}, {0, 90, 15, 5}, {0, 90, 15, 5}, R::Position, F::Integer, ""},
    {BarId::nagyitas, "nagyitas", {15, 75, 30, 1}, {15, 75, 30, 1}, {10, 20, 15, 1}, R::Position, F::Integer, ""},
    {BarId::leptek, "leptek", {1, 400, 100, 10}, {1, 400, 100, 10}, {1, 400, 400, 10}, R::Position, F::Integer, metre},
    {BarId::idolepes, "idolepes", {1, 25, 25, 5}, {1, 25, 25, 5}, {1, 25, 25, 5}, R::Position, F::Integer, millisecond},
    {BarId::timerido, "timerido", {1, 50, 10, 1}, {1, 50, 20, 1}, {1, 50, 20, 1}, R::Position, F::Integer, millisecond},
    {BarId::sorfalszam, "sorfalszam", {1, 10, 3, 1}, kept({1, 10, 3, 1}), kept({1, 10, 3, 1}), R::Position, F::Integer, players},
    {BarId::sorfaleltolas, "sorfaleltolas", {0, 20, 10, 1}, kept({0, 20, 10, 1}), kept({0, 20, 10, 1}), R::WallShift, F::Decimal, metre},
    {BarId::x0, "x0", {40, 360, 200, 10}, {40, 360, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre},
    {BarId::y0, "y0", {0, 400, 200, 10}, {0, 400, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre},
    {BarId::z0, "z0", {0, 400, 200, 10}, {0, 400, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre},
    {BarId::vx0, "vx0", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond},
    {BarId::vy0, "vy0", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond},
    // On the pitch the ball is not kicked into the ground.
    {BarId::vz0, "vz0", {50, 100, 50, 5}, {50, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond},
    {BarId::w0x, "w0x", {0, 200, 100, 5}, {0, 200, 100, 5}, {0, 200, 100, 5}, R::Spin, F::Integer, perSecond},
    {BarId::w0y, "w0y", {0, 200, 100, 5}, {0, 200, 100, 5}, {0, 200, 100, 5}, R::Spin, F::Integer, perSecond},
    {BarId::w0z, "w0z", {0, 200, 100, 5}, {0, 200, 100, 5}, {0, 200, 100, 5}, R::Spin, F::Integer, perSecond},
    {BarId::vszelx, "vszelx", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond},
    {BarId::vszely, "vszely", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond},
    {BarId::vszelz, "vszelz", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond},
    // Air on the pitch, a vacuum in the box.
    {BarId::kozegsuruseg, "kozegsuruseg", {0, 1000, 129, 10}, {0, 1000, 129, 10}, {0, 1000, 0, 10}, R::Hundredths, F::Decimal, density},
    {BarId::labdasuruseg, "labdasuruseg", {1, 1000, 75, 10}, {1, 1000, 75, 10}, {1, 1000, 100, 10}, R::Position, F::Integer, density},
    {BarId::sugar, "sugar", {1, 100, 11, 5}, {1, 100, 11, 5}, {1, 100, 10, 5}, R::Position, F::Integer, centimetre},
    {BarId::kmagnus, "kmagnus", {0, 10, 5, 1}, {0, 10, 5, 1}, {0, 10, 0, 1}, R::Position, F::Integer, ""},
    {BarId::x0cel, "x0cel", {0, 400, 200, 10}, {40, 360, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre},
    {BarId::y0cel, "y0cel", {0, 400, 200, 10}, {0, 400, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre},
    // On the pitch the target stays in the goal's height.
    {BarId::z0cel, "z0cel", {0, 400, 0, 10}, {200, 212, 200, 1}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre},
}};

} // namespace

const std::array<BarSpec, barIdCount>& barTable() {
    return table;
}

const BarSpec& barSpec(BarId id) {
    return table[std::size_t(id)];
}

const BarRange& sceneRange(BarId id, Scene scene) {
    const BarSpec& entry = barSpec(id);
    return scene == Scene::Pitch ? entry.pitch : entry.space;
}

double barValue(BarId id, int p, int leptek) {
    switch (barSpec(id).rule) {
    case PositionRule::Position:
        return p;
    case PositionRule::WallShift:
        return (p - 10) * (sim::wallUnit / sim::unitsPerMetreAt(leptek));
    case PositionRule::BoxMetres:
        return (p - 200) / sim::unitsPerMetreAt(leptek);
    case PositionRule::Velocity:
        return p - 50;
    case PositionRule::Spin:
        return p - 100;
    case PositionRule::Hundredths:
        return p / 100.0;
    }
    return p;
}

NearestPosition nearestPosition(BarId id, double value, int min, int max, int leptek) {
    // A bar has a few hundred positions at most.
    NearestPosition nearest{min, NearestPosition::Limit::Inside};
    double best = std::numeric_limits<double>::infinity();
    double lowest = best, highest = -best;
    for (int p = min; p <= max; ++p) {
        const double v = barValue(id, p, leptek);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        if (std::abs(v - value) < best) {
            best = std::abs(v - value);
            nearest.position = p;
        }
    }
    if (value < lowest) nearest.limit = NearestPosition::Limit::BelowMin;
    else if (value > highest) nearest.limit = NearestPosition::Limit::AboveMax;
    return nearest;
}

} // namespace session
