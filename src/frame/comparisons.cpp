#include "frame/comparisons.h"

#include "view/comparisoncurves.h"
#include "view/measuredcrosses.h"

namespace frame {

void drawComparisons(const Comparisons& comparisons, const view::ViewState& view,
                     view::Canvas& canvas, const view::CurveLook& look) {
    if (comparisons.withoutSpin)
        view::comparisonrajzolas(canvas, view, *comparisons.withoutSpin, view::withoutSpinColour,
                                 look.width, look.antialiased);
    if (comparisons.withoutMedium)
        view::comparisonrajzolas(canvas, view, *comparisons.withoutMedium,
                                 view::withoutMediumColour, look.width, look.antialiased);
    if (comparisons.realBall)
        view::comparisonrajzolas(canvas, view, *comparisons.realBall, view::realBallColour,
                                 look.width, look.antialiased);
    if (comparisons.measured) view::measuredrajzolas(canvas, view, *comparisons.measured);
}

} // namespace frame
