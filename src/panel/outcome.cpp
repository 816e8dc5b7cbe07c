// The flight's outcome, in words, at the foot of the readout panel.
#include "panel/tform1.h"

#include "panel/translatedtexts.h"
#include "sim/outcome.h"
#include "sim/trackstore.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace panel {

namespace {

// The outcomes' words as sim::outcomeWords gives them, for the translation.
[[maybe_unused]] constexpr const char* outcomeWords[] = {
    QT_TRANSLATE_NOOP("panel::TForm1", "Gól!"),     QT_TRANSLATE_NOOP("panel::TForm1", "Mellé"),
    QT_TRANSLATE_NOOP("panel::TForm1", "Fölé"),     QT_TRANSLATE_NOOP("panel::TForm1", "Sorfal"),
    QT_TRANSLATE_NOOP("panel::TForm1", "Megállt"),  QT_TRANSLATE_NOOP("panel::TForm1", "Talált!"),
    QT_TRANSLATE_NOOP("panel::TForm1", "Kirepült"),
};

} // namespace

void TForm1::createOutcomeLabel() {
    // One more line under the distance: the readout panel grows by it and the
    // wall's panel below moves down as much.
    constexpr int line = 18;
    Panel15->resize(Panel15->width(), Panel15->height() + line);
    sorfalpanel->move(sorfalpanel->x(), sorfalpanel->y() + line);
    eredmeny = new QLabel(Panel15);
    eredmeny->setGeometry(20, 160, 84, 16);
    eredmeny->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    setTranslated(eredmeny, "toolTip", staticMetaObject.className(),
                  QT_TR_NOOP("A repülés eredménye"));
}

// Called by the tick that ends the flight, once its last point is recorded.
void TForm1::showOutcome() {
    const sim::Outcome outcome = session_.outcome(parameters());
    // The outcome's words are sim's Hungarian, the source texts of the translation.
    setTranslated(eredmeny, "text", staticMetaObject.className(), sim::outcomeWords(outcome, sim::TextLanguage::Hungarian));
}

} // namespace panel
