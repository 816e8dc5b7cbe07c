#pragma once

#include "session/bars.h"
#include "sim/parameters.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The six launch bars that a search may move, the bar table's rows that the
// aim may free (session::aimFreeBars), in the table's order: the launch
// velocity triple and the launch spin triple. Everything else of the settings
// (start point, wind, medium, ball, time step, wall, target) stays as the user
// set it.

namespace aim {

// The n-th of those rows.
enum class Bar : int {};
inline constexpr int barCount = 6;
// The first three are the velocity, the last three the spin: the limits on
// the launch speed and spin read them so.
inline constexpr int velocityBarCount = 3;

// Bar positions in the order of `Bar`.
using LaunchBars = std::array<int, barCount>;
// Which bars the search may move, in the order of `Bar`.
using FreeBars = std::array<bool, barCount>;

struct BarRange {
    int min = 0, max = 0;
};
using BarRanges = std::array<BarRange, barCount>;

// The bar's name in the code and on the batch runner's command line ("vx0").
const char* barName(Bar bar);

LaunchBars launchBars(const sim::Parameters& p);
sim::Parameters withLaunchBars(sim::Parameters p, const LaunchBars& bars);

// The bar table's row of a launch bar.
session::BarId barId(Bar bar);

// The position of the bar `id` whose value (in the bar's unit: m/s, 1/s,
// kg/m3 …) lies nearest `value`, within the bar's range in the settings' scene.
int nearestInScene(session::BarId id, double value, const sim::Parameters& p);

// The ranges that the window's bars have in the settings' scene, from the bar
// table (on the pitch the vertical velocity starts at 0 m/s: no kick into the ground).
BarRanges defaultRanges(const sim::Parameters& p);

bool anyFree(const FreeBars& free);
int freeCount(const FreeBars& free);

inline constexpr FreeBars velocityBars = {true, true, true, false, false, false};
inline constexpr FreeBars spinBars = {false, false, false, true, true, true};

// Reads a comma-separated list of "velocity", "spin" and bar names
// ("velocity,spin", "vx0,w0z"). Empty on an unknown name or an empty item.
std::optional<FreeBars> parseFreeBars(std::string_view text);

} // namespace aim
