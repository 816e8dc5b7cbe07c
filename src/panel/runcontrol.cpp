// The four run buttons, the tick, the two slot commands and the frame.
#include "panel/tform1.h"

#include "panel/imageview.h"
#include "panel/picturepresenter.h"
#include "panel/ticktimer.h"
#include "view/imagecanvas.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace panel {

sim::Parameters TForm1::parameters() const {
    return model_.parameters();
}

frame::DisplayOptions TForm1::displayOptions() const {
    frame::DisplayOptions options;
    options.palya = palya->isChecked();
    options.labda = labda->isChecked();
    options.tengelyek = tengelyek->isChecked();
    options.segedvonalak = segedvonalak->isChecked();
    options.sebessegvektor = sebessegvektor->isChecked();
    options.forgastengely = forgastengely->isChecked();
    options.szelirany = szelirany->isChecked();
    options.vastagvonalak = vastagvonalak && vastagvonalak->isChecked();
    options.jelmagyarazat = jelmagyarazat && jelmagyarazat->isChecked();
    if (options.jelmagyarazat) {
        options.legendCurrent = tr("most").toStdString();
        options.legendWithoutSpin = tr("Pörgés nélkül").toStdString();
        options.legendWithoutMedium = tr("Légüres térben").toStdString();
        options.legendRealBall = tr("valósághű labdával").toStdString();
        options.legendMeasured = tr("Mért pálya").toStdString();
        options.legendRight = uncoveredPicture().right() + 1; // clear of the settings
    }
    return options;
}

void TForm1::rajzolasvezerlo() {
    if (batchDepth_ > 0) {
        framePending_ = true;
        return;
    }
    // The comparison flights follow the launch as soon as it settles, drawn or
    // not; while a flight runs the launch cannot change.
    if (!session_.flying()) {
        updateComparisons();
        // A new launch or view may take the goal out of a narrow open part of
        // the picture: the centre follows it first (once, not again from there).
        static bool centring = false;
        if (!centring) {
            centring = true;
            centreScene();
            centring = false;
        }
    }
    // The frame reads the ball's velocity and spin for its arrows; the tick
    // steps the ball on right after asking, so the picture keeps the ball as it is now.
    picture_->askFrame();
}

void TForm1::drawPendingFrame() {
    picture_->drawPendingFrame();
}

const frame::FrameState& TForm1::frameState() {
    return picture_->frameState();
}

view::ImageCanvas* TForm1::bitmap() {
    return picture_->bitmap();
}

TForm1::DrawingBatch::DrawingBatch(TForm1& form) : form_(form) {
    ++form_.batchDepth_;
}

TForm1::DrawingBatch::~DrawingBatch() {
    if (--form_.batchDepth_ == 0 && form_.framePending_) {
        form_.framePending_ = false;
        form_.rajzolasvezerlo();
    }
}

void TForm1::startClick() {
    fajl->setEnabled(true);
    abrazolasmod->setEnabled(true);
    peldak->setEnabled(true);
    nevjegy->setEnabled(true);
    tarolas->setEnabled(false);
    torol->setEnabled(false);
    left->bar(session::BarId::leptek)->setEnabled(!focipalya->isChecked());
    if (sorfal->isChecked()) left->sorfalpanel->show();
    for (QAction* item : {fajl, abrazolasmod, peldak, alap, tarolas, nevjegy})
        item->setVisible(true);
    left->showFrames();
    settings->showFrames();
    left->clearPlaybackSpeed(); // no flight runs

    session_.load(parameters());
    showRunState();
    showReadouts();
    left->clearOutcome();
    rajzolasvezerlo();
}

void TForm1::showRunState() {
    using session::RunState;
    const RunState state = session_.state();
    // "Beállítások" while nothing flies; "Stop" while it flies; "Tovább" while
    // a paused flight may go on; "Indít" once a launch is loaded and nothing flies.
    left->start->setEnabled(state != RunState::Ready && state != RunState::Flying);
    left->stop->setEnabled(session_.mayPause());
    left->tovabb->setEnabled(session_.mayContinue());
    left->ujraindit->setEnabled(session_.mayLaunch());
    Timer1->setEnabled(session_.flying());
}

void TForm1::ujrainditClick() {
    if (!session_.mayLaunch()) return;
    for (QAction* item : {fajl, abrazolasmod, peldak, tarolas, torol, nevjegy})
        item->setEnabled(false);
    left->bar(session::BarId::leptek)->setEnabled(false);
    if (sorfal->isChecked()) left->sorfalpanel->hide();
    settings->Panel11->hide();
    drawPendingFrame(); // the picture stays the last one until the first tick
    session_.launch(parameters());
    picture_->forgetShownCurve(); // a new flight in the same slot
    left->clearOutcome();
    playbackStarted();
    showRunState();
}

// Also what a file command does before its dialog: a flight that flies is
// paused; in any other state nothing changes (a finished flight stays finished).
void TForm1::stopClick() {
    session_.pause();
    showRunState();
}

void TForm1::tovabbClick() {
    if (!session_.resume()) return;
    playbackStarted();
    showRunState();
}

void TForm1::enableFinishedMenus() {
    for (QAction* item : {fajl, abrazolasmod, peldak, tarolas, nevjegy})
        item->setEnabled(true);
    if (session_.tracks().track > 1) {
        torol->setEnabled(true);
        torol->setVisible(true);
    }
}

void TForm1::timer() {
    // Only a flying run takes a step.
    if (!session_.flying()) {
        showRunState();
        return;
    }
    // Count and record the point, take up an end left by the previous step.
    const sim::TickEvents events = session_.beginTick();
    left->showIterations(events.stepcount - 1);
    showSimulatedTime(events.stepcount);
    if (!session_.flying()) showRunState(); // the flight ended, or its slot is full
    if (session_.state() == session::RunState::Finished) {
        enableFinishedMenus();
        showOutcome();
    }
    // The frame shows the ball on the point just recorded; the step after it
    // runs also in the tick that ends the flight, and the readouts show it.
    rajzolasvezerlo();
    session_.step(parameters());
    showReadouts();
    showPlaybackSpeed(!session_.flying());
}

void TForm1::flyToEnd() {
    DrawingBatch batch(*this);
    for (int ticks = 0; session_.flying() && ticks <= sim::maxPoints; ++ticks)
        timer();
}

void TForm1::tarolasClick() {
    drawPendingFrame(); // the kept flight's last frame, before the slot moves on
    session_.keepFlight();
    tarolas->setEnabled(false);
    torol->setEnabled(true);
    torol->setVisible(true);
}

void TForm1::torolClick() {
    session_.clearKeptFlights();
    torol->setVisible(false);
    startClick();
}

void TForm1::showReadouts() {
    left->showReadouts(session_.readouts(), decimalSeparator());
}

// Called by the tick that ends the flight, once its last point is recorded.
void TForm1::showOutcome() {
    left->showOutcome(session_.outcome(parameters()));
}

} // namespace panel
