// The comparison flights ("Pörgés nélkül", "Légüres térben"), what the picture
// and the plots are given of them, and the plots panel's place in the window.
#include "panel/tform1.h"

#include "measured/placedflight.h"
#include "panel/eventwatcher.h"
#include "panel/picturepresenter.h"
#include "panel/plotsdock.h"
#include "view/measuredcrosses.h"

#include "sim/flight.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include <utility>

namespace panel {

void TForm1::createPlots() {
    abrazolasmodMenu->addSeparator();
    porgesnelkul = addRememberedOption(abrazolasmodMenu, QT_TR_NOOP("Pörgés nélkül"),
                                       QStringLiteral("abrazolas/porgesnelkul"));
    legurester = addRememberedOption(abrazolasmodMenu, QT_TR_NOOP("Légüres térben"),
                                     QStringLiteral("abrazolas/legurester"));
    valosaghulabdaval = addRememberedOption(abrazolasmodMenu, QT_TR_NOOP("valósághű labdával"),
                                            QStringLiteral("abrazolas/valosaghulabdaval"));
    abrazolasmodMenu->addSeparator();

    PlotsDock::Sources sources;
    sources.curves = [this] { return plotCurves(); };
    sources.unitsPerMetre = [this] { return sim::unitspermetre(parameters()); };
    sources.settleCurves = [this] { updateComparisons(); };
    // Through the seams as they are at the time: tests set them after the window is made.
    sources.saveFileName = [this] { return saveFileName(); };
    sources.showError = [this](const QString& message) { showError(message); };
    sources.reportFileFailure = [this](const filereports::FileFailure& failure) {
        reportFileFailure(failure);
    };
    sources.panelsWidth = [this] {
        const QRect open = uncoveredPicture();
        // The picture's open part beside the plots, with the plots' room given back.
        return width() - open.width() -
               (plotsDock && !plotsDock->isHidden() && !plotsDock->isFloating()
                    ? width() - centralWidget()->width()
                    : 0);
    };
    plotsDock =
        new PlotsDock(this, abrazolasmodMenu, fajlMenu, picture_->pacer(), std::move(sources));
    // Laid out again whenever the picture area changes size: a docked plots
    // panel takes its room from the picture, not from the window.
    centralWidget()->installEventFilter(
        new EventWatcher(this, {QEvent::Resize}, [this] { FormResize(); }));
}

QSize TForm1::pictureArea() const {
    // Without a docked panel the picture covers the whole window, menu bar's
    // height included; beside one it fills what the panel leaves.
    if (plotsDock && !plotsDock->isHidden() && !plotsDock->isFloating())
        return centralWidget()->size();
    return size();
}

void TForm1::updateComparisons() {
    // A frame drawn aside reads the comparison flights: it is taken first.
    picture_->takeFrameDrawnAside();
    session_.updateComparisons(parameters(), porgesnelkul->isChecked(), legurester->isChecked(),
                               valosaghulabdaval->isChecked());
    if (measured_) measured::place(*measured_, parameters());
}

frame::Comparisons TForm1::comparisons() const {
    const session::ComparisonFlights c = session_.comparisons(
        porgesnelkul->isChecked(), legurester->isChecked(), valosaghulabdaval->isChecked());
    frame::Comparisons drawn{c.withoutSpin, c.withoutMedium, c.realBall};
    if (measured_ && measured_->placedValid) {
        drawn.measured = &measured_->placed;
        drawn.measuredStamp = measured_->stamp;
    }
    return drawn;
}

std::vector<plots::PlotCurve> TForm1::plotCurves() const {
    const frame::Comparisons c = comparisons();
    const session::ComparisonFlights flown = session_.comparisons(
        porgesnelkul->isChecked(), legurester->isChecked(), valosaghulabdaval->isChecked());
    std::vector<plots::PlotCurve> curves = plots::plotCurves(
        session_.tracks(), {flown.withoutSpin, flown.withoutSpinAir},
        {flown.withoutMedium, flown.withoutMediumAir}, {flown.realBall, flown.realBallAir});
    if (c.measured) {
        const view::Color m = view::measuredColour;
        plots::PlotCurve measured;
        measured.flight = measured_->asFlight.get();
        measured.colour = QColor(m.r, m.g, m.b);
        measured.markers = true; // the plots name it "Mért pálya" in their language
        curves.push_back(measured);
    }
    // "Vastag vonalak" thickens the plots' lines as it does the picture's.
    if (vastagvonalak && vastagvonalak->isChecked())
        for (plots::PlotCurve& curve : curves)
            curve.width = 3;
    return curves;
}

} // namespace panel
