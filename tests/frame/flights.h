#pragma once

#include "sim/trackstore.h"

namespace testsupport {

// A kick along y at x = 200, 1 m above the pitch (z = 204), a point every 10
// box units from fromY to toY; from the pitch centre the wall stands at y = 236.
inline void flight(sim::Slot& slot, double fromY, double toY) {
    slot.stepcount = 0;
    for (double y = fromY; y <= toY; y += 10) {
        ++slot.stepcount;
        slot.trackx[slot.stepcount] = 200;
        slot.tracky[slot.stepcount] = y;
        slot.trackz[slot.stepcount] = 204;
    }
}

} // namespace testsupport
