#pragma once

#include "panel/panelwidgets.h"
#include "session/bars.h"
#include "sim/outcome.h"
#include "sim/parameters.h"
#include "sim/readouts.h"

#include <QObject>

#include <vector>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace panel {

class PlaybackSpeedChoice;
struct TextForms;

// The window's left side panel, `Panel9`, and everything on it: the four run
// buttons, the run's bars (the time step with the iteration count, the
// simulated time and the playback speed under it; the refresh period), the
// view bars, the readouts with the flight's outcome, and the wall's bars; the
// bars made from the bar table, a group in its order, each under its caption. It makes and lays out
// its controls and writes what it is handed into them, in the current language; what the buttons
// and bars do is the window's business, which connects them.
//
// A new readout goes here: a label made with the others and a show… function
// that writes a value into it.
class LeftPanel : public QObject {
  public:
    // Makes the panel at the left edge of `area`. `forms` are the window's
    // texts of the current language, read at every write.
    LeftPanel(QWidget* area, const TextForms& forms, QObject* window);

    QFrame* Panel9 = nullptr;
    QFrame* startpanel = nullptr;
    QPushButton* start = nullptr;             // "Beállítások"
    QPushButton* stop = nullptr;              // "Stop"
    QPushButton* tovabb = nullptr;            // "Tovább"
    QPushButton* ujraindit = nullptr;         // "Indít"
    QFrame* Panel8 = nullptr;                 // the time step's frame
    QLabel* Label22 = nullptr;                // "Iterációszám="
    QLabel* szimulaltido = nullptr;           // "t= 1,175 s", the simulated time of the point shown
    QLabel* lejatszasiseb = nullptr;          // "25×", how fast the flight plays, while it runs
    PlaybackSpeedChoice* lejatszas = nullptr; // the playback speed, remembered between runs
    QFrame* Panel15 = nullptr;
    QLabel* Label40 = nullptr;     // speed
    QLabel* Label41 = nullptr;     // acceleration
    QLabel* Label44 = nullptr;     // "ω="
    QLabel* Label46 = nullptr;     // spin
    QLabel* Label42 = nullptr;     // "β="
    QLabel* Label45 = nullptr;     // angular deceleration
    QLabel* Label48 = nullptr;     // distance
    QLabel* eredmeny = nullptr;    // the flight's outcome, under the distance
    QFrame* sorfalpanel = nullptr; // the wall's frame, shown while a wall stands

    // The bar of the row `id`, or nullptr for a bar of the settings panel.
    QScrollBar* bar(session::BarId id) const { return bars_.bar(id); }
    QFrame* frameOf(session::BarId id) const { return bars_.frame(id); }
    // Every frame shown, but the wall's, which follows the mark.
    void showFrames();

    // What the distance readout measures from, as its hint says: the goal's
    // centre on the pitch, the target in the box.
    enum class DistanceFrom { Goal, Target };
    void measureDistanceFrom(DistanceFrom from);

    // The line of the flight's outcome under the distance. Made after the
    // panel itself, so that it keeps its place among the window's children.
    void addOutcomeLine();
    // The simulated time and the playback speed under the iteration count, and
    // the box of the playback speed under them, whose submenu goes to `menu`.
    void addPlaybackLines(QMenu* menu, QObject* window);

    void showReadouts(const sim::Readouts& readouts, char decimalSeparator);
    void showIterations(int count); // "Iterációszám=" and the count
    void showOutcome(sim::Outcome outcome);
    void clearOutcome();
    void showSimulatedTime(double seconds, char decimalSeparator);
    void showPlaybackSpeed(double speed, char decimalSeparator);
    void clearPlaybackSpeed(); // no flight runs
    // The count and the time as before any flight.
    void forgetShownFlight(char decimalSeparator);
    // The count, the time, the speed box and the speed written anew in the
    // current language (after `forms` were translated).
    void retranslate(char decimalSeparator);

  private:
    void writeSimulatedTime(char decimalSeparator);
    void writePlaybackSpeed(char decimalSeparator);

    // Makes `group`'s bars under their captions in one frame, or in a frame
    // each, from `top` down; returns the frames.
    std::vector<QFrame*> makeBarFrames(session::BarGroup group, bool framePerBar, int& top);

    // The frames under `frame` moved down by `by` pixels.
    void moveFramesBelow(QFrame* frame, int by);

    PanelBars bars_;
    std::vector<QFrame*> stacked_; // the frames under the run buttons, from the top
    const TextForms& forms_;
    int shownIterations_ = 0; // the count after "Iterációszám="
    double shownTime_ = 0;    // the simulated time shown, s
    double shownSpeed_ = 0;   // the playback speed last shown
};

} // namespace panel
