#include "panel/plotsdock.h"

#include "panel/eventwatcher.h"
#include "panel/screenpacer.h"
#include "panel/translatedtexts.h"

#include "filereports/filereports.h"
#include "plots/plotexport.h"
#include "plots/plotswidget.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace panel {

namespace {

// Remembered between runs.
const QString plotsOpenKey = QStringLiteral("grafikonok/nyitva");
const QString plotsWidthKey = QStringLiteral("grafikonok/szelesseg");

} // namespace

PlotsDock::PlotsDock(QMainWindow* window, QMenu* displayMenu, QMenu* fileMenu, ScreenPacer& pacer,
                     Sources sources)
    : QDockWidget(window), window_(*window), pacer_(pacer), sources_(std::move(sources)) {
    const char* context = staticMetaObject.className();
    grafikonok = new QAction(displayMenu);
    setTranslated(grafikonok, "text", context, QT_TR_NOOP("Grafikonok"));
    displayMenu->addAction(grafikonok);
    // Qt flips a checkable item's mark before it reports the click; the
    // handler decides the mark itself, so the flip is taken back first.
    grafikonok->setCheckable(true);
    connect(grafikonok, &QAction::triggered, this, [this] {
        grafikonok->setChecked(!grafikonok->isChecked());
        grafikonokClick();
    });
    grafikonok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // The panel opens and closes with its key also during a flight, when the
    // menu itself is disabled.
    grafikonok->setShortcutContext(Qt::WindowShortcut);
    window->addAction(grafikonok);

    grafikonmentes = fileMenu->addAction(QString());
    setTranslated(grafikonmentes, "text", context, QT_TR_NOOP("Grafikonok mentése"));
    connect(grafikonmentes, &QAction::triggered, this, [this] { grafikonmentesClick(); });

    setTranslated(this, "windowTitle", context, QT_TR_NOOP("Grafikonok"));
    setObjectName(QStringLiteral("Grafikonok"));
    // The plots fill the panel, each at least `plotHeight` high: in a lower
    // panel they scroll rather than cut their axis titles short.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setMinimumSize(besideWidth - 10, 200);
    // The plots as wide as the panel, and as high or higher: sized here, since
    // the scroll area would give them the height their charts last had.
    scroller_->viewport()->installEventFilter(
        new EventWatcher(this, {QEvent::Resize}, [this] { fitPlots(); }));
    setWidget(scroller_);
    window->addDockWidget(Qt::RightDockWidgetArea, this);
    hide();
    // Tied to the window, whose curves it reads: the window cuts it off when it
    // goes, before its children are taken down.
    connect(this, &QDockWidget::visibilityChanged, window, [this](bool visible) {
        // Hidden with the window (at exit) the panel is not hidden itself and
        // is remembered open.
        grafikonok->setChecked(!isHidden());
        QSettings().setValue(plotsOpenKey, !isHidden());
        if (visible) refresh();
    });
    pacer_.showPlots = [this] { refresh(); };

    // Left open last time, the panel opens once the window is up and has its size.
    if (QSettings().value(plotsOpenKey, false).toBool())
        QTimer::singleShot(0, window, [this] {
            if (!grafikonok->isChecked()) grafikonokClick();
        });
}

void PlotsDock::makePlots() {
    if (plotsWidget) return;
    plotsWidget = new plots::PlotsWidget(scroller_);
    plotsWidget->setMinimumPlotHeight(plotHeight);
    plotsWidget->onSaveRequested = [this] { grafikonmentesClick(); };
    scroller_->setWidget(plotsWidget);
    fitPlots();
}

void PlotsDock::grafikonokClick() {
    grafikonok->setChecked(!grafikonok->isChecked());
    if (grafikonok->isChecked()) makePlots();
    // Opened for the first time, the panel takes two fifths of the window's
    // width, or the width it was dragged to before.
    if (grafikonok->isChecked() && wanted_ == 0)
        wanted_ = std::max(besideWidth,
                           QSettings().value(plotsWidthKey, window_.width() * 2 / 5).toInt());
    setVisible(grafikonok->isChecked());
    fitToWindow();
    // Opened, it takes its width once the window has laid it out.
    if (grafikonok->isChecked()) QTimer::singleShot(0, this, [this] { fitToWindow(); });
}

void PlotsDock::fitToWindow() {
    if (isHidden() || isFloating() || wanted_ == 0) return;
    const int panels = sources_.panelsWidth ? sources_.panelsWidth() : 0;
    // What is left beside the side panels and the scene's room.
    const int room = window_.width() - panels - sceneRoom;
    const Qt::DockWidgetArea area =
        room >= besideWidth ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea;
    fitting_ = true;
    if (window_.dockWidgetArea(this) != area) window_.addDockWidget(area, this);
    if (area == Qt::RightDockWidgetArea) {
        const int target = std::max(std::min(wanted_, room), minimumSizeHint().width());
        if (target != width()) window_.resizeDocks({this}, {target}, Qt::Horizontal);
    } else {
        const int bar = window_.menuWidget() ? window_.menuWidget()->height() : 0;
        const int target =
            std::max(window_.height() - bar - sceneHeight, minimumSizeHint().height());
        if (target != height()) window_.resizeDocks({this}, {target}, Qt::Vertical);
    }
    fitting_ = false;
}

void PlotsDock::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    // Dragged by its edge: the user's width, kept for a larger window and the next start.
    if (!fitting_ && isVisible() && (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        wanted_ = width();
        QSettings().setValue(plotsWidthKey, wanted_);
    } else if (!fitting_) {
        // Laid out by the window at a width of its own choosing (as it is first
        // shown): brought back to the fitting width once the layout is done.
        QTimer::singleShot(0, this, [this] { fitToWindow(); });
    }
}

void PlotsDock::refresh() {
    pacer_.cancelPlots();
    if (!isVisible()) return;
    makePlots();
    plotsWidget->setCurves(sources_.curves(), sources_.unitsPerMetre());
    fitPlots(); // a longer legend may need more room
}

void PlotsDock::fitPlots() {
    if (!plotsWidget) return;
    const QSize viewport = scroller_->viewport()->size();
    plotsWidget->resize(viewport.width(), plotsWidget->heightFor(viewport));
}

void PlotsDock::refreshSoon() {
    if (isVisible()) pacer_.requestPlots();
}

void PlotsDock::grafikonmentesClick() {
    const QString name = sources_.saveFileName();
    if (name.isEmpty()) return;
    // The picture has the panel's size while it is open, a screen's worth otherwise.
    const QSize size = isVisible() ? plotsWidget->size() : QSize(1600, 1000);
    sources_.settleCurves();
    const plots::SaveOutcome outcome =
        plots::savePlots(sources_.curves(), sources_.unitsPerMetre(), size, name);
    using Status = plots::SaveOutcome::Status;
    switch (outcome.status) {
    case Status::Saved:
        break;
    case Status::UnknownFormat:
        sources_.showError(plots::unknownFormatMessage());
        break;
    case Status::NotWritten:
        sources_.reportFileFailure({filereports::FileAction::Save,
                                    QFile::encodeName(name).toStdString(), outcome.file.error,
                                    outcome.file.systemCode});
        break;
    }
}

} // namespace panel
