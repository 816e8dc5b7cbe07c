#include "filereports/preferencesguard.h"
#include "panel/commandline.h"
#include "panel/language.h"
#include "panel/tform1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>

#include <optional>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Csavarlabda"));
    QApplication::setApplicationName(QStringLiteral("Csavarlabda"));
    // Before anything reads the remembered preferences: a damaged file there
    // (a FIFO, a huge file) must not keep the window from appearing.
    const std::optional<filereports::PreferencesRefusal> refused = filereports::guardPreferences();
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
    // For checking an installed copy: the window starts, shows itself and
    // quits by itself after this many milliseconds. Not for users, so hidden.
    QCommandLineOption quitAfter(QStringLiteral("quit-after"), QString(), QStringLiteral("ms"));
    quitAfter.setFlags(QCommandLineOption::HiddenFromHelp);
    arguments.addOption(quitAfter);
    arguments.process(app);
    bool quitAfterNumber = false;
    const int quitAfterMs = arguments.value(quitAfter).toInt(&quitAfterNumber);
    if (arguments.isSet(quitAfter) && (!quitAfterNumber || quitAfterMs < 0)) arguments.showHelp(2);

    panel::TForm1 window;
    // Cover the screen also where no window manager maximises for us.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    if (refused)
        window.showNotice(filereports::preferencesText(*refused, filereports::windowLanguage()));
    // A file chosen in a file manager ("Open with") is read as "Adatok
    // beolvasása" reads it; a failure shows its error box over the window.
    if (!arguments.positionalArguments().isEmpty())
        window.openSettingsFile(
            panel::argumentBytes(argc, argv, arguments.positionalArguments().constFirst()));
    if (arguments.isSet(quitAfter)) QTimer::singleShot(quitAfterMs, &app, &QCoreApplication::quit);
    return app.exec();
}
