// "Célzás…": the menu command that opens the aim dialog, and setting a found
// launch on the bars.
#include "panel/tform1.h"

#include "panel/aimdialog.h"
#include "panel/eventwatcher.h"
#include "panel/ticktimer.h"
#include "panel/translatedtexts.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QMenuBar>
#include <QScrollBar>

#include <array>

namespace panel {

void TForm1::createAimCommand() {
    celzas = new QAction(this);
    setTranslated(celzas, "text", staticMetaObject.className(), QT_TR_NOOP("Célzás…"));
    celzas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    setTranslated(celzas, "toolTip", staticMetaObject.className(), QT_TR_NOOP("Célzás… (%1)"),
                  {celzas->shortcut().toString(QKeySequence::NativeText)});
    menuBar()->insertAction(tarolas, celzas);
    connect(celzas, &QAction::triggered, this, [this] { celzasClick(); });
    // Shown with the other menus once "Beállítások" has been pressed.
    connect(peldak, &QAction::changed, this, [this] { updateAimCommand(); });
    // The command is available exactly while the settings (the right panel) are shown.
    settings->Panel11->installEventFilter(new EventWatcher(
        this, {QEvent::ShowToParent, QEvent::HideToParent}, [this] { updateAimCommand(); }));
    updateAimCommand();
}

void TForm1::updateAimCommand() {
    celzas->setVisible(peldak->isVisible());
    celzas->setEnabled(!settings->Panel11->isHidden() && !session_.flying());
}

void TForm1::celzasClick() {
    if (!celzas->isEnabled()) return;
    if (!aimDialog) aimDialog = new AimDialog(*this);
    aimDialog->prepare();
    aimDialog->open();
}

void TForm1::applyLaunch(const sim::Parameters& launch) {
    {
        DrawingBatch batch(*this);
        session::Settings next = model_;
        next.applyLaunch(launch);
        if (!(next == model_)) rememberSettings();
        bars_->take(next);
    }
    startClick();
}

} // namespace panel
