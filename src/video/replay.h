#pragma once

#include "sim/ballstate.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

#include <memory>

namespace video {

// How many frames a flight of `duration` simulated seconds takes: frame k
// shows the moment k × speed / fps, for every such moment before the end,
// then the end is held for one second.
struct FramePlan {
    int movingFrames = 0; // frames 0..movingFrames-1 show the flight under way
    int heldFrames = 0;   // the end, held
    int total() const { return movingFrames + heldFrames; }
};
FramePlan planFrames(double duration, int fps, double speed);

// The simulated time that frame k shows, never past the end.
double frameTime(const FramePlan& plan, int k, int fps, double speed, double duration);

// Replays one recorded flight at any moment: the current slot of a copy of
// the tracks holds the recorded points up to that moment and, between two of
// them, the ball's interpolated place as its latest point. The kept flights
// stay as recorded. The copy is made once; each moment rewrites only the point
// it adds.
class FlightReplay {
  public:
    // `tracks`' current slot is the flight; `unitsPerMetre` turns its recorded
    // velocities into box units; `pitch` keeps the ball on or above the ground.
    FlightReplay(const sim::TrackStore& tracks, double unitsPerMetre, bool pitch);

    double duration() const;

    // The tracks as they stand `t` seconds after the launch, and the ball then.
    sim::TrackStore& at(double t, sim::BallState& ball);

  private:
    void restoreAdded();

    const sim::Slot& flight_;
    std::unique_ptr<sim::TrackStore> shown_;
    double upm_;
    bool pitch_;
    int added_ = 0; // the point overwritten by the last interpolation (0: none)
    int searchFrom_ = 1;
};

} // namespace video
