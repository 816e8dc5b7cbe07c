#pragma once

#include "sim/parameters.h"

#include <vector>

namespace sim {

// The air a recorded flight flew in, for the coefficients along it: the
// settings of its steps, a span from the point each change of them started at
// (only a change that changes a coefficient, sim::sameAir, starts one). Point
// k's air is that of the last span starting at or before it; a flight whose
// settings never changed has one span, from point 1.
struct AirSpan {
    int from = 1;
    Parameters settings;

    bool operator==(const AirSpan&) const = default;
};
using AirLog = std::vector<AirSpan>;

// The step from point k (1..) flies in `p`. Spans from k on are gone (they
// were an earlier flight's of the slot, or this step's taken again); a new one
// starts at k unless the air up to k is the same.
void noteAir(AirLog& log, int k, const Parameters& p);

// Point k's settings; null when the log starts after k or is empty.
const Parameters* airAt(const AirLog& log, int k);

} // namespace sim
