#include "aim/goal.h"

#include "sim/world.h"

#include <algorithm>
#include <cmath>

namespace aim {

namespace {

constexpr double cornerInset = 0.4; // m inside the posts, above the ground, under the bar

Judgement judgeMouth(const sim::Parameters& p, const Goal& goal, const FlightSummary& flight) {
    const double miss =
        sim::norm(flight.endPoint - mouthBoxPoint(p, goal.point)) / sim::unitspermetre(p);
    const bool atGoalLine = flight.end == sim::FlightEnd::GoalLine;
    const bool inGoal =
        atGoalLine && sim::judgeGoalCrossing(flight.endPoint) == sim::GoalCrossing::Goal;
    const bool bouncedAway = !goal.mayBounce && flight.bounces > 0;
    MissReason why = MissReason::None;
    if (flight.end == sim::FlightEnd::Wall)
        why = MissReason::Wall;
    else if (!atGoalLine)
        why = MissReason::NoGoalLine;
    else if (bouncedAway)
        why = MissReason::Bounced;
    else if (!inGoal || !(miss <= goal.tolerance))
        why = MissReason::OffBy;
    return {why == MissReason::None, miss, flight.bounces, why};
}

Judgement judgeTarget(const sim::Parameters& p, const FlightSummary& flight) {
    const double upm = sim::unitspermetre(p);
    if (flight.end == sim::FlightEnd::Target)
        return {true, sim::norm(flight.endPoint - sim::targetPosition(p)) / upm};
    // The hit test sees only the ends of the steps, so the nearest recorded
    // point is how close the flight came to a hit.
    return {false, flight.nearestToTarget / upm, 0, MissReason::NoHit};
}

} // namespace

sim::MouthSize mouthSize(const sim::Parameters& p) {
    return sim::mouthSize(sim::unitspermetre(p));
}

MouthPoint cornerPoint(const sim::Parameters& p, Corner corner) {
    // Positive sideways is the kicker's left: the larger box x, which the
    // picture shows on the left from behind the kicker.
    const sim::MouthSize mouth = mouthSize(p);
    const double left = mouth.halfWidth - cornerInset;
    const double top = mouth.height - cornerInset;
    switch (corner) {
    case Corner::TopLeft:
        return {left, top};
    case Corner::TopRight:
        return {-left, top};
    case Corner::BottomLeft:
        return {left, cornerInset};
    case Corner::BottomRight:
        return {-left, cornerInset};
    }
    return {};
}

bool insideMouth(const sim::Parameters& p, MouthPoint point) {
    // Written so that NaN is outside.
    const sim::MouthSize mouth = mouthSize(p);
    return point.sideways >= -mouth.halfWidth && point.sideways <= mouth.halfWidth &&
           point.height >= 0 && point.height <= mouth.height;
}

sim::Vec3 mouthBoxPoint(const sim::Parameters& p, MouthPoint point) {
    const double upm = sim::unitspermetre(p);
    return {sim::goalCentreX + point.sideways * upm, sim::goalLineY,
            sim::groundZ + point.height * upm};
}

SummaryBuilder::SummaryBuilder(const sim::Parameters& p)
    : pitch_(sim::pitchMode(p)), target_(sim::targetPosition(p)) {}

void SummaryBuilder::add(int point, sim::Vec3 at, double time) {
    const bool onGround = at.z <= sim::groundZ;
    // The nearest distance is the root of the nearest square, as norm() adds
    // it up: a correctly rounded root keeps the order, so it is the same
    // number as the nearest of the roots, for one root a flight.
    const sim::Vec3 d = at - target_;
    const double toTarget = d.x * d.x + d.y * d.y + d.z * d.z;
    if (point == 1) {
        s_.top = at.z;
        nearestSquared_ = toTarget;
    } else {
        s_.top = std::max(s_.top, at.z);
        nearestSquared_ = std::min(nearestSquared_, toTarget);
        if (pitch_ && onGround && (point == 2 || !lastOnGround_)) ++s_.bounces;
    }
    lastOnGround_ = onGround;
    s_.endPoint = at;
    s_.time = time;
}

FlightSummary SummaryBuilder::finish(const sim::FlightOutcome& outcome) const {
    FlightSummary s = s_;
    s.nearestToTarget = std::sqrt(nearestSquared_);
    s.end = outcome.end;
    s.pointLimit = outcome.pointLimit;
    return s;
}

FlightSummary summarise(const sim::Parameters& p, const sim::Slot& track,
                        const sim::FlightOutcome& outcome) {
    SummaryBuilder builder(p);
    for (int k = 1; k <= outcome.points; ++k)
        builder.add(k, {track.trackx[k], track.tracky[k], track.trackz[k]}, track.time[k]);
    return builder.finish(outcome);
}

int groundTouches(const sim::Parameters& p, const sim::Slot& track, int points) {
    if (!sim::pitchMode(p)) return 0;
    int touches = 0;
    for (int k = 2; k <= points; ++k)
        if (track.trackz[k] <= sim::groundZ && (k == 2 || track.trackz[k - 1] > sim::groundZ))
            ++touches;
    return touches;
}

double highestPoint(const sim::Parameters& p, const sim::Slot& track, int points) {
    double top = track.trackz[1];
    for (int k = 2; k <= points; ++k)
        top = std::max(top, track.trackz[k]);
    return (top - sim::groundZ) / sim::unitspermetre(p);
}

double highestPoint(const sim::Parameters& p, const FlightSummary& flight) {
    return (flight.top - sim::groundZ) / sim::unitspermetre(p);
}

Judgement judge(const sim::Parameters& p, const Goal& goal, const FlightSummary& flight) {
    return goal.kind == Goal::Kind::Mouth ? judgeMouth(p, goal, flight) : judgeTarget(p, flight);
}

Judgement judge(const sim::Parameters& p, const Goal& goal, const sim::Slot& track,
                const sim::FlightOutcome& outcome) {
    return judge(p, goal, summarise(p, track, outcome));
}

} // namespace aim
