#pragma once

#include "sim/ballstate.h"
#include "sim/largememory.h"
#include "sim/outcome.h"
#include "sim/parameters.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/run.h"
#include "sim/trackstore.h"

#include <memory>

namespace session {

// The comparison flights of the current launch; null when not asked for. Each
// with the air it flew in, for the plots of its coefficients.
struct ComparisonFlights {
    const sim::Slot* withoutSpin = nullptr;   // "Pörgés nélkül"
    const sim::Slot* withoutMedium = nullptr; // "Légüres térben"
    const sim::Slot* realBall = nullptr;      // "valósághű labdával"
    const sim::AirLog* withoutSpinAir = nullptr;
    // Always null: in vacuum no air flows past the ball, so the flight has no
    // drag or lift coefficients to plot.
    const sim::AirLog* withoutMediumAir = nullptr;
    const sim::AirLog* realBallAir = nullptr;
};

// Where the run is. The moves between the states are the only ways the run
// changes:
//   NoFlight --load--> Ready --launch--> Flying --pause--> Paused --resume--> Flying
//   Flying --tick that ends the flight--> Finished
//   Flying --tick that fills the slot--> Paused (which cannot resume)
//   load (any state) --> Ready;  launch (Ready, Paused, Finished) --> Flying
// Only a flying run takes a step; a finished flight never takes another.
enum class RunState { NoFlight, Ready, Flying, Paused, Finished };

// One user's flights: the ball, the ten slots, the readouts and how the last
// flight ended, with what the run buttons do to them. The window's ticks and
// the batch runner fly through the same calls, so their flights are the same
// to the bit. Every call takes the settings as they are now; the air each
// step flew in is noted beside its slot (TrackStore::airs).
class FlightSession {
  public:
    FlightSession();

    // "Beállítások": the ball on its launch point, the readouts of the launch.
    // From any state (a flight flying is stopped) to Ready.
    void load(const sim::Parameters& p);
    // "Indít": a new flight in the current slot, from the launch point; false
    // (and nothing changes) unless the run may launch.
    bool launch(const sim::Parameters& p);
    // "Stop": a flying run paused; false in any other state.
    bool pause();
    // "Tovább": a paused run flies on; false unless it may continue.
    bool resume();

    RunState state() const { return state_; }
    bool flying() const { return state_ == RunState::Flying; }
    // The moves allowed now.
    bool mayLaunch() const;
    bool mayPause() const { return flying(); }
    bool mayContinue() const;

    // A tick in two halves; the frame of the tick is asked for in between, with
    // the ball on the point just recorded. The first records the point and takes
    // up an end left by the previous step (the run is then Finished, or Paused
    // at a full slot); the second steps the ball on (also in the tick that ends
    // the flight: the readouts show that step). Only a flying run ticks: in any
    // other state `beginTick` records nothing and says so (`ticked` false), and
    // `step` after it does nothing.
    sim::TickEvents beginTick();
    void step(const sim::Parameters& p);
    // Both halves; true while the flight goes on.
    bool tick(const sim::Parameters& p);
    // "Indít", then tick after tick until the flight ends or its slot is full.
    void flyToEnd(const sim::Parameters& p);

    // The slot is not full (a paused flight may continue only then).
    bool canContinue() const;
    // "Labdapálya tárolása": the flight stays drawn, the next goes to the next slot.
    void keepFlight();
    // Back to slot 1 ("Labdapályák törlése", a new scale or launch point).
    void clearKeptFlights();

    // Why the last ended flight ended (None while it flies, or after the point limit).
    sim::FlightEnd flightEnd() const { return flightEnd_; }
    // The last flight stopped because its slot was full.
    bool stoppedAtPointLimit() const;
    // What the last ended flight came to, judged from its last recorded point.
    sim::Outcome outcome(const sim::Parameters& p) const;

    // Flies the comparison flights that are asked for and not flown yet for this
    // launch; the view and the tick period never change them.
    // The flight with a real ball is flown only beside a textbook flight (the
    // real ball's own flight is the current one).
    void updateComparisons(const sim::Parameters& p, bool withoutSpin, bool withoutMedium,
                           bool realBall = false);
    // Those flown and asked for.
    ComparisonFlights comparisons(bool withoutSpin, bool withoutMedium,
                                  bool realBall = false) const;
    // How many comparison flights have been flown so far.
    int comparisonFlightsFlown() const { return comparisonsFlown_; }

    sim::TrackStore& tracks() { return *tracks_; }
    const sim::TrackStore& tracks() const { return *tracks_; }
    sim::BallState& ball() { return ball_; }
    const sim::BallState& ball() const { return ball_; }
    sim::Readouts& readouts() { return readouts_; }
    const sim::Readouts& readouts() const { return readouts_; }
    int& finished() { return ticks_.finished; }

  private:
    sim::AirLog& currentAir();

    struct ComparisonFlight {
        std::unique_ptr<sim::Slot> flight = std::make_unique<sim::Slot>();
        sim::Parameters launch; // what it was flown for
        sim::AirLog air;        // the air of `launch`, from its first point
        bool flown = false;
    };

    sim::LargeUnique<sim::TrackStore> tracks_; // about 2.5 MB, never on the stack
    sim::BallState ball_;
    sim::Readouts readouts_;
    sim::FlightTicks ticks_; // the tick's two halves and the end the last step found
    RunState state_ = RunState::NoFlight;
    bool stepDue_ = false;                            // the tick's first half ran; its step follows
    sim::FlightEnd flightEnd_ = sim::FlightEnd::None; // why the last flight ended
    ComparisonFlight withoutSpin_, withoutMedium_, realBall_;
    // The last flown real-ball comparison stands beside a textbook flight.
    bool realBallShown_ = false;
    int comparisonsFlown_ = 0;
};

// The part of the settings that decides a flight: the view and the tick
// period change how it is shown, never where it goes, and neither do the bars
// of a wall or a target that is not there.
sim::Parameters launchOf(sim::Parameters p);

} // namespace session
