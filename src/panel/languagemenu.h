#pragma once

#include "panel/language.h"

#include <QObject>

#include <functional>

class QAction;
class QEvent;
class QMainWindow;
class QMenu;

namespace panel {

// The "Nyelv / Language" menu: its two languages, the switch (the translators
// installed, the choice kept for the next start) and the one rewrite of the
// window's texts that a switch calls for.
//
// The window writes its own texts (`rewriteTexts`) and tells the menu when it
// has (`textsWritten`). A switch from the menu asks for the rewrite at once;
// the translators it changed announce themselves to the window afterwards,
// once or more, and those announcements are let pass, since the texts are
// already in their language. A language changed some other way is still
// followed, once.
class LanguageMenu : public QObject {
    Q_OBJECT

  public:
    // Puts the menu into `window`'s menu bar in front of `before`.
    LanguageMenu(QMainWindow* window, QAction* before, std::function<void()> rewriteTexts);

    // "Nyelv / Language": the same in every language, so that anyone finds it.
    QMenu* nyelvMenu = nullptr;
    QAction* nyelv = nullptr;
    QAction* magyar = nullptr;
    QAction* angol = nullptr;

    // Shows the window in `language` at once and keeps the choice for the next start.
    void nyelvClick(Language language);
    // The window's texts are now in the current language: its item is marked.
    void textsWritten();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QObject* window_;
    std::function<void()> rewriteTexts_;
    Language writtenIn_ = Language::Hungarian; // the language the texts are written in
};

} // namespace panel
