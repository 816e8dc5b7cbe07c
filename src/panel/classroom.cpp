// What makes the window fit for a classroom: the legend and thick lines for a
// projector, the hint on the empty picture, the manual and the about box.
#include "panel/tform1.h"

#include "panel/imageview.h"
#include "panel/manualviewer.h"
#include "panel/translatedtexts.h"

#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace panel {

void TForm1::createClassroomOptions() {
    abrazolasmodMenu->addSeparator();
    jelmagyarazat = addRememberedOption(abrazolasmodMenu, QT_TR_NOOP("Jelmagyarázat"),
                                        QStringLiteral("abrazolas/jelmagyarazat"));
    vastagvonalak = addRememberedOption(abrazolasmodMenu, QT_TR_NOOP("Vastag vonalak"),
                                        QStringLiteral("abrazolas/vastagvonalak"));

    // "Súgó" just before the exit command, which stays the last.
    sugoMenu = new QMenu(this);
    sugo = sugoMenu->menuAction();
    setTranslated(sugo, "text", staticMetaObject.className(), QT_TR_NOOP("Súgó"));
    menuBar()->insertAction(kilepes, sugo);
    kezikonyv = new QAction(sugoMenu);
    setTranslated(kezikonyv, "text", staticMetaObject.className(), QT_TR_NOOP("Kézikönyv"));
    kezikonyv->setShortcut(QKeySequence(Qt::Key_F1));
    sugoMenu->addAction(kezikonyv);
    addAction(kezikonyv); // F1 works whatever the menu bar shows
    connect(kezikonyv, &QAction::triggered, this, [this] { kezikonyvClick(); });

    Image->emptyHint = firstStartHint();
}

QString TForm1::firstStartHint() const {
    // The steps in the order they work: the menus and the panels appear only
    // after "Beállítások".
    return tr("Nyomja meg a „Beállítások” gombot a bal felső sarokban; utána válasszon egy "
              "kész példát a „Példák” menüből, vagy állítsa be a rúgást a csúszkákkal; "
              "végül nyomja meg az „Indít” gombot.\n\n"
              "Az F1 billentyű megnyitja a kézikönyvet.");
}

void TForm1::kezikonyvClick() {
    if (!manualViewer) manualViewer = new ManualViewer(this);
    manualViewer->showManual();
}

} // namespace panel
