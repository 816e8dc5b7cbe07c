#pragma once

#include <array>
#include <cstddef>

// The window's scroll bars, one table for everyone who needs to know them: the
// window makes its bars from it, the scene defaults set them from it, the hints
// and typed values go through its position rule, the aim search takes its
// ranges from it, and the batch runner applies settings with it.

namespace session {

// Every bar, by its control's name.
enum class BarId {
    Zbeta, Xalfa, nagyitas, leptek, idolepes, timerido, sorfalszam, sorfaleltolas,
    x0, y0, z0, vx0, vy0, vz0, w0x, w0y, w0z, vszelx, vszely, vszelz,
    kozegsuruseg, labdasuruseg, sugar, kmagnus, x0cel, y0cel, z0cel,
};
inline constexpr int barIdCount = 27;

enum class Scene { Pitch, Space };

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

// A bar's range, position and large step. `keep` marks a bar the scene's
// defaults leave where it is.
struct BarRange {
    int min = 0, max = 0, position = 0, largeChange = 1;
    bool keep = false;
};

struct BarSpec {
    BarId id;
    const char* name;      // the control's object name
    BarRange created;      // when the window is made
    BarRange pitch, space; // the scene's defaults ("Alapértékek visszaállítása")
    PositionRule rule;
    HintForm form;
    // The unit after the number, with its blank (" m/s"); a source text of the
    // translation. Empty for a bare number.
    const char* unit;
};

const BarSpec& barSpec(BarId id);
const std::array<BarSpec, barIdCount>& barTable();
const BarRange& sceneRange(BarId id, Scene scene);

// What a position means: the number its hint shows, in the bar's unit.
// `leptek` is the scale bar's position, read by the rules in metres of the box.
double barValue(BarId id, int position, int leptek);

// The bar positions from `min` to `max` whose value lies nearest `value`
// (the lowest on a tie), and whether `value` lay below or above them all.
struct NearestPosition {
    int position = 0;
    enum class Limit { Inside, BelowMin, AboveMax } limit = Limit::Inside;
};
NearestPosition nearestPosition(BarId id, double value, int min, int max, int leptek);

} // namespace session
