#include "session/flightsession.h"

#include "sim/flight.h"
#include "sim/launch.h"
#include "sim/realball.h"

#include <algorithm>

namespace session {

FlightSession::FlightSession() : tracks_(sim::makeLarge<sim::TrackStore>()) {
    // Room for a few changes of the air in a flight, so that a tick allocates nothing.
    for (sim::AirLog& log : tracks_->airs)
        log.reserve(4);
}

sim::AirLog& FlightSession::currentAir() {
    return tracks_->airs[std::size_t(tracks_->track)];
}

void FlightSession::load(const sim::Parameters& p) {
    sim::loadForDisplay(p, ball_, *tracks_, readouts_);
    sim::noteAir(currentAir(), 1, p);
    state_ = RunState::Ready;
    stepDue_ = false;
}

bool FlightSession::mayLaunch() const {
    return state_ == RunState::Ready || state_ == RunState::Paused || state_ == RunState::Finished;
}

bool FlightSession::mayContinue() const {
    return state_ == RunState::Paused && canContinue();
}

bool FlightSession::launch(const sim::Parameters& p) {
    if (!mayLaunch()) return false;
    sim::beallitasok(p, ball_, *tracks_);
    sim::noteAir(currentAir(), 1, p);
    ticks_ = {};
    flightEnd_ = sim::FlightEnd::None;
    state_ = RunState::Flying;
    stepDue_ = false;
    return true;
}

bool FlightSession::pause() {
    if (!mayPause()) return false;
    state_ = RunState::Paused;
    return true;
}

bool FlightSession::resume() {
    if (!mayContinue()) return false;
    state_ = RunState::Flying;
    return true;
}

sim::TickEvents FlightSession::beginTick() {
    if (!flying()) {
        stepDue_ = false;
        sim::TickEvents none;
        none.stepcount = tracks_->current().stepcount;
        none.ticked = false;
        return none;
    }
    const sim::TickEvents events = ticks_.begin(tracks_->current(), ball_);
    if (events.flightEnded) {
        flightEnd_ = ticks_.pendingEnd;
        state_ = RunState::Finished;
    } else if (events.atPointLimit) {
        state_ = RunState::Paused;
    }
    stepDue_ = true;
    return events;
}

void FlightSession::step(const sim::Parameters& p) {
    if (!stepDue_) return;
    stepDue_ = false;
    sim::noteAir(currentAir(), tracks_->current().stepcount, p);
    ticks_.step(p, tracks_->current(), ball_, readouts_);
}

bool FlightSession::tick(const sim::Parameters& p) {
    const sim::TickEvents events = beginTick();
    step(p);
    return events.ticked && flying();
}

void FlightSession::flyToEnd(const sim::Parameters& p) {
    if (state_ == RunState::NoFlight) load(p);
    launch(p);
    for (int ticks = 0; ticks <= sim::maxPoints; ++ticks)
        if (!tick(p)) return;
}

bool FlightSession::canContinue() const {
    return tracks_->current().stepcount < sim::maxPoints;
}

void FlightSession::keepFlight() {
    if (tracks_->track < sim::slotCount) ++tracks_->track;
}

void FlightSession::clearKeptFlights() {
    tracks_->track = 1;
}

bool FlightSession::stoppedAtPointLimit() const {
    return sim::stoppedAtPointLimit(tracks_->current(), flightEnd_);
}

sim::Outcome FlightSession::outcome(const sim::Parameters& p) const {
    return sim::flightOutcome(p, tracks_->current(), flightEnd_);
}

void FlightSession::updateComparisons(const sim::Parameters& p, bool withoutSpin,
                                      bool withoutMedium, bool realBall) {
    // Each is flown again only when what it flies differs from what it flew:
    // every change of the launch, the scene or the wall (where a flight may
    // end) is taken up; the view and the tick period never change it, nor
    // does the spin the flight without spin, the medium the one without, or
    // the real ball's kind and weather a flight of the textbook sphere.
    const sim::Parameters launch = launchOf(p);
    const auto fly = [&](bool asked, ComparisonFlight& comparison,
                         sim::Parameters (*variant)(sim::Parameters)) {
        const sim::Parameters flown = sim::withUnreadAirAtStart(variant(launch));
        if (!asked || (comparison.flown && comparison.launch == flown)) return;
        sim::flyWholeFlight(flown, *comparison.flight);
        comparison.launch = flown;
        comparison.air = {{1, flown}};
        comparison.flown = true;
        ++comparisonsFlown_;
    };
    fly(withoutSpin, withoutSpin_, sim::withoutSpin);
    fly(withoutMedium, withoutMedium_, sim::withoutMedium);
    realBallShown_ = p.air == sim::AirModel::Textbook;
    fly(realBall && realBallShown_, realBall_, sim::withRealBall);
}

ComparisonFlights FlightSession::comparisons(bool withoutSpin, bool withoutMedium,
                                             bool realBall) const {
    ComparisonFlights c;
    if (withoutSpin && withoutSpin_.flown) {
        c.withoutSpin = withoutSpin_.flight.get();
        c.withoutSpinAir = &withoutSpin_.air;
    }
    if (withoutMedium && withoutMedium_.flown) c.withoutMedium = withoutMedium_.flight.get();
    if (realBall && realBallShown_ && realBall_.flown) {
        c.realBall = realBall_.flight.get();
        c.realBallAir = &realBall_.air;
    }
    return c;
}

sim::Parameters launchOf(sim::Parameters p) {
    const sim::Parameters shown;
    p.Xalfa = shown.Xalfa;
    p.Zbeta = shown.Zbeta;
    p.nagyitas = shown.nagyitas;
    p.timerido = shown.timerido;
    // A wall stands only on the pitch, a target only in the box: the bars of
    // one that is not there move no flight.
    if (!p.sorfal || !sim::pitchMode(p)) {
        p.sorfal = false;
        p.sorfalszam = shown.sorfalszam;
        p.sorfaleltolas = shown.sorfaleltolas;
    }
    if (!p.celpont || sim::pitchMode(p)) {
        p.celpont = false;
        p.x0cel = shown.x0cel;
        p.y0cel = shown.y0cel;
        p.z0cel = shown.z0cel;
    }
    return p;
}

} // namespace session
