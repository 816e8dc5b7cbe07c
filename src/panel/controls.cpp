// What a move of a bar does, looked up from the bar's row, and the bars bound
// to the settings model.
#include "panel/tform1.h"

#include "panel/barbinding.h"
#include "panel/ticktimer.h"
#include "session/bars.h"

#include <QScrollBar>

namespace panel {

void TForm1::bindBars() {
    bars_ = new BarBinding(model_, this);
    bars_->moved = [this](session::BarId id) { barMoved(id); };
    bars_->bind(centralWidget());
}

void TForm1::barMoved(session::BarId id) {
    switch (session::barRow(id).effect) {
    case session::BarEffect::Redraw:
        rajzolasvezerlo();
        break;
    case session::BarEffect::NextStep:
        // The medium, the ball and the step are read by the next step.
        break;
    case session::BarEffect::TickPeriod:
        Timer1->setInterval(model_.position(id));
        break;
    case session::BarEffect::Rescale:
    case session::BarEffect::MovesLaunchPoint:
        // A new scale or launch point starts the store over from slot 1 and
        // reloads the ball (the box units stay).
        session_.clearKeptFlights();
        startClick();
        break;
    case session::BarEffect::Reload:
        // A new launch velocity, spin or target waits for the next launch
        // while a flight flies; the next frame and step see it anyway.
        if (!session_.flying()) startClick();
        break;
    }
}

QScrollBar* TForm1::barOf(session::BarId id) const {
    return bars_->bar(id);
}

void TForm1::holdPitchBars(bool pitch) {
    for (const session::BarRow& row : session::barTable())
        if (row.heldOnPitch) barOf(row.id)->setEnabled(!pitch);
}

QString TForm1::hintText(const QScrollBar* bar) const {
    const session::BarRow* row = bars_->rowOf(bar);
    return row ? bars_->hintText(row->id) : QString();
}

} // namespace panel
