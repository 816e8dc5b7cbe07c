// Takes the README's screenshots: the window on a real display (run it under
// Xvfb, see scripts/screenshots.sh) in one language: after "Foci 1" has flown
// and been kept and a second kick has flown beside it, with the legend on; or,
// with "hint", the window as a first start shows it; with "plots", the same
// two kicks with the plots open; with "legend", ten kept kicks and the three
// comparison flights with the plots open; with "settings-end", the settings
// panel scrolled to its last row; with "plots-panel", only the plots panel of
// "legend"; with "aim", only the aim dialog after a search for the top left
// corner; with "map", only the outcome map of "Foci 1" over Vox and ωz, with
// the aim's answers for the top left corner; with "weather", only the weather
// dialog of the real ball at 30 °C and 795 hPa (2000 m).
//   csavarlabda-screenshot hu|en FILE.png
//       [hint|plots|legend|settings-end|plots-panel|aim|map|weather]
// It never reads or writes the user's preferences: they go to a temporary folder.
#include "panel/aimdialog.h"
#include "panel/language.h"
#include "panel/mapdialog.h"
#include "panel/plotsdock.h"
#include "panel/sidescroller.h"
#include "panel/tform1.h"
#include "panel/ticktimer.h"
#include "panel/weatherdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
    const char* const modes[] = {"hint",        "plots", "legend", "settings-end",
                                 "plots-panel", "aim",   "map",    "weather"};
    const bool knownMode =
        argc < 4 || std::any_of(std::begin(modes), std::end(modes),
                                [&](const char* m) { return std::strcmp(argv[3], m) == 0; });
    if (argc < 3 || argc > 4 ||
        (std::strcmp(argv[1], "hu") != 0 && std::strcmp(argv[1], "en") != 0) || !knownMode) {
        std::fprintf(stderr, "usage: csavarlabda-screenshot hu|en FILE.png "
                             "[hint|plots|legend|settings-end|plots-panel|aim|map|weather]\n");
        return 2;
    }
    const std::string mode = argc == 4 ? argv[3] : "";
    const bool hintOnly = mode == "hint";
    const bool tenKicks = mode == "legend" || mode == "plots-panel";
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
    const auto settle = [](int ms = 300) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle();
    if (!hintOnly) {
        window.left->start->click();
        window.Foci1->trigger();
        window.jelmagyarazat->trigger();
        if (mode == "plots" || tenKicks) window.plotsDock->grafikonok->trigger();
        if (tenKicks) {
            window.porgesnelkul->trigger();
            window.legurester->trigger();
            window.valosaghulabdaval->trigger();
        }
        const int kicks = mode == "aim" ? 0 : tenKicks ? 10 : 2;
        for (int kick = 1; kick <= kicks; ++kick) {
            if (kick > 1) {
                window.tarolas->trigger();
                window.settings->bar(session::BarId::vx0)
                    ->setValue(window.settings->bar(session::BarId::vx0)->value() +
                               (tenKicks ? 2 : 6));
            }
            window.left->ujraindit->click();
            window.flyToEnd();
        }
        // The kicks were flown at once, not played: the playback speed's
        // readout would tell the pace of that (thousands of times the world's),
        // which no one playing a kick sees, so it stays empty.
        window.left->clearPlaybackSpeed();
        if (mode == "settings-end") {
            window.left->start->click();
            QScrollBar* bar = window.rightScroller->bar();
            bar->setValue(bar->maximum());
        }
        settle();
    }

    if (mode == "map") {
        window.left->start->click(); // the settings shown, where "Célzás…" is offered
        window.celzasClick();
        window.aimDialog->topLeft->setChecked(true);
        window.aimDialog->kereses();
        while (window.aimDialog->searching())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        window.aimDialog->closeButton->click();
        window.eredmenyterkepClick();
        panel::MapDialog* map = window.mapDialog;
        map->resize(720, 640);
        map->szamitasButton->click();
        while (map->computing())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        // A cell's values and ending, as hovering shows them.
        map->cellText->setText(
            map->describeCell(map->request().columns / 4, map->request().rows / 2));
        settle();
        if (!map->grab().save(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "csavarlabda-screenshot: cannot save %s\n", argv[2]);
            return 1;
        }
        return 0;
    }

    QPixmap shot;
    if (mode == "weather") {
        for (QAction* item : window.legellenallasMenu->actions())
            if (item->text() == QCoreApplication::translate("panel::TForm1", "valósághű labda"))
                item->trigger();
        window.idojarasClick();
        panel::WeatherDialog* dialog = window.weatherDialog;
        for (const panel::WeatherDialog::Row& row : dialog->rows) {
            if (row.setting->id == session::AirSettingId::temperature) row.value->setValue(30);
            if (row.setting->id == session::AirSettingId::pressure) row.value->setValue(795);
        }
        settle();
        shot = dialog->grab();
    } else if (mode == "plots-panel") {
        shot = window.plotsDock->grab();
    } else if (mode == "aim") {
        window.celzasClick();
        panel::AimDialog* dialog = window.aimDialog;
        for (std::size_t i = 0; i < 3; ++i) // the launch velocity's three bars
            dialog->freeBars[i]->setChecked(true);
        dialog->topLeft->setChecked(true);
        dialog->keresesButton->click();
        QElapsedTimer clock;
        clock.start();
        while (dialog->searching() && clock.elapsed() < 120000)
            settle(50);
        settle();
        shot = dialog->grab();
    } else if (QScreen* screen = window.screen()) {
        shot = screen->grabWindow(0);
    }
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "csavarlabda-screenshot: cannot save %s\n", argv[2]);
        return 1;
    }
    return 0;
}
