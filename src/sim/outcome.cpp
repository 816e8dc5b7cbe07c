#include "sim/outcome.h"

#include "sim/readouts.h"
#include "sim/world.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

Outcome goalLineCrossing(Vec3 at) {
    switch (judgeGoalCrossing(at)) {
    case GoalCrossing::Wide:
        return Outcome::Wide;
    case GoalCrossing::Over:
        return Outcome::Over;
    case GoalCrossing::Goal:
        break;
    }
    return Outcome::Goal;
}

} // namespace

Outcome flightOutcome(const Parameters& p, FlightEnd end, Vec3 last) {
    switch (end) {
    case FlightEnd::GoalLine:
        return pitchMode(p) ? goalLineCrossing(last) : Outcome::Out;
    case FlightEnd::Wall:
        return Outcome::Wall;
    case FlightEnd::AtRest:
        return Outcome::AtRest;
    case FlightEnd::Target:
        return Outcome::Hit;
    case FlightEnd::BoxFace:
        return Outcome::Out;
    case FlightEnd::AccelerationLimit:
    case FlightEnd::None:
        break;
    }
    return Outcome::None;
}

bool stoppedAtPointLimit(const Slot& slot, FlightEnd end) {
    return slot.stepcount >= maxPoints && end == FlightEnd::None;
}

Outcome flightOutcome(const Parameters& p, const Slot& slot, FlightEnd end) {
    if (slot.stepcount < 1 || stoppedAtPointLimit(slot, end)) return Outcome::None;
    const int last = std::min(slot.stepcount, maxPoints);
    return flightOutcome(p, end, {slot.trackx[last], slot.tracky[last], slot.trackz[last]});
}

const char* outcomeWords(Outcome outcome, TextLanguage language) {
    const bool hu = language == TextLanguage::Hungarian;
    switch (outcome) {
    case Outcome::Goal:
        return hu ? "Gól!" : "goal";
    case Outcome::Wide:
        return hu ? "Mellé" : "wide";
    case Outcome::Over:
        return hu ? "Fölé" : "over";
    case Outcome::Wall:
        return hu ? "Sorfal" : "wall";
    case Outcome::AtRest:
        return hu ? "Megállt" : "at rest";
    case Outcome::Hit:
        return hu ? targetHitText : "hit";
    case Outcome::Out:
        return hu ? "Kirepült" : "out of the box";
    case Outcome::None:
        break;
    }
    return hu ? "" : "none";
}

const char* endWords(FlightEnd end, bool pointLimit, TextLanguage language) {
    const bool hu = language == TextLanguage::Hungarian;
    if (pointLimit) return hu ? "a 2501. pontnál" : "point limit";
    switch (end) {
    case FlightEnd::GoalLine:
        return hu ? "alapvonal" : "goal line";
    case FlightEnd::Wall:
        return hu ? "sorfal" : "wall";
    case FlightEnd::Target:
        return hu ? targetHitText : "target";
    case FlightEnd::AtRest:
        return hu ? "megállt" : "at rest";
    case FlightEnd::BoxFace:
        return hu ? "kirepült" : "box face";
    case FlightEnd::AccelerationLimit:
        return hu ? accelerationLimitText : "acceleration limit";
    case FlightEnd::None:
        break;
    }
    return hu ? "" : "not ended";
}

} // namespace sim
