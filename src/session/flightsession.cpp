#include "session/flightsession.h"

#include "sim/flight.h"
#include "sim/launch.h"

#include <algorithm>

namespace session {

FlightSession::FlightSession() : tracks_(sim::makeLarge<sim::TrackStore>()) {}

void FlightSession::load(const sim::Parameters& p) {
    sim::loadForDisplay(p, ball_, *tracks_, readouts_);
}

void FlightSession::launch(const sim::Parameters& p) {
    sim::beallitasok(p, ball_, *tracks_);
    finished_ = 0;
    pendingEnd_ = flightEnd_ = sim::FlightEnd::None;
}

sim::TickEvents FlightSession::beginTick() {
    const sim::TickEvents events = sim::beginTick(*tracks_, ball_, finished_);
    if (events.flightEnded) flightEnd_ = pendingEnd_;
    return events;
}

void FlightSession::step(const sim::Parameters& p) {
    const sim::Slot& slot = tracks_->current();
    const int last = std::clamp(slot.stepcount, 1, sim::maxPoints);
    const sim::Vec3 from{slot.trackx[last], slot.tracky[last], slot.trackz[last]};
    const sim::StepResult result = sim::RK4(p, from, ball_, readouts_, finished_);
    if (result.end != sim::FlightEnd::None) pendingEnd_ = result.end;
}

bool FlightSession::tick(const sim::Parameters& p) {
    const sim::TickEvents events = beginTick();
    step(p);
    return !events.atPointLimit && !events.flightEnded;
}

void FlightSession::flyToEnd(const sim::Parameters& p) {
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
                                      bool withoutMedium) {
    // Flown again only when the launch differs from the one flown: every change
    // of the launch, the scene or the wall (where a flight may end) is taken up.
    const sim::Parameters launch = launchOf(p);
    const auto fly = [&](bool asked, ComparisonFlight& comparison,
                         sim::Parameters (*variant)(sim::Parameters)) {
        if (!asked || (comparison.flown && comparison.launch == launch)) return;
        sim::flyWholeFlight(variant(launch), *comparison.flight);
        comparison.launch = launch;
        comparison.flown = true;
    };
    fly(withoutSpin, withoutSpin_, sim::withoutSpin);
    fly(withoutMedium, withoutMedium_, sim::withoutMedium);
}

ComparisonFlights FlightSession::comparisons(bool withoutSpin, bool withoutMedium) const {
    ComparisonFlights c;
    if (withoutSpin && withoutSpin_.flown) c.withoutSpin = withoutSpin_.flight.get();
    if (withoutMedium && withoutMedium_.flown) c.withoutMedium = withoutMedium_.flight.get();
    return c;
}

sim::Parameters launchOf(sim::Parameters p) {
    const sim::Parameters shown;
    p.Xalfa = shown.Xalfa;
    p.Zbeta = shown.Zbeta;
    p.nagyitas = shown.nagyitas;
    p.timerido = shown.timerido;
    return p;
}

} // namespace session
