#pragma once

#include "session/bars.h"
#include "sim/batch.h"
#include "sim/parameters.h"
#include "sim/windowaxes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The outcome map: every kick of a grid over two launch quantities, each cell
// classified by how its flight ends. Every other setting stays as given.

namespace map {

// The launch quantities a map can run over are the bar table's launch rows
// (session::BarGroup::Launch: the launch point, velocity and spin). A map's
// axis names its quantity by the row's bar, and the row gives the rest: its
// name ("vy0", as the runner's --free takes it), unit, range, the value of a
// position, and what a value sets in the launch: the velocity's or the spin's
// component along the row's window axis (any value, m/s or 1/s), or the launch
// point's (metres from the box centre, as the bars' hints show it, flown from
// the nearest whole box unit).

// Those rows, in the table's order.
const std::vector<session::BarId>& mapBars();
// The launch row whose bar is named `name`, if any.
std::optional<session::BarId> mapBarNamed(std::string_view name);
// The row's unit without its blank: "m/s", "1/s" or "m".
const char* quantityUnit(session::BarId bar);
// The values the row's bar reaches in the scene of `p`.
struct Range {
    double low = 0, high = 0;
};
Range quantityRange(const sim::Parameters& p, session::BarId bar);

// One axis of the map: from `low` to `high`, both ends included.
struct Axis {
    session::BarId bar = session::BarId::vy0;
    double low = 0, high = 0;
};

inline constexpr int defaultSide = 200;
inline constexpr int maximumSide = 1000;

struct MapRequest {
    Axis across; // along a row: the columns
    Axis down;   // along a column: the rows
    int columns = defaultSide, rows = defaultSide;
};

// What is wrong with a request in the scene of `p`, in the runner's English;
// empty when nothing is.
std::string checkRequest(const sim::Parameters& p, const MapRequest& request);

// How a cell's kick ends. On the pitch: goal, wide, over, the wall, at rest or
// out; in the box: the target hit, at rest, or the face it left by, named by
// the window's axes (its X runs along the box's y).
enum class Ending : std::uint8_t {
    None, // no verdict: the acceleration limit or the point limit
    Goal,
    Wide,
    Over,
    Wall,
    AtRest,
    Out,
    Hit,
    FaceXLow, // the face the window calls X = its lowest
    FaceXHigh,
    FaceYLow,
    FaceYHigh,
    Floor, // Z lowest
    Top,   // Z highest
};
inline constexpr int endingCount = 14;

// "goal", "wide", "over", "wall", "at rest", "out", "hit", "X-", "X+", "Y-",
// "Y+", "floor", "top", "none".
const char* endingEnglish(Ending ending);

struct Cell {
    Ending ending = Ending::None;
    bool flown = false;
    sim::WindowVector end; // the last recorded point, metres from the box centre
    double time = 0;       // the flight's time, s
};

// A cell's value on an axis of `count` cells.
double axisValue(const Axis& axis, int index, int count);
// The value its flight is launched with: the same, except that a launch point
// is put on the nearest whole box unit of the scene of `p`, as its bar holds it.
double launchedValue(const sim::Parameters& p, const Axis& axis, int index, int count);

// The flight of cell (column, row): the launch of `p` with the two quantities
// set to their launched values.
sim::BatchLaunch cellLaunch(const sim::Parameters& p, const MapRequest& request, int column,
                            int row);

// How a flight of `p` with this ending came out.
Ending endingOf(const sim::Parameters& p, const sim::BatchEnding& flight);

// What the computation tells and asks while it runs (from its worker threads).
struct MapControl {
    unsigned threads = 0;                                // 0: every core
    std::function<bool()> cancelled;                     // may be empty
    std::function<void(long done, long total)> progress; // may be empty
    // After each pass, coarse to fine: the map so far (cells not flown yet are
    // not `flown`). On the calling thread.
    std::function<void(const std::vector<Cell>&)> pass;
};

// The whole map, rows after one another (cell (column, row) at
// row * columns + column). Fills coarse to fine: every 8th cell of every 8th
// row first, then every 4th, 2nd and every cell. Returns nothing when cancelled.
std::optional<std::vector<Cell>> computeMap(const sim::Parameters& p, const MapRequest& request,
                                            const MapControl& control = {});

// The map as CSV: a header, then one row per cell (the two values, the
// ending, the end point X, Y, Z in metres in the window's axes, the flight's time).
std::string mapCsv(const sim::Parameters& p, const MapRequest& request,
                   const std::vector<Cell>& cells);

} // namespace map
