#include "panel/manualviewer.h"

#include "panel/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace panel {

QString ManualViewer::text() {
    const QString name = currentLanguage() == Language::Hungarian
                             ? QStringLiteral(":/manual/kezikonyv.md")
                             : QStringLiteral(":/manual/manual.en.md");
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

ManualViewer::ManualViewer(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(false);
    browser->setSearchPaths({QStringLiteral(":/manual")}); // the manual's pictures
    layout->addWidget(browser);
    resize(720, 640);
}

void ManualViewer::showManual() {
    setWindowTitle(QCoreApplication::translate("panel::ManualViewer", "Csavarlabda – Kézikönyv"));
    browser->setMarkdown(text());
    show();
    raise();
    activateWindow();
}

} // namespace panel
