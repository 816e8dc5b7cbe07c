// Takes the README's picture of a measured flight: a curling kick "filmed" with
// 2 cm of noise, read as a measured flight, fitted, the fit applied and flown,
// with the plots open and the fit dialog showing its result; with "dialog",
// the fit dialog alone. Run it under Xvfb (see scripts/screenshots.sh).
//   csavarlabda-screenshot-measured hu|en FILE.png [dialog]
// It never reads or writes the user's preferences: they go to a temporary
// folder, so that a plots panel remembered open does not close at its item.
#include "measured/flight.h"
#include "panel/fitdialog.h"
#include "panel/language.h"
#include "panel/leftpanel.h"
#include "panel/plotsdock.h"
#include "panel/tform1.h"
#include "sim/flight.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

namespace {

void settle(int ms = 300) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The kick of `p` with a little more speed and spin, at 60 frames a second, with noise.
QByteArray filmedKick(const sim::Parameters& p) {
    sim::ContinuousLaunch truth = sim::continuousLaunch(p);
    truth.velocity.y += 1.7;
    truth.spin.z += 7.3;
    auto slot = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(p, truth, *slot);
    const double upm = sim::unitspermetre(p);
    std::mt19937 random(21);
    std::normal_distribution<double> noise(0, 0.02);
    QByteArray text = "t;x;y;z\n";
    int hint = 1;
    for (int i = 0; i / 60.0 < slot->time[slot->stepcount] - 0.05; i += 1) {
        const double t = i / 60.0;
        const sim::Vec3 at = measured::positionAt(*slot, t, upm, hint);
        text += QString::asprintf("%.4f;%.4f;%.4f;%.4f\n", t,
                                  (at.y - sim::center) / upm + noise(random),
                                  (at.x - sim::center) / upm + noise(random),
                                  (at.z - sim::center) / upm + noise(random))
                    .toUtf8();
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool dialogOnly = argc == 4 && std::strcmp(argv[3], "dialog") == 0;
    if ((argc != 3 && !dialogOnly) ||
        (std::strcmp(argv[1], "hu") != 0 && std::strcmp(argv[1], "en") != 0)) {
        std::fprintf(stderr, "usage: csavarlabda-screenshot-measured hu|en FILE.png [dialog]\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QTemporaryDir preferences;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, preferences.path());
    panel::installLanguage(std::strcmp(argv[1], "hu") == 0 ? panel::Language::Hungarian
                                                           : panel::Language::English);
    panel::TForm1 window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    settle();
    window.left->start->click();
    window.Foci1->trigger();
    window.sorfal->trigger();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kick.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(filmedKick(window.parameters()));
    file.close();
    if (!window.loadMeasuredFile(path)) return 1;
    window.plotsDock->grafikonok->trigger();

    window.illesztesClick();
    panel::FitDialog* dialog = window.fitDialog;
    dialog->illesztesButton->click();
    while (dialog->fitting() || !dialog->result()) {
        settle(50);
        if (!dialog->fitting() && !dialog->result()) break;
    }
    dialog->alkalmazButton->click();
    window.left->ujraindit->click();
    window.flyToEnd();
    // Flown at once, not played: no playback speed a person would see.
    window.left->clearPlaybackSpeed();
    window.plotsDock->refresh();
    dialog->move(window.width() / 2 - 200, 60);
    settle(600);

    QScreen* screen = window.screen();
    const QPixmap shot = dialogOnly ? dialog->grab() : screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "csavarlabda-screenshot-measured: cannot save %s\n", argv[2]);
        return 1;
    }
    return 0;
}
