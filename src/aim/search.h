#pragma once

#include "aim/bars.h"
#include "aim/control.h"
#include "aim/goal.h"
#include "sim/parameters.h"
#include "sim/rk4.h"
#include "sim/vec3.h"

#include <vector>

namespace aim {

struct SearchInput {
    sim::Parameters start; // the current settings; the search moves only the free bars
    Goal goal;
    FreeBars free{};
    BarRanges ranges{}; // the free bars stay inside these (the window's ranges)
};

// Why a search would not start.
enum class InputError {
    None,
    NoFreeBar,     // no bar may move
    OutsideMouth,  // the aim point is not in the goal's mouth
    MouthInSpace,  // a goal-mouth aim, but the settings are in the space box
    TargetOnPitch, // the target, but the settings are on the pitch
    NoTarget,      // the target, but "Célpont" is off
};
InputError checkInput(const SearchInput& input);

// One launch that the search offers.
struct Solution {
    LaunchBars bars{}; // all six launch bars' positions
    bool success = false;
    double miss = 0;       // m, see Judgement
    double speed = 0;      // launch speed, m/s
    sim::Vec3 velocity;    // launch velocity, m/s
    sim::Vec3 spin;        // launch spin, 1/s
    double flightTime = 0; // s from the launch to the last point
    sim::FlightEnd end = sim::FlightEnd::None;
    bool pointLimit = false; // the flight filled its 2501 points
    sim::Vec3 endPoint;      // the last point, box units
    int changed = 0;         // bars moved from the current settings
};

inline constexpr int maxSolutions = 5;

struct SearchResult {
    // Best first: up to five launches that succeed, or, when none does, the
    // one nearest miss. Empty only when the search was cancelled or refused.
    std::vector<Solution> solutions;
    bool cancelled = false;
    long flights = 0; // flights flown

    bool found() const { return !solutions.empty() && solutions.front().success; }
};

// Searches the free bars' positions for launches that reach the goal.
// Deterministic: the same input gives the same result whatever `threads` is
// (0 means every core). Returns early, with `cancelled` set, once `control`
// is cancelled. The input must pass checkInput.
SearchResult findLaunch(const SearchInput& input, SearchControl& control, unsigned threads = 0);

// The order of the solutions: successes first, then the smaller miss (to the
// centimetre), then the fewer bars moved from `start`, then the lower launch
// speed; equal launches are ordered by their positions, so the order is total.
bool rankedBefore(const Solution& a, const Solution& b);

// The solution that flying `bars` from `start` gives.
Solution solutionFor(const SearchInput& input, const LaunchBars& bars);

} // namespace aim
