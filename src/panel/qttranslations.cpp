#include "panel/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace panel {

namespace {
QPointer<QTranslator> installed; // owned by the application
} // namespace

bool useQtTranslations(const QLocale& language) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (language.language() == QLocale::English) return true;
    auto* translator = new QTranslator(app);
    // "qt" gathers the catalogues of Qt's modules (qtbase and the others).
    if (!translator->load(language, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace panel
