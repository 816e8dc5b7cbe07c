// The defaults of the two scenes. Every bar is set through the position rule,
// so a bar that really moves also runs its own change handler on the way.
#include "panel/tform1.h"

#include "panel/ticktimer.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

namespace panel {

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
    idolepes->setValue(100); // lands on its maximum, 25
    idolepesChange();
    timerido->setValue(20);
    timeridoChange();
    Zbeta->setValue(75);
    writeHint(Zbeta);
    Xalfa->setValue(15);
    writeHint(Xalfa);
    nagyitas->setMaximum(20);
    nagyitas->setMinimum(10);
    nagyitas->setValue(15);
    writeHint(nagyitas);
    leptek->setValue(400);
    writeHint(leptek);
    leptek->setEnabled(true);
    x0->setMinimum(0);
    x0->setMaximum(400);
    x0->setValue(200);
    writeHint(x0);
    y0->setValue(200);
    writeHint(y0);
    z0->setValue(200);
    writeHint(z0);
    z0->setEnabled(true);
    vx0->setValue(50);
    vx0Change();
    vy0->setValue(50);
    vy0Change();
    vz0->setMinimum(0);
    vz0->setValue(50);
    vz0Change();
    w0x->setValue(100);
    w0xChange();
    w0y->setValue(100);
    w0yChange();
    w0z->setValue(100);
    w0zChange();
    vszelx->setValue(50);
    vszelxChange();
    vszely->setValue(50);
    vszelyChange();
    vszelz->setValue(50);
    vszelzChange();
    vszelz->setEnabled(true);
    kozegsuruseg->setValue(0);
    writeHint(kozegsuruseg);
    labdasuruseg->setValue(100);
    writeHint(labdasuruseg);
    sugar->setValue(10);
    writeHint(sugar);
    kmagnus->setValue(0);
    writeHint(kmagnus);
    x0cel->setMinimum(0);
    x0cel->setMaximum(400);
    x0cel->setValue(200);
    writeHint(x0cel);
    y0cel->setValue(200);
    writeHint(y0cel);
    z0cel->setMinimum(0);
    z0cel->setMaximum(400);
    z0cel->setPageStep(10);
    z0cel->setValue(200);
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
    leptek->setValue(100);
    leptekChange();
    leptek->setEnabled(false);
    nagyitas->setMaximum(75);
    nagyitas->setMinimum(15);
    nagyitas->setValue(30);
    writeHint(nagyitas);
    y0cel->setValue(200);
    y0celChange();
    x0cel->setMinimum(40);
    x0cel->setMaximum(360);
    x0cel->setValue(200);
    x0celChange();
    z0cel->setMinimum(200);
    z0cel->setMaximum(212);
    z0cel->setPageStep(1);
    z0cel->setValue(200);
    z0celChange();
    y0->setValue(200);
    y0Change();
    x0->setMinimum(40);
    x0->setMaximum(360);
    x0->setValue(200);
    x0Change();
    z0->setValue(200);
    z0Change();
    z0->setEnabled(false);
    vy0->setValue(50);
    vy0Change();
    vz0->setMinimum(50);
    vz0->setValue(50);
    vz0Change();
    vszelz->setValue(50);
    vszelzChange();
    vszelz->setEnabled(false);
    kozegsuruseg->setValue(129);
    writeHint(kozegsuruseg);
    labdasuruseg->setValue(75);
    writeHint(labdasuruseg);
    sugar->setValue(11);
    writeHint(sugar);
    kmagnus->setValue(5);
    writeHint(kmagnus);
}

} // namespace panel
