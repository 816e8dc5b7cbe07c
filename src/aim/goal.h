#pragma once

#include "sim/flight.h"
#include "sim/goal.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

// What a search aims at. On the pitch: a point in the front goal's mouth, given
// in metres from the goal's centre on the ground, sideways and up. Positive
// sideways is towards the larger box x (the window's larger Y): the post on the
// left of a kicker who faces the goal. The goal stands in box units (posts 15
// either side of the centre, crossbar 12 high), so in metres it is as large as
// the scale in force makes it: 7.5 m by 3 m at the default 4 box units a metre,
// twice that at 2. In the space box: the target of "Célpont".

namespace aim {

// By default a kick scores at its aim when it crosses the goal line this close to it.
inline constexpr double aimTolerance = 0.3; // m

struct MouthPoint {
    double sideways = 0; // m from the goal's centre, positive towards the kicker's left post
    double height = 0;   // m above the ground
};

// The goal mouth's size in the metres of the scale of `p`.
sim::MouthSize mouthSize(const sim::Parameters& p);

// The four corners as the kicker facing the goal sees them, 0.4 m inside the
// posts and above the ground or under the bar.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
MouthPoint cornerPoint(const sim::Parameters& p, Corner corner);

struct Goal {
    enum class Kind { Mouth, Target };
    Kind kind = Kind::Mouth;
    MouthPoint point;                // only for Kind::Mouth
    double tolerance = aimTolerance; // m, only for Kind::Mouth
    // Whether the ball may touch the ground on its way; a free kick that
    // bounces in front of the goal is not what a player aims for.
    bool mayBounce = false;
};

inline Goal mouthGoal(MouthPoint point, double tolerance = aimTolerance, bool mayBounce = false) {
    return {Goal::Kind::Mouth, point, tolerance, mayBounce};
}
inline Goal targetGoal() {
    return {Goal::Kind::Target, {}};
}

// An aim point the search accepts: on the goal's frame or inside it. Whether a
// flight scored is sim::judgeGoalCrossing's alone.
bool insideMouth(const sim::Parameters& p, MouthPoint point);

// The aim point in box units, at the scale of `p`: on the goal line y = 400.
sim::Vec3 mouthBoxPoint(const sim::Parameters& p, MouthPoint point);

// Why a flight missed the aim, or None when it succeeded.
enum class MissReason {
    None,
    OffBy,      // crossed the goal line farther from the aim than the tolerance, or beside the goal
    Bounced,    // touched the ground where the goal does not allow it
    Wall,       // stopped by the wall
    NoGoalLine, // ended before the goal line: at rest, out of the box, or the slot full
    NoHit,      // in the space box: never came within a box unit of the target
};

// How one flight did against the goal.
struct Judgement {
    bool success = false;
    // Metres: on the pitch from where the flight ended to the aim point (for a
    // kick that crossed the goal line, the distance in the goal's plane); in the
    // space box the distance at the hit, or else the nearest recorded point.
    double miss = 0;
    int bounces = 0; // times the ball came down onto the ground (rolling counts once)
    MissReason why = MissReason::None;
};

// What the judge reads of a flight, gathered point by point.
struct FlightSummary {
    sim::FlightEnd end = sim::FlightEnd::None;
    bool pointLimit = false;
    sim::Vec3 endPoint;         // box units
    double time = 0;            // s at the last point
    double top = 0;             // the highest point's box z
    int bounces = 0;            // see groundTouches
    double nearestToTarget = 0; // box units, from the target to the nearest point
    // Flown only up to its first touch of the ground (Reach::FirstTouch): the
    // end point, time and miss are the touch's, not the flight's.
    bool cut = false;
};

// Gathers a flight's summary as its points come (point 1 is the launch point).
class SummaryBuilder {
  public:
    explicit SummaryBuilder(const sim::Parameters& p);
    void add(int point, sim::Vec3 at, double time);
    FlightSummary finish(const sim::FlightOutcome& outcome) const;
    int bounces() const { return s_.bounces; }

  private:
    bool pitch_;
    sim::Vec3 target_;
    FlightSummary s_;
    bool lastOnGround_ = false;
    double nearestSquared_ = 0; // the square of the distance to the target's nearest point
};

// The summary of the flight recorded in `track` with `outcome`.
FlightSummary summarise(const sim::Parameters& p, const sim::Slot& track,
                        const sim::FlightOutcome& outcome);

// The times the recorded flight came down onto the pitch after its launch: a
// bounce puts the ball back on the ground, so every recorded point on the
// ground after one in the air is a touch, and a ball rolling from its launch
// touches once. Always 0 in the space box.
int groundTouches(const sim::Parameters& p, const sim::Slot& track, int points);

// The highest recorded point, in metres above the ground on the pitch (above
// the box's centre in the space box).
double highestPoint(const sim::Parameters& p, const sim::Slot& track, int points);
double highestPoint(const sim::Parameters& p, const FlightSummary& flight);

// Judges the flight recorded in `track` with `outcome`, flown from `p`.
// On the pitch it succeeds when the flight's own end is the goal line, within
// the goal's tolerance of the point, and the crossing is a goal (so the wall
// did not stop it), and, unless the goal allows bounces, without touching the
// ground on the way; in the space box when it ends with "Talált!". Distances
// are in the metres of the scale of `p`.
Judgement judge(const sim::Parameters& p, const Goal& goal, const sim::Slot& track,
                const sim::FlightOutcome& outcome);
Judgement judge(const sim::Parameters& p, const Goal& goal, const FlightSummary& flight);

} // namespace aim
