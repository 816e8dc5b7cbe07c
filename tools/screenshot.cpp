// Takes the README's screenshots: the window on a real display (run it under
// Xvfb, see scripts/screenshots.sh) after "Foci 1" has flown, in one language.
//   csavarlabda-screenshot hu|en FILE.png
// It never writes the user's preferences: the language is set for this run only.
#include "panel/language.h"
#include "panel/tform1.h"
#include "panel/ticktimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "hu") != 0 && std::strcmp(argv[1], "en") != 0)) {
        std::fprintf(stderr, "usage: csavarlabda-screenshot hu|en FILE.png\n");
        return 2;
    }
    QApplication app(argc, argv);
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
    window.start->click();
    window.Foci1->trigger();
    window.ujraindit->click();
    window.flyToEnd();
    settle();

    QScreen* screen = window.screen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "csavarlabda-screenshot: cannot save %s\n", argv[2]);
        return 1;
    }
    return 0;
}
