// The flight's outcome, in words, at the foot of the readout panel.
#include "panel/tform1.h"

#include "sim/outcome.h"
#include "sim/trackstore.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace panel {

void TForm1::createOutcomeLabel() {
    // One more line under the distance: the readout panel grows by it and the
    // wall's panel below moves down as much.
    constexpr int line = 18;
    Panel15->resize(Panel15->width(), Panel15->height() + line);
    sorfalpanel->move(sorfalpanel->x(), sorfalpanel->y() + line);
    eredmeny = new QLabel(Panel15);
    eredmeny->setGeometry(20, 160, 84, 16);
    eredmeny->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    eredmeny->setToolTip(QStringLiteral("A repülés eredménye"));
}

// Called by the tick that ends the flight, once its last point is recorded.
void TForm1::showOutcome() {
    const sim::Slot& slot = tracks_->current();
    const int last = std::clamp(slot.stepcount, 1, sim::maxPoints);
    const sim::Outcome outcome = sim::flightOutcome(
        parameters(), flightEnd_, {slot.trackx[last], slot.tracky[last], slot.trackz[last]});
    eredmeny->setText(QString::fromUtf8(sim::outcomeText(outcome)));
}

} // namespace panel
