// How a flight plays: the playback speed, the simulated time under the
// iteration count, the speed of the playback against the clock, and what a
// refresh of the screen repaints.
#include "panel/tform1.h"

#include "panel/imageview.h"
#include "panel/playbackspeed.h"
#include "panel/textforms.h"
#include "panel/ticktimer.h"
#include "panel/translatedtexts.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>
#include <chrono>

namespace panel {

namespace {

constexpr std::int64_t nsPerSecond = 1'000'000'000;
// The speed is rewritten at most this often while a flight runs: a figure
// that changes with every tick cannot be read.
constexpr std::int64_t speedRefreshNs = 250'000'000;

std::int64_t clockNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void TForm1::createPlaybackControls() {
    // The playback speed: in "Ábrázolás" and in a box under the simulated time.
    abrazolasmodMenu->addSeparator();
    left->addPlaybackLines(abrazolasmodMenu, this);
    showSimulatedTime(1);
    PlaybackSpeedChoice* lejatszas = left->lejatszas;
    // "1×" keeps the real-time item's key; the window holds it, so that it
    // works whatever the menu shows.
    QAction* realTime = lejatszas->items[3];
    realTime->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(realTime);
    Timer1->simulatedTime = [this] { return session_.ball().t; };
    lejatszas->onChosen = [this](double rate) { setPlaybackRate(rate); };
    lejatszas->retranslate(decimalSeparator());
    const double rate = lejatszas->rate();
    Timer1->setPlaybackRate(rate);
    left->bar(session::BarId::timerido)->setEnabled(rate == PlaybackSpeedChoice::byRefreshPeriod);
}

void TForm1::setPlaybackRate(double rate) {
    if (left->lejatszas->rate() != rate) {
        left->lejatszas->choose(rate); // tells this again
        return;
    }
    // At a rate the clock, not the refresh period, sets the pace.
    left->bar(session::BarId::timerido)->setEnabled(rate == PlaybackSpeedChoice::byRefreshPeriod);
    Timer1->setPlaybackRate(rate);
    playbackStarted();
}

void TForm1::showSimulatedTime(int stepcount) {
    const sim::Slot& slot = session_.tracks().current();
    left->showSimulatedTime(slot.time[std::clamp(stepcount, 1, sim::maxPoints)],
                            decimalSeparator());
}

void TForm1::playbackStarted() {
    playbackStartNs_ = speedShownNs_ = clockNs();
    playbackStartTime_ = session_.ball().t;
    left->clearPlaybackSpeed();
}

// The simulated time played since the ticks last started, against the clock.
void TForm1::showPlaybackSpeed(bool now) {
    const std::int64_t at = clockNs();
    if (!now && at - speedShownNs_ < speedRefreshNs) return;
    speedShownNs_ = at;
    const sim::Slot& slot = session_.tracks().current();
    const double played =
        slot.time[std::clamp(slot.stepcount, 1, sim::maxPoints)] - playbackStartTime_;
    const double elapsed = double(at - playbackStartNs_) / double(nsPerSecond);
    if (elapsed <= 0 || played <= 0) return;
    left->showPlaybackSpeed(played / elapsed, decimalSeparator());
}

} // namespace panel
