#include "view/comparisoncurves.h"

#include "view/spacelines.h"

#include <algorithm>

namespace view {

void comparisonrajzolas(Canvas& canvas, const ViewState& view, const sim::Slot& flight,
                        Color colour, int width, bool antialiased) {
    const int count = std::min(flight.stepcount, sim::maxPoints);
    if (count < 1) return;
    canvas.setPenWidth(width);
    canvas.setPenStyle(PenStyle::psDot);
    canvas.setPenColor(colour);
    if (antialiased) canvas.setAntialiased(true);
    {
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
    if (antialiased) canvas.setAntialiased(false);
}

} // namespace view
