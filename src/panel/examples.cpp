// The settings record and the six built-in examples. A record is applied like
// a loaded settings file: switch to its scene (which restores that scene's
// defaults), then set every bar through the position rule.
#include "panel/tform1.h"

#include <QAction>
#include <QFrame>
#include <QScrollBar>

#include <array>

namespace panel {

void TForm1::setBar(QScrollBar* bar, int position) {
    bar->setValue(position);
    writeHint(bar);
}

void TForm1::adatbeallitasok() {
    // One frame at the end, not one for every handler on the way.
    DrawingBatch batch(*this);
    const files::SettingValues& v = settingvalues;

    // 1. The scene, and with it that scene's defaults.
    if (v[1] <= 0)
        focipalyaClick();
    else
        befoglalokockaClick();

    // 2. Time step and refresh period (the timer's interval follows its bar).
    setBar(left->idolepes, v[2]);
    setBar(left->timerido, v[3]);

    // 3. The scale.
    left->leptek->setValue(v[4]);
    leptekChange();

    // 4. and 5. The wall: -1 (or anything not above 0) means no wall; a shift
    // not above 0 leaves the bar where it is.
    if (v[5] <= 0) {
        sorfal->setChecked(false);
        left->sorfalpanel->hide();
    } else {
        sorfal->setChecked(true);
        setBar(left->sorfalszam, v[5]);
        left->sorfalpanel->show();
    }
    if (v[6] > 0) setBar(left->sorfaleltolas, v[6]);

    // 6. to 8. Launch, wind, medium and ball.
    const std::array<QScrollBar*, 16> bars = {
        settings->x0,           settings->y0,           settings->z0,     settings->vx0,
        settings->vy0,          settings->vz0,          settings->w0x,    settings->w0y,
        settings->w0z,          settings->vszelx,       settings->vszely, settings->vszelz,
        settings->kozegsuruseg, settings->labdasuruseg, settings->sugar,  settings->kmagnus};
    for (std::size_t i = 0; i < bars.size(); ++i)
        setBar(bars[i], v[int(i) + 7]);

    // 9. The target, only in the space scene; the last of the three entries
    // decides the check mark.
    const std::array<QScrollBar*, 3> target = {settings->x0cel, settings->y0cel, settings->z0cel};
    for (int i = 0; i < 3; ++i) {
        const int entry = v[23 + i];
        if (focipalya->isChecked() || entry <= 0) {
            celpont->setChecked(false);
        } else {
            celpont->setChecked(true);
            setBar(target[std::size_t(i)], entry);
        }
    }

    // 10. Ready, with the ball at its launch point.
    startClick();
}

void TForm1::applyExample(int index, QAction* item) {
    settingvalues = examples()[std::size_t(index)].values;
    adatbeallitasok();
    for (QAction* example : {Foci1, Foci2, Foci3, terben1, terben2, terben3})
        example->setChecked(example == item);
}

void TForm1::Foci1Click() {
    applyExample(0, Foci1);
}
void TForm1::Foci2Click() {
    applyExample(1, Foci2);
}
void TForm1::Foci3Click() {
    applyExample(2, Foci3);
}
void TForm1::terben1Click() {
    applyExample(3, terben1);
}
void TForm1::terben2Click() {
    applyExample(4, terben2);
}
void TForm1::terben3Click() {
    applyExample(5, terben3);
}

void TForm1::applyExampleNamed(const std::string& caption) {
    const std::array<QAction*, 6> items = {Foci1, Foci2, Foci3, terben1, terben2, terben3};
    for (std::size_t i = 0; i < items.size(); ++i)
        if (caption == examples()[i].caption) applyExample(int(i), items[i]);
}

void TForm1::connectExamples() {
    const std::array<std::pair<QAction*, void (TForm1::*)()>, 6> handlers = {{
        {Foci1, &TForm1::Foci1Click},
        {Foci2, &TForm1::Foci2Click},
        {Foci3, &TForm1::Foci3Click},
        {terben1, &TForm1::terben1Click},
        {terben2, &TForm1::terben2Click},
        {terben3, &TForm1::terben3Click},
    }};
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
}

files::SettingValues TForm1::currentSettingValues() const {
    files::SettingValues v;
    v[1] = befoglalokocka->isChecked() ? 1 : -1;
    v[2] = left->idolepes->value();
    v[3] = left->timerido->value();
    v[4] = left->leptek->value();
    const bool wall = sorfal->isChecked();
    v[5] = wall ? left->sorfalszam->value() : -1;
    v[6] = wall ? left->sorfaleltolas->value() : -1;
    const std::array<const QScrollBar*, 16> bars = {
        settings->x0,           settings->y0,           settings->z0,     settings->vx0,
        settings->vy0,          settings->vz0,          settings->w0x,    settings->w0y,
        settings->w0z,          settings->vszelx,       settings->vszely, settings->vszelz,
        settings->kozegsuruseg, settings->labdasuruseg, settings->sugar,  settings->kmagnus};
    for (std::size_t i = 0; i < bars.size(); ++i)
        v[int(i) + 7] = bars[i]->value();
    const bool target = celpont->isChecked();
    v[23] = target ? settings->x0cel->value() : -1;
    v[24] = target ? settings->y0cel->value() : -1;
    v[25] = target ? settings->z0cel->value() : -1;
    return v;
}

} // namespace panel
