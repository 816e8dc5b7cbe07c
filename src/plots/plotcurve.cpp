#include "plots/plotcurve.h"

#include "sim/world.h"

#include <array>

namespace plots {

QColor slotColour(int s) {
    static constexpr std::array<QRgb, sim::slotCount> palette = {
        qRgb(31, 119, 180),  qRgb(214, 39, 40),   qRgb(44, 160, 44), qRgb(148, 103, 189),
        qRgb(140, 86, 75),   qRgb(227, 119, 194), qRgb(0, 0, 0),     qRgb(188, 189, 34),
        qRgb(127, 127, 127), qRgb(0, 0, 128)};
    return QColor::fromRgb(palette[std::size_t((s - 1 + sim::slotCount) % sim::slotCount)]);
}

} // namespace plots
