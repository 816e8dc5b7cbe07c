#include "plots/plotcurve.h"

#include "view/colors.h"

#include "sim/world.h"

#include <array>

namespace plots {

QColor slotColour(int s) {
    const view::Color c = view::slotColor(s);
    return QColor(c.r, c.g, c.b);
}

} // namespace plots
