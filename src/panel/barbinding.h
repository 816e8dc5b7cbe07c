#pragma once

#include "session/bars.h"
#include "session/settings.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QScrollBar;
class QWidget;

namespace panel {

class ValueLabel;

// The window's bars as views of the settings model, one rule for all of them:
// - a move of a bar (the user's, or a position set on the bar by the program)
//   goes into the model, and `moved` runs when the position really changed;
// - a change of the model (`set`, or `take` of whole settings: an example, a
//   loaded file, the defaults, an aim answer, a fitted launch) moves the bars
//   and their ranges, and `moved` runs for every bar whose position changed;
// - the hint and the value label beside a bar show the model's value, in the
//   bar's unit, through its row's position rule;
// - a typed value goes to the position whose value is nearest.
// What a move does to the run and the picture is not the binding's: `moved`
// looks it up from the bar's row.
class BarBinding : public QObject {
  public:
    BarBinding(session::Settings& model, QObject* parent);

    // Binds every scroll bar under `root` named by a row of the bar table.
    void bind(QWidget* root);
    void setLabel(session::BarId id, ValueLabel* label);

    QScrollBar* bar(session::BarId id) const { return bars_[std::size_t(id)]; }
    ValueLabel* label(session::BarId id) const { return labels_[std::size_t(id)]; }
    // The bar's row, for a scroll bar that the binding holds.
    const session::BarRow* rowOf(const QScrollBar* bar) const;

    // Runs after the model took a new position of the bar.
    std::function<void(session::BarId)> moved;

    // A position set by the program: clamped into the range; `moved` runs
    // exactly when it really changed.
    void set(session::BarId id, int position);
    // The whole settings `next` taken at once; then `moved` for every bar
    // whose position changed, in the table's order, each seeing all of `next`.
    void take(const session::Settings& next);

    // The number the bar's hint shows, in its unit and the current language.
    QString hintText(session::BarId id) const;
    // The bar's tooltip and value label written anew (`all`: every bar's).
    void showHint(session::BarId id);
    void showAllHints();
    // Every hint in the current language; a value held at an end stays marked.
    void retranslateHints();

    enum class Typed { Refused, Set, ClampedToMin, ClampedToMax };
    // A number typed in the bar's units (decimal comma or point, the unit
    // allowed after it): the bar goes to the nearest position. A text that is
    // not a number, or a bar that cannot be moved now, changes nothing.
    Typed type(session::BarId id, const QString& text);

  private:
    void showOnBar(session::BarId id);
    void fromBar(session::BarId id, int position);

    session::Settings& model_;
    std::array<QScrollBar*, session::barIdCount> bars_{};
    std::array<ValueLabel*, session::barIdCount> labels_{};
};

// The unit after a number, as the current language writes it ("" for none).
QString unitText(const char* unit);

} // namespace panel
