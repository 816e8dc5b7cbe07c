// The two scenes and the drawing options of the "Ábrázolás" menu.
#include "panel/tform1.h"

#include "sim/readouts.h"

#include <QAction>
#include <QFrame>
#include <QLabel>

namespace panel {

void TForm1::focipalyaClick() {
    left->measureDistanceFrom(LeftPanel::DistanceFrom::Goal);
    left->Label48->show();
    sorfal->setVisible(true);
    torol->setVisible(false);
    segedvonalak->setVisible(true);
    tengelyek->setChecked(false);
    tengelyek->setVisible(false);
    celpont->setVisible(false);
    settings->celpanel->hide();
    for (QAction* item : {terben1, terben2, terben3})
        item->setVisible(false);
    for (QAction* item : {Foci1, Foci2, Foci3})
        item->setVisible(true);
    restoreDefaults(session::Scene::Pitch);
    // A new scene starts without a flight: the count and the time read as at the start.
    left->forgetShownFlight(decimalSeparator());
}

void TForm1::befoglalokockaClick() {
    // The readouts only write the distance again while the target is on.
    session_.readouts().d = sim::Readout{sim::Readout::Kind::Empty, 0};
    left->Label48->clear();
    left->measureDistanceFrom(LeftPanel::DistanceFrom::Target);
    sorfal->setVisible(false);
    torol->setVisible(false);
    segedvonalak->setChecked(false);
    segedvonalak->setVisible(false);
    left->sorfalpanel->hide();
    tengelyek->setVisible(true);
    celpont->setVisible(true);
    for (QAction* item : {terben1, terben2, terben3})
        item->setVisible(true);
    for (QAction* item : {Foci1, Foci2, Foci3})
        item->setVisible(false);
    restoreDefaults(session::Scene::Space);
    left->forgetShownFlight(decimalSeparator());
}

void TForm1::palyaClick() {
    palya->setChecked(!palya->isChecked());
    rajzolasvezerlo();
}

void TForm1::labdaClick() {
    labda->setChecked(!labda->isChecked());
    rajzolasvezerlo();
}

void TForm1::sebessegvektorClick() {
    sebessegvektor->setChecked(!sebessegvektor->isChecked());
    rajzolasvezerlo();
}

void TForm1::forgastengelyClick() {
    forgastengely->setChecked(!forgastengely->isChecked());
    rajzolasvezerlo();
}

void TForm1::szeliranyClick() {
    szelirany->setChecked(!szelirany->isChecked());
    rajzolasvezerlo();
}

// The wall, the guide lines and the axes only ever carry a mark in their own scene.
void TForm1::sorfalClick() {
    model_.setWall(model_.pitch() && !model_.wall());
    showMarks();
    left->sorfalpanel->setVisible(model_.wall());
    rajzolasvezerlo();
}

void TForm1::segedvonalakClick() {
    segedvonalak->setChecked(model_.pitch() && !segedvonalak->isChecked());
    rajzolasvezerlo();
}

void TForm1::tengelyekClick() {
    tengelyek->setChecked(!model_.pitch() && !tengelyek->isChecked());
    rajzolasvezerlo();
}

void TForm1::celpontClick() {
    model_.setTarget(!model_.target());
    showMarks();
    if (model_.target()) {
        settings->celpanel->show();
        left->Label48->show();
        sim::kezdoadatok(parameters(), session_.ball(), session_.readouts());
        showReadouts();
    } else {
        settings->celpanel->hide();
        left->Label48->hide();
    }
    rajzolasvezerlo();
}

} // namespace panel
