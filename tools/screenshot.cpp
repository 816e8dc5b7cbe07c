// Takes the README's screenshots: the window on a real display (run it under
// Xvfb, see scripts/screenshots.sh) in one language: after "Foci 1" has flown
// and been kept and a second kick has flown beside it, with the legend on; or,
// with "hint", the window as a first start shows it.
//   csavarlabda-screenshot hu|en FILE.png [hint]
// It never reads or writes the user's preferences: they go to a temporary folder.
#include "panel/language.h"
#include "panel/tform1.h"
#include "panel/ticktimer.h"

#include <QAction>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc < 3 || argc > 4 ||
        (std::strcmp(argv[1], "hu") != 0 && std::strcmp(argv[1], "en") != 0) ||
        (argc == 4 && std::strcmp(argv[3], "hint") != 0)) {
        std::fprintf(stderr, "usage: csavarlabda-screenshot hu|en FILE.png [hint]\n");
        return 2;
    }
    const bool hintOnly = argc == 4;
    QApplication app(argc, argv);
    const QTemporaryDir preferences;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, preferences.path());
    const bool hungarian = std::strcmp(argv[1], "hu") == 0;
    panel::installLanguage(hungarian ? panel::Language::Hungarian : panel::Language::English);

    panel::TForm1 window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    const auto settle = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle();
    if (!hintOnly) {
        window.left->start->click();
        window.Foci1->trigger();
        window.jelmagyarazat->trigger();
        window.left->ujraindit->click();
        window.flyToEnd();
        window.tarolas->trigger();
        window.settings->vx0->setValue(window.settings->vx0->value() + 6);
        window.left->ujraindit->click();
        window.flyToEnd();
        settle();
    }

    QScreen* screen = window.screen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "csavarlabda-screenshot: cannot save %s\n", argv[2]);
        return 1;
    }
    return 0;
}
