// The settings record and the six built-in examples. A record is applied like
// a loaded settings file: switch to its scene (which restores that scene's
// defaults), then the model takes the record (session::Settings::applyRecord)
// and the bars follow it.
#include "panel/tform1.h"

#include <QAction>
#include <QFrame>
#include <QScrollBar>

#include <array>

namespace panel {

void TForm1::adatbeallitasok() {
    // One frame at the end, not one for every move on the way.
    DrawingBatch batch(*this);
    // The scene, and with it that scene's defaults and menus.
    session::Settings next = model_;
    next.applyRecord(settingvalues);
    if (next.pitch())
        focipalyaClick();
    else
        befoglalokockaClick();
    // Every bar and mark as the record sets them; a record starts the store
    // over from slot 1.
    session_.clearKeptFlights();
    bars_->take(next);
    showMarks();
    left->sorfalpanel->setVisible(model_.wall());
    // Ready, with the ball at its launch point.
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
    return model_.record();
}

} // namespace panel
