#pragma once

#include "sim/trackstore.h"
#include "sim/vec3.h"
#include "view/canvas.h"
#include "view/curves.h"
#include "view/viewstate.h"

#include <vector>

namespace frame {

// The comparison flights to draw in a frame; null when the item is off.
struct Comparisons {
    const sim::Slot* withoutSpin = nullptr;   // "Pörgés nélkül"
    const sim::Slot* withoutMedium = nullptr; // "Légüres térben"
    const sim::Slot* realBall = nullptr;      // "valósághű labdával"
    // A measured flight's points in box units, drawn as crosses; null when none is loaded.
    const std::vector<sim::Vec3>* measured = nullptr;
    int measuredStamp = 0; // changes whenever the points do (for the window's repaints)
};

// Both comparison curves, each in its own colour, dotted, then the measured
// points. The frame draws them over the scene and under the arrows.
void drawComparisons(const Comparisons& comparisons, const view::ViewState& view,
                     view::Canvas& canvas, const view::CurveLook& look = {});

} // namespace frame
