#include "panel/language.h"
#include "panel/tform1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Csavarlabda"));
    QApplication::setOrganizationName(QStringLiteral("Csavarlabda"));
    panel::installLanguage(panel::startLanguage());
    panel::TForm1 window;
    // Cover the screen also where no window manager maximises for us.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
