#pragma once

#include "measured/flight.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

#include <memory>
#include <vector>

namespace measured {

// A measured flight shown beside the model: the table's points as
// displacements from its first row, where they stand in the box for the
// current launch point and scale, and the same points as a flight for the
// plots (thinned to a slot's size, speeds from neighbouring points).
struct PlacedFlight {
    Displacements flight;
    std::vector<sim::Vec3> placed;
    std::unique_ptr<sim::Slot> asFlight = std::make_unique<sim::Slot>();
    sim::Parameters placedFor; // the settings `placed` and `asFlight` were made for
    sim::Vec3 placedOrigin;    // and the first row's offset from the launch point
    bool placedValid = false;
    int stamp = 0; // raised at every new placement
};

// Makes `placed` and `asFlight` for `p`, unless they are already made for it.
void place(PlacedFlight& m, const sim::Parameters& p);

} // namespace measured
