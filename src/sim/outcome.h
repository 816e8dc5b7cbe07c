#pragma once

#include "sim/goal.h"
#include "sim/parameters.h"
#include "sim/rk4.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

namespace sim {

// What a flight came to, as a player would say it.
enum class Outcome {
    None,   // no verdict: still flying, the acceleration limit, or the point limit
    Goal,   // across the goal line between the posts and under the crossbar
    Wide,   // across the goal line beside the goal
    Over,   // across the goal line between the posts, above the crossbar
    Wall,   // stopped by the defensive wall
    AtRest, // came to rest
    Hit,    // reached the target
    Out,    // left the box (on the pitch: over a touch line, the far goal line or the top)
};

// Classifies a flight from why its last step ended it and its last recorded
// point (for a goal-line crossing that point lies on the goal line, where the
// ball crossed it). The point limit gives no verdict: pass FlightEnd::None.
Outcome flightOutcome(const Parameters& p, FlightEnd end, Vec3 last);

// A full slot that no step ended: the flight stopped at the point limit.
bool stoppedAtPointLimit(const Slot& slot, FlightEnd end);
// The outcome of the flight recorded in `slot`, which `end` ended: none before
// its first point and none at the point limit, else judged at its last point.
Outcome flightOutcome(const Parameters& p, const Slot& slot, FlightEnd end);

// The flight's words come in two languages: Hungarian, the window's source
// texts (which the window translates), and the batch report's English.
enum class TextLanguage { Hungarian, English };

// What the flight came to: "Gól!", "Mellé", "Fölé", "Sorfal", "Megállt",
// "Talált!", "Kirepült", empty for None; in English "goal", "wide", "over",
// "wall", "at rest", "hit", "out of the box", "none".
const char* outcomeWords(Outcome outcome, TextLanguage language);

// How the flight ended: "alapvonal", "sorfal", "Talált!", "megállt", "kirepült",
// "a > 1000 m/s2 !", "a 2501. pontnál" at the point limit, empty while it flies;
// in English "goal line", "wall", "target", "at rest", "box face",
// "acceleration limit", "point limit", "not ended".
const char* endWords(FlightEnd end, bool pointLimit, TextLanguage language);

} // namespace sim
