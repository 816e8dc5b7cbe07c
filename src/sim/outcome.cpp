#include "sim/outcome.h"

#include "sim/readouts.h"
#include "sim/world.h"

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

const char* outcomeText(Outcome outcome) {
    switch (outcome) {
    case Outcome::Goal:
        return "Gól!";
    case Outcome::Wide:
        return "Mellé";
    case Outcome::Over:
        return "Fölé";
    case Outcome::Wall:
        return "Sorfal";
    case Outcome::AtRest:
        return "Megállt";
    case Outcome::Hit:
        return targetHitText;
    case Outcome::Out:
        return "Kirepült";
    case Outcome::None:
        break;
    }
    return "";
}

const char* outcomeEnglish(Outcome outcome) {
    switch (outcome) {
    case Outcome::Goal:
        return "goal";
    case Outcome::Wide:
        return "wide";
    case Outcome::Over:
        return "over";
    case Outcome::Wall:
        return "wall";
    case Outcome::AtRest:
        return "at rest";
    case Outcome::Hit:
        return "hit";
    case Outcome::Out:
        return "out of the box";
    case Outcome::None:
        break;
    }
    return "none";
}

} // namespace sim
