// The comparison flights ("Pörgés nélkül", "Légüres térben") and the dockable
// plots panel "Grafikonok" with its picture export.
#include "panel/tform1.h"

#include "filereports/filereports.h"
#include "panel/eventwatcher.h"
#include "panel/measuredinpicture.h"
#include "panel/picturepresenter.h"
#include "panel/screenpacer.h"
#include "panel/translatedtexts.h"
#include "view/measuredcrosses.h"

#include "plots/plotexport.h"
#include "plots/plotswidget.h"
#include "sim/flight.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace panel {

namespace {

// Remembered between runs.
const QString withoutSpinKey = QStringLiteral("abrazolas/porgesnelkul");
const QString withoutMediumKey = QStringLiteral("abrazolas/legurester");
const QString plotsOpenKey = QStringLiteral("grafikonok/nyitva");

} // namespace

void TForm1::createPlots() {
    abrazolasmodMenu->addSeparator();
    porgesnelkul =
        addItem(abrazolasmodMenu, QT_TR_NOOP("Pörgés nélkül"), &TForm1::porgesnelkulClick);
    legurester = addItem(abrazolasmodMenu, QT_TR_NOOP("Légüres térben"), &TForm1::leguresterClick);
    abrazolasmodMenu->addSeparator();
    grafikonok = addItem(abrazolasmodMenu, QT_TR_NOOP("Grafikonok"), &TForm1::grafikonokClick);
    grafikonok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // The panel opens and closes with its key also during a flight, when the
    // menu itself is disabled.
    grafikonok->setShortcutContext(Qt::WindowShortcut);
    addAction(grafikonok);

    grafikonmentes = fajlMenu->addAction(QString());
    setTranslated(grafikonmentes, "text", staticMetaObject.className(),
                  QT_TR_NOOP("Grafikonok mentése"));
    connect(grafikonmentes, &QAction::triggered, this, [this] { grafikonmentesClick(); });

    plotsDock = new QDockWidget(this);
    setTranslated(plotsDock, "windowTitle", staticMetaObject.className(), QT_TR_NOOP("Grafikonok"));
    plotsDock->setObjectName(QStringLiteral("Grafikonok"));
    plotsWidget = new plots::PlotsWidget(plotsDock);
    plotsWidget->setMinimumSize(320, 240);
    plotsWidget->onSaveRequested = [this] { grafikonmentesClick(); };
    plotsDock->setWidget(plotsWidget);
    addDockWidget(Qt::RightDockWidgetArea, plotsDock);
    plotsDock->hide();
    connect(plotsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Hidden with the window (at exit) the panel is not hidden itself and
        // is remembered open.
        grafikonok->setChecked(!plotsDock->isHidden());
        QSettings().setValue(plotsOpenKey, !plotsDock->isHidden());
        if (visible) refreshPlots();
    });
    picture_->pacer().showPlots = [this] { refreshPlots(); };
    // Laid out again whenever the picture area changes size: a docked plots
    // panel takes its room from the picture, not from the window.
    centralWidget()->installEventFilter(
        new EventWatcher(this, {QEvent::Resize}, [this] { FormResize(); }));

    const QSettings settings;
    porgesnelkul->setChecked(settings.value(withoutSpinKey, false).toBool());
    legurester->setChecked(settings.value(withoutMediumKey, false).toBool());
    // Left open last time, the panel opens once the window is up and has its size.
    if (settings.value(plotsOpenKey, false).toBool())
        QTimer::singleShot(0, this, [this] {
            if (!grafikonok->isChecked()) grafikonokClick();
        });
}

QSize TForm1::pictureArea() const {
    // Without a docked panel the picture covers the whole window, menu bar's
    // height included; beside one it fills what the panel leaves.
    if (plotsDock && !plotsDock->isHidden() && !plotsDock->isFloating())
        return centralWidget()->size();
    return size();
}

void TForm1::porgesnelkulClick() {
    porgesnelkul->setChecked(!porgesnelkul->isChecked());
    QSettings().setValue(withoutSpinKey, porgesnelkul->isChecked());
    rajzolasvezerlo();
}

void TForm1::leguresterClick() {
    legurester->setChecked(!legurester->isChecked());
    QSettings().setValue(withoutMediumKey, legurester->isChecked());
    rajzolasvezerlo();
}

void TForm1::grafikonokClick() {
    grafikonok->setChecked(!grafikonok->isChecked());
    plotsDock->setVisible(grafikonok->isChecked());
    // Opened for the first time, the panel takes two fifths of the window's width.
    if (grafikonok->isChecked() && !plotsSized_) {
        plotsSized_ = true;
        resizeDocks({plotsDock}, {width() * 2 / 5}, Qt::Horizontal);
    }
}

void TForm1::updateComparisons() {
    // A frame drawn aside reads the comparison flights: it is taken first.
    picture_->takeFrameDrawnAside();
    session_.updateComparisons(parameters(), porgesnelkul->isChecked(), legurester->isChecked());
    if (measured_) placeMeasured(*measured_, parameters());
}

frame::Comparisons TForm1::comparisons() const {
    const session::ComparisonFlights c =
        session_.comparisons(porgesnelkul->isChecked(), legurester->isChecked());
    frame::Comparisons drawn{c.withoutSpin, c.withoutMedium};
    if (measured_ && measured_->placedValid) {
        drawn.measured = &measured_->placed;
        drawn.measuredStamp = measured_->stamp;
    }
    return drawn;
}

std::vector<plots::PlotCurve> TForm1::plotCurves() const {
    const frame::Comparisons c = comparisons();
    std::vector<plots::PlotCurve> curves =
        plots::plotCurves(session_.tracks(), c.withoutSpin, c.withoutMedium);
    if (c.measured) {
        const view::Color m = view::measuredColour;
        plots::PlotCurve measured;
        measured.flight = measured_->asFlight.get();
        measured.colour = QColor(m.r, m.g, m.b);
        measured.markers = true; // the plots name it "Mért pálya" in their language
        curves.push_back(measured);
    }
    return curves;
}

void TForm1::refreshPlots() {
    picture_->pacer().cancelPlots();
    if (!plotsDock->isVisible()) return;
    plotsWidget->setCurves(plotCurves(), sim::unitspermetre(parameters()));
}

void TForm1::refreshPlotsSoon() {
    if (plotsDock->isVisible()) picture_->pacer().requestPlots();
}

void TForm1::grafikonmentesClick() {
    const QString name = saveFileName();
    if (name.isEmpty()) return;
    // The picture has the panel's size while it is open, a screen's worth otherwise.
    const QSize size = plotsDock->isVisible() ? plotsWidget->size() : QSize(1600, 1000);
    updateComparisons();
    const plots::SaveOutcome outcome =
        plots::savePlots(plotCurves(), sim::unitspermetre(parameters()), size, name);
    using Status = plots::SaveOutcome::Status;
    switch (outcome.status) {
    case Status::Saved:
        break;
    case Status::UnknownFormat:
        showError(plots::unknownFormatMessage());
        break;
    case Status::NotWritten:
        reportFileFailure({filereports::FileAction::Save, QFile::encodeName(name).toStdString(),
                           outcome.file.error, outcome.file.systemCode});
        break;
    }
}

} // namespace panel
