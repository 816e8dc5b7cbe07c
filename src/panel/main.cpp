#include "panel/qttranslations.h"
#include "panel/tform1.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Csavarlabda"));
    // The window speaks Hungarian, and so do Qt's own dialogs and buttons.
    panel::useQtTranslations(QLocale(QLocale::Hungarian, QLocale::Hungary));
    panel::TForm1 window;
    // Cover the screen also where no window manager maximises for us.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
