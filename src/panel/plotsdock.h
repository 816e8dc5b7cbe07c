#pragma once

#include "plots/plotcurve.h"

#include <QDockWidget>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QScrollArea;

namespace filereports {
struct FileFailure;
}
namespace plots {
class PlotsWidget;
}

namespace panel {

class ScreenPacer;

// The dockable plots panel "Grafikonok": the six plots of the slots in use
// and the comparison flights, its item in the "Ábrázolás" menu (Ctrl+G, also
// during a flight), remembered open and at its width between runs, refreshed
// at the screen's beat, and its picture export "Grafikonok mentése".
//
// Its width leaves the scene in view: opened the first time, it takes two
// fifths of the window, or the width the user last dragged it to, but never
// so much that the part of the picture between the side panels and the plots
// is narrower than `sceneRoom`; a smaller window narrows it likewise, a larger
// one gives back the width it had. Where even `besideWidth` does not fit
// beside the panels and the scene (900 pixels wide), the plots go below the
// picture, leaving it `sceneHeight` pixels.
//
// What it draws comes from the window through `Sources`; it knows nothing of
// the flights themselves. The comparison items "Pörgés nélkül" and "Légüres
// térben" are not its own: they choose what the picture draws as much as what
// the plots draw, so they are display options of the window, and the plots
// simply show whatever curves the window hands them.
class PlotsDock : public QDockWidget {
    Q_OBJECT

  public:
    struct Sources {
        std::function<std::vector<plots::PlotCurve>()> curves; // what the plots show, now
        std::function<double()> unitsPerMetre;                 // of the box the flights fly in
        // Brings the comparison flights up to the present launch before an export.
        std::function<void()> settleCurves;
        // The window's seams: the name to save under (empty when cancelled) and its error boxes.
        std::function<QString()> saveFileName;
        std::function<void(const QString&)> showError;
        std::function<void(const filereports::FileFailure&)> reportFileFailure;
        // How wide the window's side panels shown are, together: what of the
        // window's width neither the plots nor the picture's open part get.
        std::function<int()> panelsWidth;
    };

    // The width of the picture's open part that the goal and the ball need at
    // the view's first zoom, kept beside the plots.
    static constexpr int sceneRoom = 270;
    // The least width of the plots beside the picture: two columns of plots
    // whose axis titles are written whole.
    static constexpr int besideWidth = 320;
    // The least height of one plot, whose upright axis title is written whole;
    // a panel too low for its plots scrolls.
    static constexpr int plotHeight = 200;
    // The picture's height left above the plots when they are below it.
    static constexpr int sceneHeight = 220;

    // Docks itself on the right of `window`, hidden, adds "Grafikonok" to
    // `displayMenu` and "Grafikonok mentése" to `fileMenu`, and opens once the
    // window is up if it was open at the last exit. The beat refreshes it.
    PlotsDock(QMainWindow* window, QMenu* displayMenu, QMenu* fileMenu, ScreenPacer& pacer,
              Sources sources);

    QAction* grafikonok = nullptr;     // "Grafikonok": shows and hides the panel
    QAction* grafikonmentes = nullptr; // "Grafikonok mentése"
    // Made when the panel first opens: a window that never shows its plots
    // does not build their charts.
    plots::PlotsWidget* plotsWidget = nullptr;

    void grafikonokClick();
    void grafikonmentesClick();
    // The plots from the window's curves, now (nothing while the panel is closed).
    void refresh();
    // At the screen's next beat, if the panel is open.
    void refreshSoon();
    // The panel's width for the window's present width and side panels: the
    // width wanted, as far as it leaves the scene its room.
    void fitToWindow();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void makePlots();
    void fitPlots();

    QScrollArea* scroller_ = nullptr;
    QMainWindow& window_;
    ScreenPacer& pacer_;
    Sources sources_;
    int wanted_ = 0;       // the first share, or the width the user dragged it to
    bool fitting_ = false; // a width set here, not by the user
};

} // namespace panel
