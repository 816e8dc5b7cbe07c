#pragma once

#include <QObject>

class QFrame;
class QScrollBar;
class QWidget;

namespace panel {

// The window's right side panel, `Panel11`, and its bars: the launch point,
// velocity and spin, the wind, the medium's and the ball's density, the ball's
// radius, the Magnus factor and the target. It makes and lays them out; the
// bars are views of the settings model, bound by the window (BarBinding), and
// what a move of one does is its row's (session::barSpec).
class SettingsPanel : public QObject {
  public:
    // Makes the panel at the right edge of `area`.
    SettingsPanel(QWidget* area, QObject* window);

    // Every triple: the teal X row drives the y component, the fuchsia Y row
    // the x component, the olive Z row z, as the box's edges are coloured.
    QFrame* Panel11 = nullptr;
    QFrame* Panel7 = nullptr; // "Kezdőhelyzet"
    QScrollBar* y0 = nullptr;
    QScrollBar* x0 = nullptr;
    QScrollBar* z0 = nullptr;
    QFrame* Panel5 = nullptr; // "Kezdősebesség"
    QScrollBar* vy0 = nullptr;
    QScrollBar* vx0 = nullptr;
    QScrollBar* vz0 = nullptr;
    QFrame* Panel3 = nullptr; // "Kezdő szögsebesség"
    QScrollBar* w0y = nullptr;
    QScrollBar* w0x = nullptr;
    QScrollBar* w0z = nullptr;
    QFrame* Panel4 = nullptr; // "Szélsebesség"
    QScrollBar* vszely = nullptr;
    QScrollBar* vszelx = nullptr;
    QScrollBar* vszelz = nullptr;
    QFrame* Panel6 = nullptr; // "Közeg sűrűsége"
    QScrollBar* kozegsuruseg = nullptr;
    QFrame* Panel16 = nullptr; // "Labda sűrűsége"
    QScrollBar* labdasuruseg = nullptr;
    QFrame* Panel17 = nullptr; // "Labda sugara"
    QScrollBar* sugar = nullptr;
    QFrame* Panel12 = nullptr; // "Magnus tényező"
    QScrollBar* kmagnus = nullptr;
    QFrame* celpanel = nullptr; // "Célpont helye"
    QScrollBar* y0cel = nullptr;
    QScrollBar* x0cel = nullptr;
    QScrollBar* z0cel = nullptr;
};

} // namespace panel
