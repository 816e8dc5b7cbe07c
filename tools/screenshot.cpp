// Takes the README's screenshots: the window on a real display (run it under
// Xvfb, see scripts/screenshots.sh) in one language: after "Foci 1" has flown
// and been kept and a second kick has flown beside it, with the legend on; or,
// with "hint", the window as a first start shows it; with "plots", the same
// two kicks with the plots open; with "legend", ten kept kicks and both
// comparison flights with the plots open; with "settings-end", the settings
// panel scrolled to its last row.
//   csavarlabda-screenshot hu|en FILE.png [hint|plots|legend|settings-end]
// It never reads or writes the user's preferences: they go to a temporary folder.
#include "panel/language.h"
#include "panel/plotsdock.h"
#include "panel/sidescroller.h"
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

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
    const char* const modes[] = {"hint", "plots", "legend", "settings-end"};
    const bool knownMode =
        argc < 4 || std::any_of(std::begin(modes), std::end(modes),
                                [&](const char* m) { return std::strcmp(argv[3], m) == 0; });
    if (argc < 3 || argc > 4 ||
        (std::strcmp(argv[1], "hu") != 0 && std::strcmp(argv[1], "en") != 0) || !knownMode) {
        std::fprintf(
            stderr,
            "usage: csavarlabda-screenshot hu|en FILE.png [hint|plots|legend|settings-end]\n");
        return 2;
    }
    const std::string mode = argc == 4 ? argv[3] : "";
    const bool hintOnly = mode == "hint";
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
        if (mode == "plots" || mode == "legend") window.plotsDock->grafikonok->trigger();
        if (mode == "legend") {
            window.porgesnelkul->trigger();
            window.legurester->trigger();
        }
        const int kicks = mode == "legend" ? 10 : 2;
        for (int kick = 1; kick <= kicks; ++kick) {
            if (kick > 1) {
                window.tarolas->trigger();
                window.settings->bar(session::BarId::vx0)
                    ->setValue(window.settings->bar(session::BarId::vx0)->value() +
                               (mode == "legend" ? 2 : 6));
            }
            window.left->ujraindit->click();
            window.flyToEnd();
        }
        // The kicks were flown at once, not played: no playback speed to show.
        window.left->clearPlaybackSpeed();
        if (mode == "settings-end") {
            window.left->start->click();
            QScrollBar* bar = window.rightScroller->bar();
            bar->setValue(bar->maximum());
        }
        settle();
    }

    QScreen* screen = window.screen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "csavarlabda-screenshot: cannot save %s\n", argv[2]);
        return 1;
    }
    return 0;
}
