#include "panel/language.h"
#include "panel/tform1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Csavarlabda"));
    QApplication::setApplicationName(QStringLiteral("Csavarlabda"));
    // The language comes first: the help text below speaks it too.
    panel::installLanguage(panel::startLanguage());

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "Egy pörgő labda repülése közegben."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(
        QCoreApplication::translate("main", "FÁJL"),
        QCoreApplication::translate("main", "Beolvasandó beállításfájl (elhagyható)."),
        QCoreApplication::translate("main", "[FÁJL]"));
    arguments.process(app);

    panel::TForm1 window;
    // Cover the screen also where no window manager maximises for us.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // A file chosen in a file manager ("Open with") is read as "Adatok
    // beolvasása" reads it; a failure shows its error box over the window.
    if (!arguments.positionalArguments().isEmpty())
        window.openSettingsFile(arguments.positionalArguments().constFirst());
    return app.exec();
}
