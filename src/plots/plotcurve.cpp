#include "plots/plotcurve.h"

#include "view/colors.h"

#include "sim/world.h"
#include "view/comparisoncurves.h"

#include <QCoreApplication>

#include <algorithm>

#include <array>

namespace plots {

QColor slotColour(int s) {
    const view::Color c = view::slotColor(s);
    return QColor(c.r, c.g, c.b);
}

std::vector<PlotCurve> plotCurves(const sim::TrackStore& tracks, const sim::Slot* withoutSpin,
                                  const sim::Slot* withoutMedium, const sim::Slot* realBall) {
    const auto colour = [](view::Color c) { return QColor(c.r, c.g, c.b); };
    std::vector<PlotCurve> curves;
    // Named in the legend as the window names them: a kept flight by its
    // number, the current one marked, a comparison by its menu item.
    const auto words = [](const char* text) {
        return QCoreApplication::translate("panel::TForm1", text);
    };
    for (int s = 1; s <= std::min(tracks.track, sim::slotCount); ++s)
        if (tracks.slots[s].stepcount >= 1)
            curves.push_back({&tracks.slots[s], slotColour(s), false,
                              s == tracks.track
                                  ? QCoreApplication::translate("panel::TForm1", "%1 (most)").arg(s)
                                  : QString::number(s)});
    if (withoutSpin)
        curves.push_back({withoutSpin, colour(view::withoutSpinColour), true,
                          words(QT_TRANSLATE_NOOP("panel::TForm1", "Pörgés nélkül"))});
    if (withoutMedium)
        curves.push_back({withoutMedium, colour(view::withoutMediumColour), true,
                          words(QT_TRANSLATE_NOOP("panel::TForm1", "Légüres térben"))});
    if (realBall)
        curves.push_back({realBall, colour(view::realBallColour), true,
                          words(QT_TRANSLATE_NOOP("panel::TForm1", "valósághű labdával"))});
    return curves;
}

} // namespace plots
