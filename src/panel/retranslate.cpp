// The rewrite of every text of the window in the current language.
#include "panel/tform1.h"

#include "panel/picturepresenter.h"
#include "panel/plotsdock.h"

#include "panel/imageview.h"
#include "panel/languagemenu.h"
#include "panel/manualviewer.h"
#include "panel/playbackspeed.h"

#include "panel/aimdialog.h"
#include "panel/textforms.h"
#include "panel/translatedtexts.h"
#include "panel/valuelabel.h"

#include <QLabel>
#include <QScrollBar>

namespace panel {

void TForm1::createLanguageMenu() {
    languageMenu = new LanguageMenu(this, kilepes, [this] { retranslate(); });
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
    // The hints from the model's positions; a value held at the end of its
    // bar stays marked so.
    bars_->retranslateHints();
    showReadouts();
    // The legends name the flights in the new language at once: the
    // picture's (once there is a picture) and the plots'.
    if (picture_->hasBitmap()) rajzolasvezerlo();
    if (plotsDock) plotsDock->refresh();
    languageMenu->textsWritten();
    Q_EMIT retranslated();
}

} // namespace panel
