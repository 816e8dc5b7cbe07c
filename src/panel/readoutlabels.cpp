// The readout labels and the step counter, written in the current language.
#include "panel/tform1.h"

#include "panel/translatedtexts.h"
#include "sim/numberformat.h"

#include <QLabel>

namespace panel {

namespace {

// What one readout label shows before its first write, around its number, and
// as the step's message.
struct ReadoutForm {
    const char* initial;
    const char* number;
    const char* message;
};

// The spin and the angular deceleration stand beside their Greek letters, two
// blanks before the unit.
constexpr ReadoutForm speedForm{QT_TRANSLATE_NOOP("panel::TForm1", "v= 0 m/s"),
                                QT_TRANSLATE_NOOP("panel::TForm1", "v= %1 m/s"), nullptr};
constexpr ReadoutForm accelerationForm{QT_TRANSLATE_NOOP("panel::TForm1", "a= 0 m/s2"),
                                       QT_TRANSLATE_NOOP("panel::TForm1", "a= %1 m/s2"),
                                       QT_TRANSLATE_NOOP("panel::TForm1", "a > 1000 m/s2 !")};
constexpr ReadoutForm spinForm{QT_TRANSLATE_NOOP("panel::TForm1", "0 1/s"),
                               QT_TRANSLATE_NOOP("panel::TForm1", "%1  1/s"), nullptr};
constexpr ReadoutForm decelerationForm{QT_TRANSLATE_NOOP("panel::TForm1", "0 1/s2"),
                                       QT_TRANSLATE_NOOP("panel::TForm1", "%1  1/s2"), nullptr};
constexpr ReadoutForm distanceForm{QT_TRANSLATE_NOOP("panel::TForm1", "d= 0 m"),
                                   QT_TRANSLATE_NOOP("panel::TForm1", "d= %1 m"),
                                   QT_TRANSLATE_NOOP("panel::TForm1", "Talált!")};

QString readoutText(const sim::Readout& r, const ReadoutForm& form, char separator) {
    switch (r.kind) {
    case sim::Readout::Kind::Initial:
        return TForm1::tr(form.initial);
    case sim::Readout::Kind::Message:
        return form.message ? TForm1::tr(form.message) : QString();
    case sim::Readout::Kind::Empty:
        return QString();
    case sim::Readout::Kind::Number:
        break;
    }
    return TForm1::tr(form.number)
        .arg(QString::fromStdString(sim::readoutNumber(r.value, separator)));
}

} // namespace

void TForm1::showReadouts() {
    const char separator = decimalSeparator();
    Label40->setText(readoutText(readouts_.v, speedForm, separator));
    Label41->setText(readoutText(readouts_.a, accelerationForm, separator));
    Label45->setText(readoutText(readouts_.b, decelerationForm, separator));
    Label46->setText(readoutText(readouts_.w, spinForm, separator));
    Label48->setText(readoutText(readouts_.d, distanceForm, separator));
}

void TForm1::showIterations(int count) {
    setTranslated(Label22, "text", staticMetaObject.className(), QT_TR_NOOP("Iterációszám=%1"),
                  {QString::number(count)});
}

} // namespace panel
