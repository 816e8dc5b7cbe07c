#include "aim/goal.h"

#include "sim/world.h"

#include <algorithm>
#include <cmath>

namespace aim {

namespace {

constexpr double cornerInset = 0.4; // m inside the posts, above the ground, under the bar

Judgement judgeMouth(const Goal& goal, const sim::Slot& track, const sim::FlightOutcome& outcome) {
    const int n = outcome.points;
    const sim::Vec3 end{track.trackx[n], track.tracky[n], track.trackz[n]};
    const double miss = sim::norm(end - mouthBoxPoint(goal.point)) / goalBoxUnitsPerMetre;
    const bool success = outcome.end == sim::FlightEnd::GoalLine && miss <= aimTolerance &&
                         sim::judgeGoalCrossing(end) == sim::GoalCrossing::Goal;
    return {success, miss};
}

Judgement judgeTarget(const sim::Parameters& p, const sim::Slot& track,
                      const sim::FlightOutcome& outcome) {
    const sim::Vec3 target = sim::targetPosition(p);
    const double upm = sim::unitspermetre(p);
    if (outcome.end == sim::FlightEnd::Target) {
        const int n = outcome.points;
        return {true,
                sim::norm(sim::Vec3{track.trackx[n], track.tracky[n], track.trackz[n]} - target) /
                    upm};
    }
    // The hit test sees only the ends of the steps, so the nearest recorded
    // point is how close the flight came to a hit.
    double nearest =
        sim::norm(sim::Vec3{track.trackx[1], track.tracky[1], track.trackz[1]} - target);
    for (int k = 2; k <= outcome.points; ++k)
        nearest = std::min(
            nearest,
            sim::norm(sim::Vec3{track.trackx[k], track.tracky[k], track.trackz[k]} - target));
    return {false, nearest / upm};
}

} // namespace

MouthPoint cornerPoint(Corner corner) {
    const double side = goalHalfWidth - cornerInset;
    const double top = goalHeight - cornerInset;
    switch (corner) {
    case Corner::TopLeft:
        return {-side, top};
    case Corner::TopRight:
        return {side, top};
    case Corner::BottomLeft:
        return {-side, cornerInset};
    case Corner::BottomRight:
        return {side, cornerInset};
    }
    return {};
}

bool insideMouth(MouthPoint point) {
    // Written so that NaN is outside.
    return point.sideways >= -goalHalfWidth && point.sideways <= goalHalfWidth &&
           point.height >= 0 && point.height <= goalHeight;
}

sim::Vec3 mouthBoxPoint(MouthPoint point) {
    return {sim::goalCentreX + point.sideways * goalBoxUnitsPerMetre, sim::goalLineY,
            sim::groundZ + point.height * goalBoxUnitsPerMetre};
}

Judgement judge(const sim::Parameters& p, const Goal& goal, const sim::Slot& track,
                const sim::FlightOutcome& outcome) {
    return goal.kind == Goal::Kind::Mouth ? judgeMouth(goal, track, outcome)
                                          : judgeTarget(p, track, outcome);
}

} // namespace aim
