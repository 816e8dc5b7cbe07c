#include "session/bars.h"

#include "sim/parameters.h"
#include "sim/wall.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// Marks a source text of the window's translation; the text itself stays.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace session {

namespace {

using R = PositionRule;
using F = HintForm;

// The units and captions are source texts of the window's translation.
constexpr const char* metre = QT_TRANSLATE_NOOP("panel::TForm1", " m");
constexpr const char* millisecond = QT_TRANSLATE_NOOP("panel::TForm1", " ms");
constexpr const char* players = QT_TRANSLATE_NOOP("panel::TForm1", " fő");
constexpr const char* metrePerSecond = QT_TRANSLATE_NOOP("panel::TForm1", " m/s");
constexpr const char* perSecond = QT_TRANSLATE_NOOP("panel::TForm1", " 1/s");
constexpr const char* density = QT_TRANSLATE_NOOP("panel::TForm1", " kg/m3");
constexpr const char* centimetre = QT_TRANSLATE_NOOP("panel::TForm1", " cm");

constexpr BarRange kept(BarRange r) {
    r.keep = true;
    return r;
}

using G = BarGroup;
using A = WindowAxis;
using E = BarEffect;
using Rec = RecordRule;
using P = sim::Parameters;

// Rows in the order of BarId: name; ranges when made, pitch defaults, space
// defaults; position rule, hint form, unit; field; record entry and rule;
// group, what a move does; aim, fit; caption (the title the bar sits under);
// the row's symbol, subscript and window axis; whether the pitch holds it.
// clang-format off
const std::array<BarRow, barIdCount> table = {{
    {BarId::Zbeta, "Zbeta", {0, 360, 75, 5}, {0, 360, 75, 5}, {0, 360, 75, 5}, R::Position, F::Integer, "",
     &P::Zbeta, 0, Rec::None, G::View, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "z körüli forgatás"), "", "", A::None},
    {BarId::Xalfa, "Xalfa", {0, 90, 15, 5}, {0, 90, 15, 5}, {0, 90, 15, 5}, R::Position, F::Integer, "",
     &P::Xalfa, 0, Rec::None, G::View, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "z tengely döntés"), "", "", A::None},
    {BarId::nagyitas, "nagyitas", {15, 75, 30, 1}, {15, 75, 30, 1}, {10, 20, 15, 1}, R::Position, F::Integer, "",
     &P::nagyitas, 0, Rec::None, G::View, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Távolít        Közelít"), "", "", A::None},
    {BarId::leptek, "leptek", {1, 400, 100, 10}, {1, 400, 100, 10}, {1, 400, 400, 10}, R::Position, F::Integer, metre,
     &P::leptek, 4, Rec::Set, G::View, E::Rescale, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Lépték"), "", "", A::None},
    {BarId::idolepes, "idolepes", {1, 25, 25, 5}, {1, 25, 25, 5}, {1, 25, 25, 5}, R::Position, F::Integer, millisecond,
     &P::idolepes, 2, Rec::Set, G::Run, E::NextStep, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Időlépés"), "", "", A::None},
    {BarId::timerido, "timerido", {1, 50, 10, 1}, {1, 50, 20, 1}, {1, 50, 20, 1}, R::Position, F::Integer, millisecond,
     &P::timerido, 3, Rec::Set, G::Run, E::TickPeriod, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Képfrissítés\nperiódusideje"), "", "", A::None},
    {BarId::sorfalszam, "sorfalszam", {1, 10, 3, 1}, kept({1, 10, 3, 1}), kept({1, 10, 3, 1}), R::Position, F::Integer, players,
     &P::sorfalszam, 5, Rec::WallCount, G::Wall, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Sorfal létszáma"), "", "", A::None},
    {BarId::sorfaleltolas, "sorfaleltolas", {0, 20, 10, 1}, kept({0, 20, 10, 1}), kept({0, 20, 10, 1}), R::WallShift, F::Decimal, metre,
     &P::sorfaleltolas, 6, Rec::SetIfPositive, G::Wall, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Sorfal eltolása"), "", "", A::None},
    {BarId::x0, "x0", {40, 360, 200, 10}, {40, 360, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre,
     &P::x0, 7, Rec::Set, G::Launch, E::MovesLaunchPoint, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdőhelyzet"), "Y0", "", A::Y},
    {BarId::y0, "y0", {0, 400, 200, 10}, {0, 400, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre,
     &P::y0, 8, Rec::Set, G::Launch, E::MovesLaunchPoint, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdőhelyzet"), "X0", "", A::X},
    {BarId::z0, "z0", {0, 400, 200, 10}, {0, 400, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre,
     &P::z0, 9, Rec::Set, G::Launch, E::MovesLaunchPoint, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdőhelyzet"), "Z0", "", A::Z, true},
    {BarId::vx0, "vx0", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond,
     &P::vx0, 10, Rec::Set, G::Launch, E::Reload, true, true, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdősebesség"), "Voy", "", A::Y},
    {BarId::vy0, "vy0", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond,
     &P::vy0, 11, Rec::Set, G::Launch, E::Reload, true, true, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdősebesség"), "Vox", "", A::X},
    // On the pitch the ball is not kicked into the ground.
    {BarId::vz0, "vz0", {50, 100, 50, 5}, {50, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond,
     &P::vz0, 12, Rec::Set, G::Launch, E::Reload, true, true, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdősebesség"), "Voz", "", A::Z},
    {BarId::w0x, "w0x", {0, 200, 100, 5}, {0, 200, 100, 5}, {0, 200, 100, 5}, R::Spin, F::Integer, perSecond,
     &P::w0x, 13, Rec::Set, G::Launch, E::Reload, true, true, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdő szögsebesség"), "ω", "y", A::Y},
    {BarId::w0y, "w0y", {0, 200, 100, 5}, {0, 200, 100, 5}, {0, 200, 100, 5}, R::Spin, F::Integer, perSecond,
     &P::w0y, 14, Rec::Set, G::Launch, E::Reload, true, true, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdő szögsebesség"), "ω", "x", A::X},
    {BarId::w0z, "w0z", {0, 200, 100, 5}, {0, 200, 100, 5}, {0, 200, 100, 5}, R::Spin, F::Integer, perSecond,
     &P::w0z, 15, Rec::Set, G::Launch, E::Reload, true, true, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdő szögsebesség"), "ω", "z", A::Z},
    {BarId::vszelx, "vszelx", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond,
     &P::vszelx, 16, Rec::Set, G::World, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Szélsebesség"), "Vy", "", A::Y},
    {BarId::vszely, "vszely", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond,
     &P::vszely, 17, Rec::Set, G::World, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Szélsebesség"), "Vx", "", A::X},
    {BarId::vszelz, "vszelz", {0, 100, 50, 5}, {0, 100, 50, 5}, {0, 100, 50, 5}, R::Velocity, F::Integer, metrePerSecond,
     &P::vszelz, 18, Rec::Set, G::World, E::Redraw, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Szélsebesség"), "Vz", "", A::Z, true},
    // Air on the pitch, a vacuum in the box.
    {BarId::kozegsuruseg, "kozegsuruseg", {0, 1000, 129, 10}, {0, 1000, 129, 10}, {0, 1000, 0, 10}, R::Hundredths, F::Decimal, density,
     &P::kozegsuruseg, 19, Rec::Set, G::World, E::NextStep, false, true, QT_TRANSLATE_NOOP("panel::TForm1", "Közeg sűrűsége"), "ρ", "k", A::None},
    {BarId::labdasuruseg, "labdasuruseg", {1, 1000, 75, 10}, {1, 1000, 75, 10}, {1, 1000, 100, 10}, R::Position, F::Integer, density,
     &P::labdasuruseg, 20, Rec::Set, G::Ball, E::NextStep, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Labda sűrűsége"), "ρ", "", A::None},
    {BarId::sugar, "sugar", {1, 100, 11, 5}, {1, 100, 11, 5}, {1, 100, 10, 5}, R::Position, F::Integer, centimetre,
     &P::sugar, 21, Rec::Set, G::Ball, E::NextStep, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Labda sugara"), "R", "", A::None},
    {BarId::kmagnus, "kmagnus", {0, 10, 5, 1}, {0, 10, 5, 1}, {0, 10, 0, 1}, R::Position, F::Integer, "",
     &P::kmagnus, 22, Rec::Set, G::Ball, E::NextStep, false, true, QT_TRANSLATE_NOOP("panel::TForm1", "Magnus tényező"), "κ", "M", A::None},
    {BarId::x0cel, "x0cel", {0, 400, 200, 10}, {40, 360, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre,
     &P::x0cel, 23, Rec::Target, G::Target, E::Reload, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Célpont helye"), "Y0", "", A::Y},
    {BarId::y0cel, "y0cel", {0, 400, 200, 10}, {0, 400, 200, 10}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre,
     &P::y0cel, 24, Rec::Target, G::Target, E::Reload, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Célpont helye"), "X0", "", A::X},
    // On the pitch the target stays in the goal's height.
    {BarId::z0cel, "z0cel", {0, 400, 0, 10}, {200, 212, 200, 1}, {0, 400, 200, 10}, R::BoxMetres, F::Decimal, metre,
     &P::z0cel, 25, Rec::Target, G::Target, E::Reload, false, false, QT_TRANSLATE_NOOP("panel::TForm1", "Célpont helye"), "Z0", "", A::Z},
}};
// clang-format on

} // namespace

const std::array<BarRow, barIdCount>& barTable() {
    return table;
}

const BarRow& barRow(BarId id) {
    return table[std::size_t(id)];
}

const BarRange& sceneRange(BarId id, Scene scene) {
    const BarRow& entry = barRow(id);
    return scene == Scene::Pitch ? entry.pitch : entry.space;
}

const BarRow* barNamed(const char* name) {
    for (const BarRow& entry : table)
        if (std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

const BarRow* barOfRecordEntry(int recordEntry) {
    for (const BarRow& entry : table)
        if (entry.recordEntry == recordEntry && recordEntry > 0) return &entry;
    return nullptr;
}

namespace {

std::vector<BarId> barsWhere(bool BarRow::*mayFree) {
    std::vector<BarId> bars;
    for (const BarRow& entry : table)
        if (entry.*mayFree) bars.push_back(entry.id);
    return bars;
}

} // namespace

const std::vector<BarId>& aimFreeBars() {
    static const std::vector<BarId> bars = barsWhere(&BarRow::aimMayFree);
    return bars;
}

const std::vector<BarId>& fitFreeBars() {
    static const std::vector<BarId> bars = barsWhere(&BarRow::fitMayFree);
    return bars;
}

std::string barNames(const std::vector<BarId>& bars) {
    std::string names;
    for (const BarId id : bars) {
        if (!names.empty()) names += ' ';
        names += barRow(id).name;
    }
    return names;
}

std::vector<BarId> barsInGroup(BarGroup group) {
    std::vector<BarId> bars;
    for (const BarRow& entry : table)
        if (entry.group == group) bars.push_back(entry.id);
    return bars;
}

std::vector<const BarRow*> inWindowOrder(const std::vector<BarId>& bars) {
    std::vector<const BarRow*> rows;
    for (const BarId id : bars)
        rows.push_back(&barRow(id));
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last = std::find_if(first, rows.end(), [&](const BarRow* row) {
            return std::strcmp(row->caption, (*first)->caption) != 0;
        });
        std::stable_sort(first, last,
                         [](const BarRow* a, const BarRow* b) { return a->axis < b->axis; });
        first = last;
    }
    return rows;
}

std::string barSymbol(const BarRow& row) {
    return std::string(row.symbol) + row.subscript;
}

double barValue(BarId id, int p, int leptek) {
    switch (barRow(id).rule) {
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

double barPosition(BarId id, double value, int leptek) {
    switch (barRow(id).rule) {
    case PositionRule::Position:
        return value;
    case PositionRule::WallShift:
        return value / (sim::wallUnit / sim::unitsPerMetreAt(leptek)) + 10;
    case PositionRule::BoxMetres:
        return 200 + value * sim::unitsPerMetreAt(leptek);
    case PositionRule::Velocity:
        return value + 50;
    case PositionRule::Spin:
        return value + 100;
    case PositionRule::Hundredths:
        return value * 100;
    }
    return value;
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
    if (value < lowest)
        nearest.limit = NearestPosition::Limit::BelowMin;
    else if (value > highest)
        nearest.limit = NearestPosition::Limit::AboveMax;
    return nearest;
}

} // namespace session
