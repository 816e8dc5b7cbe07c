#include "sim/boundaries.h"

#include "sim/wall.h"
#include "sim/world.h"

#include <cmath>

namespace sim {

namespace {

constexpr double targetHitDistance = 1; // box units
constexpr double bounceKeepHorizontal = 0.85;
constexpr double bounceVertical = -0.8;
constexpr double rollingBelow = 1;      // m/s: a softer bounce ends in rolling
constexpr double stopAfterBounce = 0.1; // m/s

// A step that crossed the wall's line below its top ends the flight where it is.
// A wall that is not standing (start too close to the goal, or not on the pitch)
// stops nothing.
bool testWall(const Parameters& p, const WallGeometry& wall, const BallState& ball) {
    if (!p.sorfal || !pitchMode(p)) return false;
    if (!wall.stands) return false;
    const double Dx = ball.x - ball.xo, Dy = ball.y - ball.yo;
    const double Ex = wall.wallx2 - wall.wallx1, Ey = wall.wally2 - wall.wally1;
    const double Cx = ball.xo - 200 - wall.wallx1, Cy = ball.yo - 200 - wall.wally1;
    const double den = Dx * Ey - Dy * Ex;
    if (den == 0) return false;                 // parallel to the wall, or no horizontal movement
    const double s = (Dx * Cy - Dy * Cx) / den; // along the wall, 0..1 between its ends
    const double t = (Cy * Ex - Cx * Ey) / den; // along the step, 0..1
    return s >= 0 && s <= 1 && t >= 0 && t <= 1 && ball.z <= center + wallheight;
}

// Returns whether the ball hit the target.
bool measureDistance(const Parameters& p, BallState& ball, Readouts& out) {
    if (pitchMode(p)) {
        // To the centre of the goal line; the goal itself stops nothing.
        const double dx = ball.x - 200, dy = ball.y - 400, dz = ball.z - 200;
        ball.d = std::sqrt(dx * dx + dy * dy + dz * dz);
    } else if (p.celpont) {
        const Vec3 target = targetPosition(p);
        const double dx = ball.x - target.x, dy = ball.y - target.y, dz = ball.z - target.z;
        ball.d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (ball.d < targetHitDistance) {
            out.d = {Readout::Kind::Message, 0};
            return true;
        }
    } else {
        out.d = {Readout::Kind::Empty, 0};
    }
    return false;
}

// The fraction of the step from P at which a coordinate reaches `face`;
// 0 when P itself is already beyond it.
double fractionTo(double from, double to, double face) {
    const double span = to - from;
    if (span == 0) return 0;
    const double t = (face - from) / span;
    return t < 0 ? 0 : t;
}

// Puts the ball back on the face it crossed, moving the other two coordinates
// back along the straight line from P. Returns the share of the way from P
// that the ball keeps.
double putOnFace(double& crossed, double face, double pCrossed, double& q1, double p1, double& q2,
                 double p2) {
    const double t = fractionTo(pCrossed, crossed, face);
    crossed = face;
    q1 = p1 + t * (q1 - p1);
    q2 = p2 + t * (q2 - p2);
    return t;
}

// A step may cross several faces. Each face still crossed after the earlier
// corrections pulls the ball back further along the step, so the ball ends on
// the face it met first: the last face corrected names the end. The ball's
// time goes back with it: it crossed the face that share of the step after
// the step's start (`h` long), taking the step as straight and even.
FlightEnd testBoxFaces(const Parameters& p, Vec3 P, double h, BallState& b) {
    FlightEnd end = FlightEnd::None;
    double along = 1; // the share of the step the ball keeps
    const auto stopOnFace = [&along](double& crossed, double face, double pCrossed, double& q1,
                                     double p1, double& q2, double p2) {
        along *= putOnFace(crossed, face, pCrossed, q1, p1, q2, p2);
    };
    const auto crossed = [&end](FlightEnd kind) { end = kind; };
    if (b.x < 0) {
        stopOnFace(b.x, 0, P.x, b.y, P.y, b.z, P.z);
        crossed(FlightEnd::BoxFace);
    }
    if (b.x > boxSize) {
        stopOnFace(b.x, boxSize, P.x, b.y, P.y, b.z, P.z);
        crossed(FlightEnd::BoxFace);
    }
    if (b.y < 0) {
        stopOnFace(b.y, 0, P.y, b.x, P.x, b.z, P.z);
        crossed(FlightEnd::BoxFace);
    }
    if (b.y > boxSize) {
        // In the pitch mode this face is the goal line: in the goal or beside it, the kick ends.
        stopOnFace(b.y, boxSize, P.y, b.x, P.x, b.z, P.z);
        crossed(pitchMode(p) ? FlightEnd::GoalLine : FlightEnd::BoxFace);
    }
    if (b.z > boxSize) {
        stopOnFace(b.z, boxSize, P.z, b.x, P.x, b.y, P.y);
        crossed(FlightEnd::BoxFace);
    }
    if (!pitchMode(p) && b.z < 0) {
        stopOnFace(b.z, 0, P.z, b.x, P.x, b.y, P.y);
        crossed(FlightEnd::BoxFace);
    }
    if (end != FlightEnd::None) b.t -= (1 - along) * h;
    return end;
}

// Returns whether the bounce left the ball (nearly) at rest.
bool testGround(const Parameters& p, Vec3 P, BallState& b) {
    if (!pitchMode(p) || !(b.z < groundZ)) return false;
    // Back to where the step met the ground (a ball that started below the
    // ground, from a hand-made settings file, is lifted where it started).
    const double t = P.z > groundZ ? (P.z - groundZ) / (P.z - b.z) : 0;
    b.z = groundZ;
    b.y = P.y + t * (b.y - P.y);
    b.x = P.x + t * (b.x - P.x);
    b.vx = bounceKeepHorizontal * b.vx;
    b.vy = bounceKeepHorizontal * b.vy;
    b.vz = bounceVertical * b.vz;
    if (std::abs(b.vz) < rollingBelow) b.vz = 0; // it lies on the ground and rolls
    b.v = std::sqrt(b.vx * b.vx + b.vy * b.vy + b.vz * b.vz);
    return b.v < stopAfterBounce;
}

} // namespace

FlightEnd applyBoundaries(const Parameters& p, Vec3 start, double h, BallState& ball, Readouts& out,
                          int& finished) {
    return applyBoundaries(p, wallGeometry(p), start, h, ball, out, finished);
}

FlightEnd applyBoundaries(const Parameters& p, const WallGeometry& wall, Vec3 start, double h,
                          BallState& ball, Readouts& out, int& finished) {
    FlightEnd end = FlightEnd::None;
    const auto ends = [&](FlightEnd kind) {
        if (kind == FlightEnd::None) return;
        finished = 1;
        if (end == FlightEnd::None) end = kind;
    };
    ends(testWall(p, wall, ball) ? FlightEnd::Wall : FlightEnd::None);
    ends(measureDistance(p, ball, out) ? FlightEnd::Target : FlightEnd::None);
    ends(testBoxFaces(p, start, h, ball));
    ends(testGround(p, start, ball) ? FlightEnd::AtRest : FlightEnd::None);
    return end;
}

} // namespace sim
