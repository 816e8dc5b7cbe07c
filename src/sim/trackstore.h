#pragma once

#include "sim/airlog.h"
#include "sim/ballstate.h"
#include "sim/world.h"

#include <array>

namespace sim {

// One recorded flight. Arrays are indexed by point number 1..2501 (element 0
// is unused), so point 1 is the launch point everywhere in the code.
struct Slot {
    template <typename T> using Points = std::array<T, maxPoints + 1>;

    int stepcount = 0; // how many points are recorded (0..2501)
    int wallsplit = 1; // first point beyond the last crossing of the wall's depth
    Points<double> trackx{}, tracky{}, trackz{}; // recorded positions, box units
    Points<int> screenx{}, screeny{};            // their projections, pixels
    // What the ball did at each recorded point, for the trajectory export.
    Points<double> time{};                    // s since the launch
    Points<double> velx{}, vely{}, velz{};    // m/s
    Points<double> spinx{}, spiny{}, spinz{}; // 1/s
};

// Ten slots of flights; slots 1..track are drawn. Element 0 is unused.
// About 2.5 MB: own it through a unique_ptr, never on the stack.
struct TrackStore {
    std::array<Slot, slotCount + 1> slots{};
    int track = 1; // the current slot, 1..10
    // The air each slot's flight flew in (the flight session notes it), for
    // the plots of its drag and lift coefficients.
    std::array<AirLog, slotCount + 1> airs{};

    Slot& current() { return slots[track]; }
    const Slot& current() const { return slots[track]; }
};

} // namespace sim
