#include "frame/comparisons.h"

#include "view/comparisoncurves.h"

namespace frame {

void drawComparisons(const Comparisons& comparisons, const view::ViewState& view,
                     view::Canvas& canvas) {
    if (comparisons.withoutSpin)
        view::comparisonrajzolas(canvas, view, *comparisons.withoutSpin, view::withoutSpinColour);
    if (comparisons.withoutMedium)
        view::comparisonrajzolas(canvas, view, *comparisons.withoutMedium,
                                 view::withoutMediumColour);
}

} // namespace frame
