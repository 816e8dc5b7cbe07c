#include "plots/plotcurve.h"

#include "sim/world.h"
#include "view/comparisoncurves.h"

#include <algorithm>

#include <array>

namespace plots {

QColor slotColour(int s) {
    static constexpr std::array<QRgb, sim::slotCount> palette = {
        qRgb(31, 119, 180),  qRgb(214, 39, 40),   qRgb(44, 160, 44), qRgb(148, 103, 189),
        qRgb(140, 86, 75),   qRgb(227, 119, 194), qRgb(0, 0, 0),     qRgb(188, 189, 34),
        qRgb(127, 127, 127), qRgb(0, 0, 128)};
    return QColor::fromRgb(palette[std::size_t((s - 1 + sim::slotCount) % sim::slotCount)]);
}

std::vector<PlotCurve> plotCurves(const sim::TrackStore& tracks, const sim::Slot* withoutSpin,
                                  const sim::Slot* withoutMedium) {
    const auto colour = [](view::Color c) { return QColor(c.r, c.g, c.b); };
    std::vector<PlotCurve> curves;
    for (int s = 1; s <= std::min(tracks.track, sim::slotCount); ++s)
        if (tracks.slots[s].stepcount >= 1) curves.push_back({&tracks.slots[s], slotColour(s), false});
    if (withoutSpin) curves.push_back({withoutSpin, colour(view::withoutSpinColour), true});
    if (withoutMedium) curves.push_back({withoutMedium, colour(view::withoutMediumColour), true});
    return curves;
}

} // namespace plots
