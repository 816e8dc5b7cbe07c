#include "panel/language.h"

#include "panel/qttranslations.h"
#include "panel/tform1.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace panel {

namespace {

const QString languageKey = QStringLiteral("nyelv");

struct Translators {
    QTranslator* window = nullptr; // ours, English only
    Language current = Language::Hungarian;
};

Translators& translators() {
    static Translators installed;
    return installed;
}

QString code(Language language) {
    return language == Language::Hungarian ? QStringLiteral("hu") : QStringLiteral("en");
}

// A translation is ours and whole enough to use when it knows the first
// button of the window; otherwise the window would start without text.
bool usable(const QTranslator& translator) {
    return !translator.isEmpty() &&
           !translator.translate(TForm1::staticMetaObject.className(), "Beállítások").isEmpty();
}

void uninstall(QTranslator*& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

Language systemLanguage(const QLocale& locale) {
    return locale.language() == QLocale::Hungarian ? Language::Hungarian : Language::English;
}

Language startLanguage() {
    const QString chosen = QSettings().value(languageKey).toString();
    if (chosen == code(Language::Hungarian)) return Language::Hungarian;
    if (chosen == code(Language::English)) return Language::English;
    return systemLanguage(QLocale::system());
}

void rememberLanguage(Language language) {
    QSettings().setValue(languageKey, code(language));
}

QLocale numberLocale(Language language) {
    return language == Language::Hungarian ? QLocale(QLocale::Hungarian, QLocale::Hungary)
                                           : QLocale(QLocale::English, QLocale::UnitedStates);
}

bool installLanguage(Language language, const QString& translationFile) {
    Translators& t = translators();
    uninstall(t.window);

    bool loaded = true;
    Language shown = language;
    if (language == Language::English) {
        auto* window = new QTranslator(QCoreApplication::instance());
        loaded = window->load(translationFile) && usable(*window);
        if (loaded) {
            t.window = window;
            QCoreApplication::installTranslator(window);
        } else {
            delete window;
            shown = Language::Hungarian;
        }
    }
    // Qt's own texts (dialog buttons, file dialogs) follow.
    useQtTranslations(numberLocale(shown));
    QLocale::setDefault(numberLocale(shown));
    t.current = shown;
    return loaded;
}

Language currentLanguage() {
    return translators().current;
}

} // namespace panel
