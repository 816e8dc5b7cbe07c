#include "sim/rk4.h"

#include "sim/boundaries.h"
#include "sim/forces.h"
#include "sim/world.h"

#include <cmath>

namespace sim {

namespace {

constexpr double shorteningThreshold = 100; // m/s2 and 1/s2: above it the step shrinks
constexpr double spinCutOff = 0.1;          // 1/s: slower spin stops altogether
constexpr double restThreshold = 0.1;       // m/s and m/s2: the ball has come to rest
constexpr double accelerationLimit = 1000;  // m/s2: the flight is given up

// One stage's derivatives: the acceleration at the stage velocity `vs` (against
// the wind) and the spin's decay at the stage spin `ws`.
struct Stage {
    Vec3 velocity; // V, the stage velocity, which moves the position
    Vec3 acc;      // A
    Vec3 angAcc;   // B
};

// The two models' right-hand sides. The step is written once over them and
// chooses the model once per step, so the textbook's stages stay what they were.
struct Textbook {
    const ForceCoefficients& f;
    [[gnu::always_inline]] Vec3 acc(const BallState& start, Vec3 vr, double vrMag) const {
        return gyorsulas(f, start, vr, vrMag);
    }
    [[gnu::always_inline]] Vec3 angAcc(Vec3 ws, double vrMag) const {
        return szoggyorsulas(f, ws, vrMag);
    }
};
struct RealBall {
    const ForceCoefficients& f;
    double spinMag; // |w| at the start of the step, which the lift's direction takes
    [[gnu::always_inline]] Vec3 acc(const BallState& start, Vec3 vr, double vrMag) const {
        return realGyorsulas(f, start, spinMag, vr, vrMag);
    }
    [[gnu::always_inline]] Vec3 angAcc(Vec3 ws, double vrMag) const {
        return realSzoggyorsulas(f, ws, vrMag);
    }
};

template <class Model>
[[gnu::always_inline]] inline Stage evaluate(const Model& model, Vec3 wind, const BallState& start,
                                             Vec3 vs, Vec3 ws) {
    const Vec3 vr = vs - wind;
    const double vrMag = norm(vr);
    return {vs, model.acc(start, vr, vrMag), model.angAcc(ws, vrMag)};
}

// The weighted sums of the stages' V, A and B, added up in the order of the stages.
struct RunningSum {
    Vec3 velocity, acc, angAcc;

    explicit RunningSum(const Stage& k1) : velocity(k1.velocity), acc(k1.acc), angAcc(k1.angAcc) {}
    void add(const Stage& k, double weight) {
        velocity = velocity + k.velocity * weight;
        acc = acc + k.acc * weight;
        angAcc = angAcc + k.angAcc * weight;
    }
};

// The mean of the weights 1, 2, 2, 1.
Vec3 mean(Vec3 weightedSum) {
    return {weightedSum.x / 6, weightedSum.y / 6, weightedSum.z / 6};
}

} // namespace

StepResult RK4(const Parameters& p, Vec3 start, BallState& ball, Readouts& out, int& finished) {
    // The bars cannot move within one step: the coefficients and the wind are
    // the same for its four stages.
    return RK4(p, forceCoefficients(p), start, ball, out, finished);
}

namespace {

template <class Model>
StepResult step(const Parameters& p, const ForceCoefficients& f, const Model& model, Vec3 start,
                BallState& ball, Readouts& out, int& finished) {
    const Vec3 w = wind(p);
    const Vec3 velocity{ball.vx, ball.vy, ball.vz};
    const Vec3 spin{ball.wx, ball.wy, ball.wz};
    const bool rolling = f.pitch && ball.z == groundZ && ball.vz == 0;

    // Stage 1 at the start of the step.
    const Stage k1 = evaluate(model, w, ball, velocity, spin);

    // The step: the set time step, shortened so that neither the velocity nor
    // the spin changes by much more than 100 units x the set step.
    double h = timeStep(p);
    ball.a = norm(k1.acc);
    if (ball.a > shorteningThreshold) h = h * shorteningThreshold / ball.a;
    ball.b = norm(k1.angAcc);
    if (ball.b > shorteningThreshold) h = h * shorteningThreshold / ball.b;

    // Stages 2 and 3 at the middle of the step, stage 4 at its end. The forces
    // do not depend on the position, so no stage positions are needed. The
    // weighted sums V1 + 2 V2 + 2 V3 + V4 (and those of A and B) are added up
    // as the stages come, in that order: the same numbers as adding them at
    // the end, with only one stage alive at a time.
    RunningSum sum(k1);
    const Stage k2 =
        evaluate(model, w, ball, k1.acc * (h / 2) + velocity, k1.angAcc * (h / 2) + spin);
    sum.add(k2, 2);
    const Stage k3 =
        evaluate(model, w, ball, k2.acc * (h / 2) + velocity, k2.angAcc * (h / 2) + spin);
    sum.add(k3, 2);
    const Stage k4 = evaluate(model, w, ball, k3.acc * h + velocity, k3.angAcc * h + spin);
    sum.add(k4, 1);

    // Update, with the RK4 weights 1, 2, 2, 1.
    ball.xo = ball.x;
    ball.yo = ball.y;
    const double upm = unitspermetre(p); // velocities in m/s, positions in box units
    ball.x = ball.x + sum.velocity.x * upm * h / 6;
    ball.y = ball.y + sum.velocity.y * upm * h / 6;
    ball.z = ball.z + sum.velocity.z * upm * h / 6;

    const Vec3 acc = mean(sum.acc);
    ball.a = norm(acc);
    ball.vx = ball.vx + acc.x * h;
    ball.vy = ball.vy + acc.y * h;
    ball.vz = ball.vz + acc.z * h;
    if (rolling) {
        // Rolling friction brings a component to a stop; it never turns it
        // round. Otherwise a ball that has stopped rocks back and forth at
        // 0.1 m/s2 for ever and never meets the rest rule below. The friction
        // is the same in all four stages, so the velocity the other forces
        // alone give is known; drag, wind and Magnus force may turn it round.
        const Vec3 friction = rollingFriction(velocity.x, velocity.y);
        const auto stopAtZero = [h](double& v, double frictionAcc) {
            const double withoutFriction = v - frictionAcc * h;
            if (withoutFriction * v < 0 || (withoutFriction == 0 && frictionAcc != 0)) v = 0;
        };
        stopAtZero(ball.vx, friction.x);
        stopAtZero(ball.vy, friction.y);
    }
    ball.v = std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy + ball.vz * ball.vz);

    const Vec3 angAcc = mean(sum.angAcc);
    ball.b = norm(angAcc);
    ball.wx = ball.wx + angAcc.x * h;
    ball.wy = ball.wy + angAcc.y * h;
    ball.wz = ball.wz + angAcc.z * h;
    ball.w = std::sqrt(ball.wx * ball.wx + ball.wy * ball.wy + ball.wz * ball.wz);
    if (ball.w < spinCutOff) ball.w = ball.wx = ball.wy = ball.wz = 0;
    ball.t += h;

    // The readouts show this step's magnitudes and the distance before it.
    kiirasok(p, ball, out);
    StepResult result{h, FlightEnd::None};
    if (ball.v < restThreshold && ball.a < restThreshold) {
        finished = 1;
        result.end = FlightEnd::AtRest;
    }
    if (ball.a > accelerationLimit) {
        out.a = {Readout::Kind::Message, 0};
        finished = 1;
        if (result.end == FlightEnd::None) result.end = FlightEnd::AccelerationLimit;
    }

    const FlightEnd met = applyBoundaries(p, start, h, ball, out, finished);
    if (result.end == FlightEnd::None) result.end = met;
    return result;
}

} // namespace

StepResult RK4(const Parameters& p, const ForceCoefficients& f, Vec3 start, BallState& ball,
               Readouts& out, int& finished) {
    if (f.real)
        return step(p, f, RealBall{f, norm(Vec3{ball.wx, ball.wy, ball.wz})}, start, ball, out,
                    finished);
    return step(p, f, Textbook{f}, start, ball, out, finished);
}

} // namespace sim
