// The texts written at every tick, translated once for each language.
#include "panel/textforms.h"

#include "panel/panelwidgets.h"

#include <QCoreApplication>

namespace panel {

void TextForms::translate() {
    const auto in = [](const char* source) {
        return QCoreApplication::translate(windowContext, source);
    };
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

} // namespace panel
