#pragma once

#include "session/bars.h"

#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QScrollBar;
class QWidget;

namespace panel {

// The bricks the window's side panels are built of, made alike on both sides.

// The context of every text the window shows: the panels, the menus and the
// readouts are translated together, in the window's context.
inline constexpr const char* windowContext = "panel::TForm1";

// The property that names a scroll bar's row of the bar table (session::BarId).
inline constexpr const char* barIdProperty = "barId";

// The decimal separator of the current locale, as the panels write numbers
// ('.' where the locale's is not a single ASCII character).
char decimalSeparator();

// Numbers written for people, with the decimal separator of the current
// locale, by the rules of sim/numberformat.h: exactly `decimals` decimals
// ("1,250"); the shortest form ("3,75"); a value with its uncertainty
// ("24,3 ± 1,2"); two significant digits ("0,012").
QString fixedText(double value, int decimals);
QString shortestText(double value);
QString uncertaintyText(double value, double uncertainty);
QString twoSignificantText(double value);

enum class Bevel { flat, raised, lowered };

// A panel at `place`, its edge drawn as `bevel`.
QFrame* makePanel(QWidget* parent, QRect place, Bevel bevel, bool visible);
QLabel* makeLabel(QWidget* parent, const QString& text, QRect place);
// Sets `property` of `object` to the translation of `source` in the window's context.
void translateWindowText(QObject* object, const char* property, const char* source);
// A label whose text is a translated caption.
QLabel* makeCaption(QWidget* parent, const char* source, QRect place);
// A panel's title, centred over its rows.
void makeTitle(QFrame* panel, const char* source);
// The bold, coloured caption on the left of a row: a letter, and optionally a
// larger Greek letter with a subscript.
void makeRowCaption(QFrame* panel, int top, const QString& text, const QString& colour);
void makeGreekCaption(QFrame* panel, int top, const QString& letter, int letterPx,
                      const QString& subscript, int subscriptPx, const QString& colour);
// A bar as the bar table makes it, named as its control.
QScrollBar* makeBar(QWidget* parent, QRect place, session::BarId id);
// The rows of the bar table in `group`, in the table's order, but a triple in
// the order of its window axes (session::inWindowOrder).
std::vector<const session::BarRow*> barsOf(session::BarGroup group);

// The bars a side panel made from the table, each with the frame it sits in.
class PanelBars {
  public:
    void add(session::BarId id, QScrollBar* bar, QFrame* frame) {
        bars_[std::size_t(id)] = bar;
        frames_[std::size_t(id)] = frame;
    }
    // The bar, or nullptr for a bar of the other panel.
    QScrollBar* bar(session::BarId id) const { return bars_[std::size_t(id)]; }
    QFrame* frame(session::BarId id) const { return frames_[std::size_t(id)]; }

  private:
    std::array<QScrollBar*, session::barIdCount> bars_{};
    std::array<QFrame*, session::barIdCount> frames_{};
};

// A run button of the left panel, 80 pixels wide, at `top`.
QPushButton* makeButton(QWidget* parent, const char* caption, int top, bool enabled);

} // namespace panel
