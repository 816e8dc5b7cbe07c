#include "view/comparisoncurves.h"

#include "view/spacelines.h"

#include <algorithm>

namespace view {

void comparisonrajzolas(Canvas& canvas, const ViewState& view, const sim::Slot& flight,
                        Color colour) {
    const int count = std::min(flight.stepcount, sim::maxPoints);
    if (count < 1) return;
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psDot);
    canvas.setPenColor(colour);
    SpacePath path(canvas, view);
    for (int k = 1; k <= count; ++k) {
        const Vertex v = vertex(view, flight.trackx[k] - sim::center,
                                flight.tracky[k] - sim::center, sim::center - flight.trackz[k]);
        if (k == 1)
            path.moveTo(v);
        else
            path.lineTo(v);
    }
}

} // namespace view
