// The keys: Space and Esc for the run buttons, the file commands on Ctrl,
// the arrows and + / - for the view.
#include "panel/tform1.h"

#include "panel/ticktimer.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace panel {

namespace {

// A focused bar takes the arrow keys as it would itself (left and down one
// step back, right and up one step on), and only once: the window's shortcut
// gets the key first and the bar never sees it.
bool stepFocusedBar(QAbstractSlider::SliderAction action) {
    if (auto* bar = qobject_cast<QAbstractSlider*>(QApplication::focusWidget())) {
        bar->triggerAction(action);
        return true;
    }
    return false;
}

} // namespace

void TForm1::createShortcuts() {
    const auto key = [this](QKeySequence sequence, auto handler) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    key(Qt::Key_Space, [this] { pressRunKey(); });
    key(Qt::Key_Escape, [this] { left->stop->click(); }); // does nothing while "Stop" is disabled
    key(Qt::Key_Left, [this] {
        if (!stepFocusedBar(QAbstractSlider::SliderSingleStepSub) && viewAvailable())
            rotateView(-keyDegrees, 0);
    });
    key(Qt::Key_Right, [this] {
        if (!stepFocusedBar(QAbstractSlider::SliderSingleStepAdd) && viewAvailable())
            rotateView(keyDegrees, 0);
    });
    key(Qt::Key_Up, [this] {
        if (!stepFocusedBar(QAbstractSlider::SliderSingleStepAdd) && viewAvailable())
            rotateView(0, -keyDegrees);
    });
    key(Qt::Key_Down, [this] {
        if (!stepFocusedBar(QAbstractSlider::SliderSingleStepSub) && viewAvailable())
            rotateView(0, keyDegrees);
    });
    for (QKeySequence plus :
         {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)})
        key(plus, [this] {
            if (viewAvailable()) zoomView(1);
        });
    for (QKeySequence minus :
         {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)})
        key(minus, [this] {
            if (viewAvailable()) zoomView(-1);
        });

    // The menu shows these beside its items; like the items they work only
    // while the "Fájl" menu is shown and enabled.
    adatmentes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    adatbeolvasas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    kepmentes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
}

void TForm1::pressRunKey() {
    if (session_.mayPause()) {
        left->stop->click();
        return;
    }
    for (QPushButton* button : {left->ujraindit, left->stop, left->tovabb})
        if (button->isEnabled()) {
            button->click();
            return;
        }
}

} // namespace panel
