#pragma once

#include "sim/trackstore.h"
#include "view/canvas.h"
#include "view/curves.h"
#include "view/viewstate.h"

namespace frame {

// The comparison flights to draw in a frame; null when the item is off.
struct Comparisons {
    const sim::Slot* withoutSpin = nullptr;   // "Pörgés nélkül"
    const sim::Slot* withoutMedium = nullptr; // "Légüres térben"
};

// Both comparison curves, each in its own colour, dotted. The frame draws them
// over the scene and under the arrows.
void drawComparisons(const Comparisons& comparisons, const view::ViewState& view,
                     view::Canvas& canvas, const view::CurveLook& look = {});

} // namespace frame
