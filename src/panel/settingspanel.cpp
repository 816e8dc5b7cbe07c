// The right side panel: its bars, made and laid out, and the launch read from them.
#include "panel/settingspanel.h"

#include "panel/panelwidgets.h"

#include <QFrame>
#include <QScrollBar>

namespace panel {

namespace {

const QString teal = QStringLiteral("#008080");
const QString fuchsia = QStringLiteral("#ff00ff");
const QString olive = QStringLiteral("#808000");
const QString black = QStringLiteral("#000000");

} // namespace

SettingsPanel::SettingsPanel(QWidget* area, QObject* window) : QObject(window) {
    Panel11 = makePanel(area, QRect(668, 0, 106, 863), Bevel::lowered, true);

    const auto barAt = [](QFrame* panel, int left, int top, session::BarId id) {
        return makeBar(panel, QRect(left, top, 75, 12), id);
    };

    Panel7 = makePanel(Panel11, QRect(2, 0, 104, 81), Bevel::flat, false);
    makeTitle(Panel7, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdőhelyzet"));
    makeRowCaption(Panel7, 25, QStringLiteral("X0"), teal);
    y0 = barAt(Panel7, 24, 25, session::BarId::y0);
    makeRowCaption(Panel7, 43, QStringLiteral("Y0"), fuchsia);
    x0 = barAt(Panel7, 24, 43, session::BarId::x0);
    makeRowCaption(Panel7, 61, QStringLiteral("Z0"), olive);
    z0 = barAt(Panel7, 24, 61, session::BarId::z0);

    Panel5 = makePanel(Panel11, QRect(2, 81, 104, 81), Bevel::flat, false);
    makeTitle(Panel5, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdősebesség"));
    makeRowCaption(Panel5, 25, QStringLiteral("Vox"), teal);
    vy0 = barAt(Panel5, 25, 25, session::BarId::vy0);
    makeRowCaption(Panel5, 43, QStringLiteral("Voy"), fuchsia);
    vx0 = barAt(Panel5, 25, 43, session::BarId::vx0);
    makeRowCaption(Panel5, 61, QStringLiteral("Voz"), olive);
    vz0 = barAt(Panel5, 25, 61, session::BarId::vz0);

    Panel3 = makePanel(Panel11, QRect(2, 163, 104, 81), Bevel::flat, false);
    makeTitle(Panel3, QT_TRANSLATE_NOOP("panel::TForm1", "Kezdő szögsebesség"));
    makeGreekCaption(Panel3, 25, QStringLiteral("ω"), 16, QStringLiteral("x"), 11, teal);
    w0y = barAt(Panel3, 24, 25, session::BarId::w0y);
    makeGreekCaption(Panel3, 44, QStringLiteral("ω"), 16, QStringLiteral("y"), 11, fuchsia);
    w0x = barAt(Panel3, 24, 44, session::BarId::w0x);
    makeGreekCaption(Panel3, 62, QStringLiteral("ω"), 16, QStringLiteral("z"), 11, olive);
    w0z = barAt(Panel3, 24, 62, session::BarId::w0z);

    Panel4 = makePanel(Panel11, QRect(2, 245, 104, 81), Bevel::flat, false);
    makeTitle(Panel4, QT_TRANSLATE_NOOP("panel::TForm1", "Szélsebesség"));
    makeRowCaption(Panel4, 25, QStringLiteral("Vx"), teal);
    vszely = barAt(Panel4, 24, 25, session::BarId::vszely);
    makeRowCaption(Panel4, 43, QStringLiteral("Vy"), fuchsia);
    vszelx = barAt(Panel4, 24, 43, session::BarId::vszelx);
    makeRowCaption(Panel4, 61, QStringLiteral("Vz"), olive);
    vszelz = barAt(Panel4, 24, 61, session::BarId::vszelz);

    Panel6 = makePanel(Panel11, QRect(2, 327, 104, 45), Bevel::flat, false);
    makeTitle(Panel6, QT_TRANSLATE_NOOP("panel::TForm1", "Közeg sűrűsége"));
    makeGreekCaption(Panel6, 25, QStringLiteral("ρ"), 16, QStringLiteral("k"), 11, black);
    kozegsuruseg = barAt(Panel6, 24, 25, session::BarId::kozegsuruseg);

    Panel16 = makePanel(Panel11, QRect(2, 373, 104, 45), Bevel::raised, false);
    makeTitle(Panel16, QT_TRANSLATE_NOOP("panel::TForm1", "Labda sűrűsége"));
    makeGreekCaption(Panel16, 25, QStringLiteral("ρ"), 16, QString(), 11, black);
    labdasuruseg = barAt(Panel16, 24, 25, session::BarId::labdasuruseg);

    Panel17 = makePanel(Panel11, QRect(2, 419, 104, 45), Bevel::raised, false);
    makeTitle(Panel17, QT_TRANSLATE_NOOP("panel::TForm1", "Labda sugara"));
    makeRowCaption(Panel17, 25, QStringLiteral("R"), black);
    sugar = barAt(Panel17, 24, 25, session::BarId::sugar);

    Panel12 = makePanel(Panel11, QRect(2, 465, 104, 45), Bevel::raised, false);
    makeTitle(Panel12, QT_TRANSLATE_NOOP("panel::TForm1", "Magnus tényező"));
    makeGreekCaption(Panel12, 25, QStringLiteral("κ"), 19, QStringLiteral("M"), 8, black);
    kmagnus = barAt(Panel12, 24, 25, session::BarId::kmagnus);

    celpanel = makePanel(Panel11, QRect(2, 511, 104, 81), Bevel::flat, false);
    makeTitle(celpanel, QT_TRANSLATE_NOOP("panel::TForm1", "Célpont helye"));
    makeRowCaption(celpanel, 25, QStringLiteral("X0"), teal);
    y0cel = barAt(celpanel, 24, 25, session::BarId::y0cel);
    makeRowCaption(celpanel, 43, QStringLiteral("Y0"), fuchsia);
    x0cel = barAt(celpanel, 24, 43, session::BarId::x0cel);
    makeRowCaption(celpanel, 61, QStringLiteral("Z0"), olive);
    z0cel = barAt(celpanel, 24, 61, session::BarId::z0cel);
}

} // namespace panel
