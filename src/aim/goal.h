#pragma once

#include "sim/flight.h"
#include "sim/goal.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

// What a search aims at. On the pitch: a point in the front goal's mouth, given
// in metres from the goal's centre on the ground, sideways (negative towards the
// smaller box x) and up. The goal is drawn at the pitch's own scale of 4 box
// units per metre: posts 3.75 m either side of the centre, crossbar 3 m high.
// In the space box: the target of "Célpont".

namespace aim {

inline constexpr double goalBoxUnitsPerMetre = 4;
inline constexpr double goalHalfWidth = sim::goalHalfWidth / goalBoxUnitsPerMetre; // m, 3.75
inline constexpr double goalHeight = sim::goalHeight / goalBoxUnitsPerMetre;       // m, 3
// A kick scores at its aim when it crosses the goal line this close to it.
inline constexpr double aimTolerance = 0.3; // m

struct MouthPoint {
    double sideways = 0; // m from the goal's centre, negative towards smaller box x
    double height = 0;   // m above the ground
};

// The four corners, 0.4 m inside the posts and above the ground or under the bar.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
MouthPoint cornerPoint(Corner corner);

struct Goal {
    enum class Kind { Mouth, Target };
    Kind kind = Kind::Mouth;
    MouthPoint point; // only for Kind::Mouth
};

inline Goal mouthGoal(MouthPoint point) {
    return {Goal::Kind::Mouth, point};
}
inline Goal targetGoal() {
    return {Goal::Kind::Target, {}};
}

// An aim point the search accepts: on the goal's frame or inside it. Whether a
// flight scored is sim::judgeGoalCrossing's alone.
bool insideMouth(MouthPoint point);

// The aim point in box units: on the goal line y = 400.
sim::Vec3 mouthBoxPoint(MouthPoint point);

// How one flight did against the goal.
struct Judgement {
    bool success = false;
    // Metres: on the pitch from where the flight ended to the aim point (for a
    // kick that crossed the goal line, the distance in the goal's plane); in the
    // space box the distance at the hit, or else the nearest recorded point.
    double miss = 0;
};

// Judges the flight recorded in `track` with `outcome`, flown from `p`.
// On the pitch it succeeds when the flight's own end is the goal line, within
// the aim tolerance of the point, and the crossing is a goal (so the wall did
// not stop it); in the space box when it ends with "Talált!".
Judgement judge(const sim::Parameters& p, const Goal& goal, const sim::Slot& track,
                const sim::FlightOutcome& outcome);

} // namespace aim
