#pragma once

#include "aim/bars.h"
#include "aim/control.h"
#include "aim/goal.h"
#include "sim/parameters.h"
#include "sim/rk4.h"
#include "sim/vec3.h"

#include <optional>
#include <vector>

namespace aim {

// What a player's foot can give the ball. The defaults come from measured
// professional free kicks: curling ones average about 24 m/s and about
// 100 1/s of spin, and the fastest free kicks reach about 35 m/s.
struct Limits {
    double speed = 35; // m/s, the launch speed at most
    double spin = 100; // 1/s, the launch spin's magnitude at most
};
inline constexpr Limits humanLimits{};

// Whether the launch of `bars` keeps within `limits`.
bool withinLimits(const LaunchBars& bars, const Limits& limits);

// How the answers that succeed are ranked.
enum class Ranking {
    // "Leggyorsabb lövés": the shortest time to the goal line (or the hit),
    // then the lowest apex: what leaves a goalkeeper the least time. The
    // default for a corner of the goal.
    Quickest,
    // "Legkisebb változtatás": the fewest bars moved from the current
    // settings, then the smallest move, then the shortest flight.
    Change,
};

struct SearchInput {
    sim::Parameters start; // the current settings; the search moves only the free bars
    Goal goal;
    FreeBars free{};
    BarRanges ranges{}; // the free bars stay inside these (the window's ranges)
    // Launches outside these are never flown; none means any launch the bars allow.
    std::optional<Limits> limits = humanLimits;
    Ranking ranking = Ranking::Change;
};

// Why a search would not start.
enum class InputError {
    None,
    NoFreeBar,            // no bar may move
    OutsideMouth,         // the aim point is not in the goal's mouth
    MouthInSpace,         // a goal-mouth aim, but the settings are in the space box
    TargetOnPitch,        // the target, but the settings are on the pitch
    NoTarget,             // the target, but "Célpont" is off
    BadTolerance,         // a goal-mouth aim with a tolerance that is not above 0
    NoLaunchWithinLimits, // the limits leave no launch that the free bars can reach
};
InputError checkInput(const SearchInput& input);

// One launch that the search offers. Its flight at the settings' step, and
// the same launch at the fine step (fineflight.h): it succeeds only when both do.
struct Solution {
    LaunchBars bars{}; // all six launch bars' positions
    bool success = false;
    double miss = 0;                   // m, see Judgement
    MissReason why = MissReason::None; // at the settings' step
    double speed = 0;                  // launch speed, m/s
    sim::Vec3 velocity;                // launch velocity, m/s
    sim::Vec3 spin;                    // launch spin, 1/s
    double flightTime = 0;             // s from the launch to the last point
    sim::FlightEnd end = sim::FlightEnd::None;
    bool pointLimit = false; // the flight filled its 2501 points
    sim::Vec3 endPoint;      // the last point, box units
    double highest = 0;      // m, see highestPoint
    int bounces = 0;         // see groundTouches
    int changed = 0;         // bars moved from the current settings
    double change = 0;       // how far they moved: the sum of each move over its bar's range
    // The same launch at the fine step.
    struct Fine {
        bool success = false;
        double miss = 0; // m
        MissReason why = MissReason::None;
        double flightTime = 0; // s
        double highest = 0;    // m
        int bounces = 0;
        sim::FlightEnd end = sim::FlightEnd::None;
        bool pointLimit = false;
    } fine;
};

inline constexpr int maxSolutions = 5;

// A varied answer differs from every answer before it by at least 2 m/s in
// launch speed or 10 1/s in the spin's magnitude; closer ones are near-copies.
inline constexpr double variedSpeed = 2; // m/s
inline constexpr double variedSpin = 10; // 1/s
bool nearCopy(const LaunchBars& a, const LaunchBars& b);

struct SearchResult {
    // Best first: up to five varied launches that succeed, or, when none
    // does, the one nearest miss. Empty only when the search was cancelled
    // or refused.
    std::vector<Solution> solutions;
    bool cancelled = false;
    // Launches judged at the settings' step (one that a pattern search meets
    // again counts again, though its flight is not flown twice).
    long flights = 0;
    long fineFlights = 0; // of them, judged at the fine step too
    // The current settings' launch lies outside the limits; the search looked inside them.
    bool startOutsideLimits = false;

    bool found() const { return !solutions.empty() && solutions.front().success; }
};

// Searches the free bars' positions for launches that reach the goal.
// Deterministic: the same input gives the same result whatever `threads` is
// (0 means every core). Returns early, with `cancelled` set, once `control`
// is cancelled. The input must pass checkInput.
SearchResult findLaunch(const SearchInput& input, SearchControl& control, unsigned threads = 0);

// The order of the solutions: successes first, by `ranking` (for the quickest
// shot the fine step's flight time and apex count). Misses follow, the
// nearest first by the larger of their two misses. What is still equal is
// ordered by the bars' positions, so the order is total and the same on any
// thread.
bool rankedBefore(const Solution& a, const Solution& b, Ranking ranking);

// Picks the answers from `solutions`: the best first, then, in rank order, up
// to five successes that are no near-copy of one picked before; when the best
// is a miss, only it.
std::vector<Solution> pickVaried(std::vector<Solution> solutions, Ranking ranking);

// The solution that flying `bars` from `start` gives.
Solution solutionFor(const SearchInput& input, const LaunchBars& bars);

} // namespace aim
