#pragma once

#include "sim/parameters.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The window's scroll bars, one table for everyone who needs to know them. A
// row is the one declaration of a bar: its name, the field of sim::Parameters
// it sets, its entry in a settings record, its caption and unit, what its
// positions mean, its ranges per scene, its group, what a move of it does,
// whether the aim and the fit may move it, and whether the pitch holds it.
// The window makes and binds its bars from it, the settings model reads and
// writes records and builds the parameters with it, the runner names the free
// bars and the map's quantities with it.

namespace session {

// Every bar, by its control's name.
enum class BarId {
    Zbeta,
    Xalfa,
    nagyitas,
    leptek,
    idolepes,
    timerido,
    sorfalszam,
    sorfaleltolas,
    x0,
    y0,
    z0,
    vx0,
    vy0,
    vz0,
    w0x,
    w0y,
    w0z,
    vszelx,
    vszely,
    vszelz,
    kozegsuruseg,
    labdasuruseg,
    sugar,
    kmagnus,
    x0cel,
    y0cel,
    z0cel,
};
inline constexpr int barIdCount = 27;

using Scene = sim::Scene;

// What a position means.
enum class PositionRule {
    Position,   // the position itself
    WallShift,  // (p - 10) wall units of 1.2 box units (0.3 m in a 100 m box) from the middle
    BoxMetres,  // (p - 200) / (400 / leptek) m from the box centre at the current scale
    Velocity,   // p - 50 m/s
    Spin,       // p - 100 1/s
    Hundredths, // p / 100
};

enum class HintForm { Integer, Decimal };

// Where a bar sits: the launch (point, velocity, spin), the air the ball flies
// in (wind, medium), the ball, the target, the wall, the run (step, tick) or
// the view (rotation, tilt, distance, scale). The side panels show a group's
// bars together, in the table's order.
enum class BarGroup { Launch, World, Ball, Target, Wall, Run, View };

// The window's axis a bar's component lies along (the window's X is the box's
// y), which colours its row in the side panel; None for a bar of one number.
enum class WindowAxis { None, X, Y, Z };

// What a move of the bar does to the run and the picture (beside its value
// shown anew).
enum class BarEffect {
    Redraw,     // the picture drawn anew
    NextStep,   // nothing at once: the next step reads it
    TickPeriod, // the tick's period follows at once, also during a flight
    Rescale,    // the kept flights forgotten, every box-metre value shown anew, the launch loaded
    MovesLaunchPoint, // the kept flights forgotten and the launch loaded
    Reload,           // the launch loaded, unless a flight is flying (it waits for the next launch)
};

// How the bar's entry of a settings record is applied.
enum class RecordRule {
    None,          // not in the record
    Set,           // the position, clamped into the bar's range
    WallCount,     // not above 0: no wall; else the wall stands with that many players
    SetIfPositive, // not above 0 leaves the bar where it is
    Target,        // not above 0 (or on the pitch): no target; the last entry decides the mark
};

// A bar's range, position and large step. `keep` marks a bar the scene's
// defaults leave where it is.
struct BarRange {
    int min = 0, max = 0, position = 0, largeChange = 1;
    bool keep = false;
    bool operator==(const BarRange&) const = default;
};

struct BarRow {
    BarId id;
    const char* name;      // the control's object name
    BarRange created;      // when the window is made
    BarRange pitch, space; // the scene's defaults ("Alapértékek visszaállítása")
    PositionRule rule;
    HintForm form;
    // The unit after the number, with its blank (" m/s"); a source text of the
    // translation. Empty for a bare number.
    const char* unit;
    // What the bar sets in the physics and the drawing.
    int sim::Parameters::*field;
    // Its entry in a settings record (2 to 25; 0 for none) and how it is applied.
    int recordEntry;
    RecordRule record;
    BarGroup group;
    BarEffect effect;
    // The aim's search and the fit may move it.
    bool aimMayFree;
    bool fitMayFree;
    // What the bar sets, in words (a source text of the translation): the
    // title its panel shows over it, shared by the rows of a triple. A line
    // break in it is a line break of the title.
    const char* caption;
    // The short name on the left of its row (empty for none): a symbol and
    // its subscript ("ω", "x"), in the colour of its window axis.
    const char* symbol = "";
    const char* subscript = "";
    WindowAxis axis = WindowAxis::None;
    // The pitch holds it where the pitch's defaults put it: the ball lies on
    // the ground and the wind has no vertical part. Its bar is greyed out
    // there, and the window's outcome map does not run over it.
    bool heldOnPitch = false;
};

const BarRow& barRow(BarId id);
const std::array<BarRow, barIdCount>& barTable();
const BarRange& sceneRange(BarId id, Scene scene);
// The bar whose name is `name` ("vx0"), if any.
const BarRow* barNamed(const char* name);
// The bar behind entry `entry` (2 to 25) of a settings record, if any.
const BarRow* barOfRecordEntry(int entry);

// The bars that the aim's search may free, and those the fit may, in the
// table's order.
const std::vector<BarId>& aimFreeBars();
const std::vector<BarId>& fitFreeBars();
// Their names with one blank between ("vx0 vy0 vz0").
std::string barNames(const std::vector<BarId>& bars);
// The bars of `group`, in the table's order.
std::vector<BarId> barsInGroup(BarGroup group);
// `bars` as the window shows them: the rows of a triple (one caption) in the
// order of their window axes, X, Y, Z.
std::vector<const BarRow*> inWindowOrder(const std::vector<BarId>& bars);
// The row's symbol with its subscript ("Vox", "ωx"), as the window shows it.
std::string barSymbol(const BarRow& row);

// What a position means: the number its hint shows, in the bar's unit.
// `leptek` is the scale bar's position, read by the rules in metres of the box.
double barValue(BarId id, int position, int leptek);
// Its inverse: the position, not rounded, whose value is `value`.
double barPosition(BarId id, double value, int leptek);

// The bar positions from `min` to `max` whose value lies nearest `value`
// (the lowest on a tie), and whether `value` lay below or above them all.
struct NearestPosition {
    int position = 0;
    enum class Limit { Inside, BelowMin, AboveMax } limit = Limit::Inside;
};
NearestPosition nearestPosition(BarId id, double value, int min, int max, int leptek);

} // namespace session
