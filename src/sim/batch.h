#pragma once

#include "sim/flight.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

#include <cstddef>
#include <functional>
#include <span>

// Many flights of one scene at once. Each flight has its own launch point,
// launch velocity and spin (and its own medium density and Magnus factor, as a
// fit finds them); everything else (the scene, the wind, the ball, the step,
// the wall's bars, the target) is the scene's. The flights are flown side by
// side, several in one vector register, each ending on its own; a lane whose
// flight has ended takes the next one. Every flight gives the very points and
// ending that flyWholeFlight gives it, bit for bit.

namespace sim {

// One flight of a batch.
struct BatchLaunch {
    int x0 = 200, y0 = 200, z0 = 200; // launch point, the bars' positions (box units)
    ContinuousLaunch launch;
};

// The flight the bars of `p` set.
BatchLaunch batchLaunch(const Parameters& p);

// How one flight of a batch ended.
struct BatchEnding {
    FlightOutcome outcome; // for a flight the watch ended: no end, and its points so far
    bool watchEnded = false;
    Vec3 last;       // the last recorded point, box units
    double time = 0; // its time since the launch, s
};

// Where flight i's points go, as flyWholeFlight writes them; nullptr keeps only
// its ending. Called once per flight, on the thread that flies it.
using BatchTracks = std::function<Slot*(std::size_t flight)>;

// Hears flight i's points as they are recorded (k from 1, the launch point
// first): where the ball is, box units, and the time since the launch. On the
// thread that flies it. Returning false ends the flight at that point: the
// watch has heard all it needs of it, and its ending says `watchEnded`.
using BatchPoints = std::function<bool(std::size_t flight, int k, const Vec3& at, double time)>;

// What a batch does besides finding the endings.
struct BatchWatch {
    BatchTracks tracks; // may be empty
    BatchPoints points; // may be empty
    // A flight that has recorded this many points stops there, as a full slot
    // stops flyWholeFlight. Above maxPoints (a flight at a finer step than the
    // settings' may fly as long) there must be no tracks.
    int pointLimit = maxPoints;
};

// Flies every launch on the calling thread; endings[i] is launches[i]'s.
// `endings` must be as long as `launches`. Allocates nothing.
void flyBatch(const Parameters& scene, std::span<const BatchLaunch> launches,
              std::span<BatchEnding> endings, const BatchTracks& tracks = {});
void flyBatch(const Parameters& scene, std::span<const BatchLaunch> launches,
              std::span<BatchEnding> endings, const BatchWatch& watch);

// The same on `threads` worker threads (0: every core), a share of flights at
// a time. Stops handing out shares once `cancelled` says so (it may be empty);
// `flown`, if given, hears after each share how many flights that share held
// (from any worker thread). Returns false when cancelled: the endings of the
// flights not flown are then left as they were.
bool flyBatchOnWorkers(const Parameters& scene, std::span<const BatchLaunch> launches,
                       std::span<BatchEnding> endings, unsigned threads,
                       const std::function<bool()>& cancelled = {},
                       const std::function<void(std::size_t flights)>& flown = {});

} // namespace sim
