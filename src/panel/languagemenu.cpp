#include "panel/languagemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace panel {

LanguageMenu::LanguageMenu(QMainWindow* window, QAction* before, std::function<void()> rewriteTexts)
    : QObject(window), window_(window), rewriteTexts_(std::move(rewriteTexts)) {
    // Each language is named in itself, and the menu in both: a user who reads
    // only one of them finds it whichever is shown. Available from the start
    // and during a flight, which a switch leaves alone.
    QMenuBar* bar = window->menuBar();
    nyelvMenu = new QMenu(QStringLiteral("Nyelv / Language"), bar);
    nyelv = bar->insertMenu(before, nyelvMenu);
    magyar = nyelvMenu->addAction(QStringLiteral("Magyar"));
    angol = nyelvMenu->addAction(QStringLiteral("English"));
    auto* choice = new QActionGroup(nyelvMenu);
    for (QAction* item : {magyar, angol}) {
        item->setCheckable(true);
        choice->addAction(item);
    }
    connect(magyar, &QAction::triggered, this, [this] { nyelvClick(Language::Hungarian); });
    connect(angol, &QAction::triggered, this, [this] { nyelvClick(Language::English); });
    window->installEventFilter(this);
}

void LanguageMenu::nyelvClick(Language language) {
    installLanguage(language);
    rememberLanguage(language);
    rewriteTexts_();
}

void LanguageMenu::textsWritten() {
    const bool hungarian = currentLanguage() == Language::Hungarian;
    magyar->setChecked(hungarian);
    angol->setChecked(!hungarian);
    writtenIn_ = currentLanguage();
}

bool LanguageMenu::eventFilter(QObject* watched, QEvent* event) {
    // Texts already written in the language the translators announce are left
    // as they are.
    if (watched == window_ && event->type() == QEvent::LanguageChange &&
        currentLanguage() != writtenIn_)
        rewriteTexts_();
    return QObject::eventFilter(watched, event);
}

} // namespace panel
