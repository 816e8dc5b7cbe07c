#include "frame/comparisons.h"

#include "view/comparisoncurves.h"
#include "view/measuredcrosses.h"

namespace frame {

void drawComparisons(const Comparisons& comparisons, const view::ViewState& view,
                     view::Canvas& canvas) {
    if (comparisons.withoutSpin)
        view::comparisonrajzolas(canvas, view, *comparisons.withoutSpin, view::withoutSpinColour);
    if (comparisons.withoutMedium)
        view::comparisonrajzolas(canvas, view, *comparisons.withoutMedium,
                                 view::withoutMediumColour);
    if (comparisons.measured) view::measuredrajzolas(canvas, view, *comparisons.measured);
}

} // namespace frame
