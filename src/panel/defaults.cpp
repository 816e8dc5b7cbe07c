// The defaults of the two scenes. Every bar is set through the position rule,
// so a bar that really moves also runs its own change handler on the way.
#include "panel/tform1.h"

#include "panel/ticktimer.h"
#include "session/bars.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

namespace panel {

namespace {

// The scenes' defaults come from the bar table.
const session::BarRange& space(session::BarId id) {
    return session::sceneRange(id, session::Scene::Space);
}
const session::BarRange& pitch(session::BarId id) {
    return session::sceneRange(id, session::Scene::Pitch);
}

} // namespace

void TForm1::alapClick() {
    // The handlers on the way would each draw a frame; one at the end is enough.
    DrawingBatch batch(*this);
    Timer1->setEnabled(false);
    if (befoglalokocka->isChecked()) alapbeallitasok();
    if (focipalya->isChecked()) focialapbeallitasok();
    sorfal->setChecked(false);
    sorfalpanel->hide();
    for (QAction* example : {Foci1, Foci2, Foci3, terben1, terben2, terben3})
        example->setChecked(false);
    startClick();
}

// The space scene: a vacuum in a 400 m box, the ball at rest in its centre.
void TForm1::alapbeallitasok() {
    befoglalokocka->setChecked(true);
    focipalya->setChecked(false);
    idolepes->setValue(space(session::BarId::idolepes).position);
    idolepesChange();
    timerido->setValue(space(session::BarId::timerido).position);
    timeridoChange();
    Zbeta->setValue(space(session::BarId::Zbeta).position);
    writeHint(Zbeta);
    Xalfa->setValue(space(session::BarId::Xalfa).position);
    writeHint(Xalfa);
    nagyitas->setMaximum(space(session::BarId::nagyitas).max);
    nagyitas->setMinimum(space(session::BarId::nagyitas).min);
    nagyitas->setValue(space(session::BarId::nagyitas).position);
    writeHint(nagyitas);
    leptek->setValue(space(session::BarId::leptek).position);
    writeHint(leptek);
    leptek->setEnabled(true);
    x0->setMinimum(space(session::BarId::x0).min);
    x0->setMaximum(space(session::BarId::x0).max);
    x0->setValue(space(session::BarId::x0).position);
    writeHint(x0);
    y0->setValue(space(session::BarId::y0).position);
    writeHint(y0);
    z0->setValue(space(session::BarId::z0).position);
    writeHint(z0);
    z0->setEnabled(true);
    vx0->setValue(space(session::BarId::vx0).position);
    vx0Change();
    vy0->setValue(space(session::BarId::vy0).position);
    vy0Change();
    vz0->setMinimum(space(session::BarId::vz0).min);
    vz0->setValue(space(session::BarId::vz0).position);
    vz0Change();
    w0x->setValue(space(session::BarId::w0x).position);
    w0xChange();
    w0y->setValue(space(session::BarId::w0y).position);
    w0yChange();
    w0z->setValue(space(session::BarId::w0z).position);
    w0zChange();
    vszelx->setValue(space(session::BarId::vszelx).position);
    vszelxChange();
    vszely->setValue(space(session::BarId::vszely).position);
    vszelyChange();
    vszelz->setValue(space(session::BarId::vszelz).position);
    vszelzChange();
    vszelz->setEnabled(true);
    kozegsuruseg->setValue(space(session::BarId::kozegsuruseg).position);
    writeHint(kozegsuruseg);
    labdasuruseg->setValue(space(session::BarId::labdasuruseg).position);
    writeHint(labdasuruseg);
    sugar->setValue(space(session::BarId::sugar).position);
    writeHint(sugar);
    kmagnus->setValue(space(session::BarId::kmagnus).position);
    writeHint(kmagnus);
    x0cel->setMinimum(space(session::BarId::x0cel).min);
    x0cel->setMaximum(space(session::BarId::x0cel).max);
    x0cel->setValue(space(session::BarId::x0cel).position);
    writeHint(x0cel);
    y0cel->setValue(space(session::BarId::y0cel).position);
    writeHint(y0cel);
    z0cel->setMinimum(space(session::BarId::z0cel).min);
    z0cel->setMaximum(space(session::BarId::z0cel).max);
    z0cel->setPageStep(space(session::BarId::z0cel).largeChange);
    z0cel->setValue(space(session::BarId::z0cel).position);
    writeHint(z0cel);
    stop->setEnabled(false);
    tovabb->setEnabled(false);
    ujraindit->setEnabled(true);
}

// The pitch: the space defaults first, then what differs on a football pitch
// (air, a 100 m scale, the ball on the ground, no vertical wind).
void TForm1::focialapbeallitasok() {
    alapbeallitasok();
    befoglalokocka->setChecked(false);
    tengelyek->setChecked(false);
    focipalya->setChecked(true);
    leptek->setValue(pitch(session::BarId::leptek).position);
    leptekChange();
    leptek->setEnabled(false);
    nagyitas->setMaximum(pitch(session::BarId::nagyitas).max);
    nagyitas->setMinimum(pitch(session::BarId::nagyitas).min);
    nagyitas->setValue(pitch(session::BarId::nagyitas).position);
    writeHint(nagyitas);
    y0cel->setValue(pitch(session::BarId::y0cel).position);
    y0celChange();
    x0cel->setMinimum(pitch(session::BarId::x0cel).min);
    x0cel->setMaximum(pitch(session::BarId::x0cel).max);
    x0cel->setValue(pitch(session::BarId::x0cel).position);
    x0celChange();
    z0cel->setMinimum(pitch(session::BarId::z0cel).min);
    z0cel->setMaximum(pitch(session::BarId::z0cel).max);
    z0cel->setPageStep(pitch(session::BarId::z0cel).largeChange);
    z0cel->setValue(pitch(session::BarId::z0cel).position);
    z0celChange();
    y0->setValue(pitch(session::BarId::y0).position);
    y0Change();
    x0->setMinimum(pitch(session::BarId::x0).min);
    x0->setMaximum(pitch(session::BarId::x0).max);
    x0->setValue(pitch(session::BarId::x0).position);
    x0Change();
    z0->setValue(pitch(session::BarId::z0).position);
    z0Change();
    z0->setEnabled(false);
    vy0->setValue(pitch(session::BarId::vy0).position);
    vy0Change();
    vz0->setMinimum(pitch(session::BarId::vz0).min);
    vz0->setValue(pitch(session::BarId::vz0).position);
    vz0Change();
    vszelz->setValue(pitch(session::BarId::vszelz).position);
    vszelzChange();
    vszelz->setEnabled(false);
    kozegsuruseg->setValue(pitch(session::BarId::kozegsuruseg).position);
    writeHint(kozegsuruseg);
    labdasuruseg->setValue(pitch(session::BarId::labdasuruseg).position);
    writeHint(labdasuruseg);
    sugar->setValue(pitch(session::BarId::sugar).position);
    writeHint(sugar);
    kmagnus->setValue(pitch(session::BarId::kmagnus).position);
    writeHint(kmagnus);
}

} // namespace panel
