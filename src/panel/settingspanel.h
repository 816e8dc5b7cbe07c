#pragma once

#include "panel/panelwidgets.h"
#include "session/bars.h"

#include <QObject>

class QFrame;
class QScrollBar;
class QWidget;

namespace panel {

// The window's right side panel, `Panel11`, and its bars: the launch point,
// velocity and spin, the wind and the medium, the ball, and the target, each
// group in the bar table's order, a frame for every title. It makes and lays
// them out from the table; the bars are views of the settings model, bound by
// the window (BarBinding), and what a move of one does is its row's
// (session::barRow).
class SettingsPanel : public QObject {
  public:
    // Makes the panel at the right edge of `area`.
    SettingsPanel(QWidget* area, QObject* window);

    QFrame* Panel11 = nullptr;
    QFrame* celpanel = nullptr; // "Célpont helye", shown while the box has a target

    // The bar of the row `id`, or nullptr for a bar of the left panel.
    QScrollBar* bar(session::BarId id) const { return bars_.bar(id); }
    QFrame* frameOf(session::BarId id) const { return bars_.frame(id); }
    // Every frame of bars shown, but the target's, which follows the mark.
    void showFrames();

  private:
    PanelBars bars_;
    std::vector<QFrame*> frames_;
};

} // namespace panel
