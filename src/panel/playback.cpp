// How a flight plays: the real-time switch, the simulated time under the
// iteration count, the speed of the playback against the clock, and what a
// refresh of the screen repaints.
#include "panel/tform1.h"

#include "panel/imageview.h"
#include "panel/textforms.h"
#include "panel/ticktimer.h"
#include "panel/translatedtexts.h"

#include <QAction>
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

const QString realTimeKey = QStringLiteral("lejatszas/valosideju");

constexpr std::int64_t nsPerSecond = 1'000'000'000;
// The speed is rewritten at most this often while a flight runs: a figure
// that changes with every tick cannot be read.
constexpr std::int64_t speedRefreshNs = 250'000'000;

std::int64_t clockNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// "1,175" with the given decimal separator.
QString withSeparator(double value, int decimals, char separator) {
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(separator));
    return text;
}

} // namespace

void TForm1::createPlaybackControls() {
    // One more line under the iteration count; the panels below move down to
    // make room for it.
    constexpr int line = 16;
    Panel8->resize(Panel8->width(), Panel8->height() + line);
    for (QFrame* below : {Panel2, Panel1, Panel15, sorfalpanel})
        below->move(below->x(), below->y() + line);
    const int top = Label22->y() + line;
    szimulaltido = new QLabel(Panel8);
    szimulaltido->setGeometry(6, top, 60, 14);
    setTranslated(szimulaltido, "toolTip", staticMetaObject.className(),
                  QT_TR_NOOP("A szimulált idő az elrúgás óta"));
    lejatszasiseb = new QLabel(Panel8);
    lejatszasiseb->setGeometry(66, top, 36, 14); // room for "9999×"
    lejatszasiseb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTranslated(lejatszasiseb, "toolTip", staticMetaObject.className(),
                  QT_TR_NOOP("A lejátszás sebessége a valós időhöz képest"));
    showSimulatedTime(1);

    abrazolasmodMenu->addSeparator();
    valosideju =
        addItem(abrazolasmodMenu, QT_TR_NOOP("Valós idejű lejátszás"), &TForm1::valosidejuClick);
    valosideju->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // The window holds the item too, so that its key works whatever the menu shows.
    addAction(valosideju);
    Timer1->simulatedTime = [this] { return session_.ball().t; };

    const bool on = QSettings().value(realTimeKey, false).toBool();
    valosideju->setChecked(on);
    Timer1->setRealTime(on);
    timerido->setEnabled(!on);
}

void TForm1::valosidejuClick() {
    const bool on = !valosideju->isChecked();
    valosideju->setChecked(on);
    // In real time the clock, not the refresh period, sets the pace.
    timerido->setEnabled(!on);
    Timer1->setRealTime(on);
    playbackStarted();
    QSettings().setValue(realTimeKey, on);
}

void TForm1::showSimulatedTime(int stepcount) {
    const sim::Slot& slot = session_.tracks().current();
    shownTime_ = slot.time[std::clamp(stepcount, 1, sim::maxPoints)];
    writeSimulatedTime();
}

void TForm1::writeSimulatedTime() {
    szimulaltido->setText(
        textForms_->simulatedTime.arg(withSeparator(shownTime_, 3, decimalSeparator())));
}

void TForm1::playbackStarted() {
    playbackStartNs_ = speedShownNs_ = clockNs();
    playbackStartTime_ = session_.ball().t;
    lejatszasiseb->clear();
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
    const double speed = played / elapsed;
    shownSpeed_ = speed;
    writePlaybackSpeed();
}

void TForm1::writePlaybackSpeed() {
    const int decimals = shownSpeed_ >= 10 ? 0 : shownSpeed_ >= 1 ? 1 : 2;
    lejatszasiseb->setText(
        textForms_->playbackSpeed.arg(withSeparator(shownSpeed_, decimals, decimalSeparator())));
}

} // namespace panel
