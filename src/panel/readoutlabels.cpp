// The readout labels and the step counter, written in the current language.
#include "panel/tform1.h"

#include "panel/textforms.h"
#include "sim/numberformat.h"

#include <QLabel>

namespace panel {

void TextForms::translate() {
    const auto in = [](const char* source) { return TForm1::tr(source); };
    speed = {in(QT_TRANSLATE_NOOP("panel::TForm1", "v= 0 m/s")),
             in(QT_TRANSLATE_NOOP("panel::TForm1", "v= %1 m/s")), QString()};
    acceleration = {in(QT_TRANSLATE_NOOP("panel::TForm1", "a= 0 m/s2")),
                    in(QT_TRANSLATE_NOOP("panel::TForm1", "a= %1 m/s2")),
                    in(QT_TRANSLATE_NOOP("panel::TForm1", "a > 1000 m/s2 !"))};
    // The spin and the angular deceleration stand beside their Greek letters,
    // two blanks before the unit.
    spin = {in(QT_TRANSLATE_NOOP("panel::TForm1", "0 1/s")),
            in(QT_TRANSLATE_NOOP("panel::TForm1", "%1  1/s")), QString()};
    deceleration = {in(QT_TRANSLATE_NOOP("panel::TForm1", "0 1/s2")),
                    in(QT_TRANSLATE_NOOP("panel::TForm1", "%1  1/s2")), QString()};
    distance = {in(QT_TRANSLATE_NOOP("panel::TForm1", "d= 0 m")),
                in(QT_TRANSLATE_NOOP("panel::TForm1", "d= %1 m")),
                in(QT_TRANSLATE_NOOP("panel::TForm1", "Talált!"))};
    iterations = in(QT_TRANSLATE_NOOP("panel::TForm1", "Iterációszám=%1"));
    simulatedTime = in(QT_TRANSLATE_NOOP("panel::TForm1", "t= %1 s"));
    playbackSpeed = in(QT_TRANSLATE_NOOP("panel::TForm1", "%1×"));
}

namespace {

QString readoutText(const sim::Readout& r, const TextForms::Readout& form, char separator) {
    switch (r.kind) {
    case sim::Readout::Kind::Initial:
        return form.initial;
    case sim::Readout::Kind::Message:
        return form.message;
    case sim::Readout::Kind::Empty:
        return QString();
    case sim::Readout::Kind::Number:
        break;
    }
    return form.number.arg(QString::fromStdString(sim::readoutNumber(r.value, separator)));
}

} // namespace

void TForm1::showReadouts() {
    const TextForms& forms = *textForms_;
    const char separator = decimalSeparator();
    Label40->setText(readoutText(session_.readouts().v, forms.speed, separator));
    Label41->setText(readoutText(session_.readouts().a, forms.acceleration, separator));
    Label45->setText(readoutText(session_.readouts().b, forms.deceleration, separator));
    Label46->setText(readoutText(session_.readouts().w, forms.spin, separator));
    Label48->setText(readoutText(session_.readouts().d, forms.distance, separator));
}

void TForm1::showIterations(int count) {
    shownIterations_ = count;
    Label22->setText(textForms_->iterations.arg(count));
}

} // namespace panel
