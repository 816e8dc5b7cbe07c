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

std::vector<PlotCurve> plotCurves(const sim::TrackStore& tracks, ComparedFlight withoutSpin,
                                  ComparedFlight withoutMedium, ComparedFlight realBall) {
    const auto colour = [](view::Color c) { return QColor(c.r, c.g, c.b); };
    std::vector<PlotCurve> curves;
    // Named in the legend as the window names them: a kept flight by its
    // number, the current one marked, a comparison by its menu item.
    const auto words = [](const char* text) {
        return QCoreApplication::translate("panel::TForm1", text);
    };
    for (int s = 1; s <= std::min(tracks.track, sim::slotCount); ++s) {
        if (tracks.slots[s].stepcount < 1) continue;
        PlotCurve curve{&tracks.slots[s], slotColour(s), false,
                        s == tracks.track
                            ? QCoreApplication::translate("panel::TForm1", "%1 (most)").arg(s)
                            : QString::number(s)};
        curve.air = &tracks.airs[std::size_t(s)];
        curves.push_back(curve);
    }
    const auto compared = [&](ComparedFlight flight, view::Color c, const char* name) {
        if (!flight.flight) return;
        PlotCurve curve{flight.flight, colour(c), true, words(name)};
        curve.air = flight.air;
        curves.push_back(curve);
    };
    compared(withoutSpin, view::withoutSpinColour,
             QT_TRANSLATE_NOOP("panel::TForm1", "Pörgés nélkül"));
    compared(withoutMedium, view::withoutMediumColour,
             QT_TRANSLATE_NOOP("panel::TForm1", "Légüres térben"));
    compared(realBall, view::realBallColour,
             QT_TRANSLATE_NOOP("panel::TForm1", "valósághű labdával"));
    return curves;
}

} // namespace plots
