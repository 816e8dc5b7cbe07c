// The defaults of the two scenes: the model takes them, the bars follow, and
// every bar that really moves runs what its row says a move does.
#include "panel/tform1.h"

#include "panel/ticktimer.h"
#include "session/bars.h"
#include "session/settings.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

namespace panel {

void TForm1::applyDefaultBars(session::Scene scene) {
    session::Settings next = model_;
    next.applyDefaults(scene);
    bars_->take(next);
    // The pitch sets its scale and launch point anew: the store starts over.
    if (scene == session::Scene::Pitch) session_.clearKeptFlights();
}

void TForm1::showMarks() {
    focipalya->setChecked(model_.pitch());
    befoglalokocka->setChecked(!model_.pitch());
    sorfal->setChecked(model_.wall());
    celpont->setChecked(model_.target());
    for (const AirItem& air : airItems_)
        air.item->setChecked(model_.air(air.id) == air.value);
}

void TForm1::alapClick() {
    restoreDefaults(model_.scene());
}

void TForm1::restoreDefaults(session::Scene scene) {
    // The moves on the way would each draw a frame; one at the end is enough.
    DrawingBatch batch(*this);
    if (scene == session::Scene::Pitch)
        focialapbeallitasok();
    else
        alapbeallitasok();
    left->sorfalpanel->hide();
    for (QAction* example : {Foci1, Foci2, Foci3, terben1, terben2, terben3})
        example->setChecked(false);
    startClick();
}

// The space scene: a vacuum in a 400 m box, the ball at rest in its centre.
void TForm1::alapbeallitasok() {
    applyDefaultBars(session::Scene::Space);
    showMarks();
    left->bar(session::BarId::leptek)->setEnabled(true);
    holdPitchBars(false);
}

// The pitch: the space defaults first, then what differs on a football pitch
// (air, a 100 m scale, the ball on the ground, no vertical wind).
void TForm1::focialapbeallitasok() {
    alapbeallitasok();
    tengelyek->setChecked(false);
    applyDefaultBars(session::Scene::Pitch);
    showMarks();
    left->bar(session::BarId::leptek)->setEnabled(false);
    holdPitchBars(true);
}

} // namespace panel
