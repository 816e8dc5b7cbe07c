// The "Nyelv / Language" menu and the rewrite of every text in another language.
#include "panel/tform1.h"

#include "panel/imageview.h"
#include "panel/manualviewer.h"
#include "panel/playbackspeed.h"

#include "panel/aimdialog.h"
#include "panel/textforms.h"
#include "panel/translatedtexts.h"
#include "panel/valuelabel.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

namespace panel {

void TForm1::createLanguageMenu() {
    // Each language is named in itself, and the menu in both: a user who reads
    // only one of them finds it whichever is shown. Available from the start
    // and during a flight, which a switch leaves alone.
    nyelvMenu = new QMenu(QStringLiteral("Nyelv / Language"), menuBar());
    nyelv = menuBar()->insertMenu(kilepes, nyelvMenu);
    magyar = nyelvMenu->addAction(QStringLiteral("Magyar"));
    angol = nyelvMenu->addAction(QStringLiteral("English"));
    auto* choice = new QActionGroup(nyelvMenu);
    for (QAction* item : {magyar, angol}) {
        item->setCheckable(true);
        choice->addAction(item);
    }
    connect(magyar, &QAction::triggered, this, [this] { nyelvClick(Language::Hungarian); });
    connect(angol, &QAction::triggered, this, [this] { nyelvClick(Language::English); });
    retranslate();
}

void TForm1::nyelvClick(Language language) {
    installLanguage(language);
    rememberLanguage(language);
    retranslate();
}

void TForm1::retranslate() {
    retranslateTexts(this);
    textForms_->translate();
    left->retranslate(decimalSeparator());
    // A closed aim dialog is made anew in the new language the next time it
    // opens; an open one rewrites its own texts on retranslated().
    if (aimDialog && !aimDialog->isVisible()) {
        delete aimDialog;
        aimDialog = nullptr;
    }
    fillMemo();
    Image->emptyHint = firstStartHint();
    if (manualViewer && manualViewer->isVisible()) manualViewer->showManual();
    // The hints from the bars' positions; bars without a hint of their own
    // (a text box's) are left alone.
    for (QScrollBar* bar : findChildren<QScrollBar*>()) {
        const QString hint = hintText(bar);
        if (hint.isEmpty()) continue;
        bar->setToolTip(hint);
        // A value held at the end of its bar stays marked so.
        if (auto* label = static_cast<ValueLabel*>(valueLabel(bar)))
            label->showValue(hint, label->limit());
    }
    showReadouts();
    const bool hungarian = currentLanguage() == Language::Hungarian;
    magyar->setChecked(hungarian);
    angol->setChecked(!hungarian);
    translatedFor_ = currentLanguage();
    Q_EMIT retranslated();
}

void TForm1::changeEvent(QEvent* event) {
    // A switch of the menu has rewritten the texts already; the translators it
    // changed announce themselves afterwards, once or more, and are let pass.
    if (event->type() == QEvent::LanguageChange && magyar && currentLanguage() != translatedFor_)
        retranslate();
    QMainWindow::changeEvent(event);
}

} // namespace panel
