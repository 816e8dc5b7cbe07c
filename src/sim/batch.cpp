// The batched flights.
//
// A block of `lanes` flights keeps its state as one vector per quantity (GCC's
// and Clang's vector extensions: the compiler turns each operation into one or
// more vector instructions of whatever width the processor has). The RK4 step
// runs on all lanes at once, with the same operations in the same order as
// RK4() in rk4.cpp, so each lane gets the same rounded numbers as the one
// flight: no contractions (the whole project is built with -ffp-contract=off),
// and square roots and divisions are correctly rounded in vectors as in
// scalars. Where RK4 branches, the lanes compute both sides and select.
//
// What the ball meets (wall, target, box faces, ground) happens on few steps.
// The vectors only tell, with a margin, which lanes might have met something;
// those lanes run applyBoundaries itself on their values, so the rules exist
// once. The ticks (recording a point, ending a flight, taking the next one)
// are done lane by lane.
#include "sim/batch.h"

#include "sim/ballstate.h"
#include "sim/boundaries.h"
#include "sim/forces.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/wall.h"
#include "sim/workers.h"
#include "sim/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sim {

namespace {

constexpr int lanes = 4; // one AVX register, two SSE2 ones
using Lanes = double __attribute__((vector_size(lanes * sizeof(double))));
using Mask = decltype(Lanes{} < Lanes{});

// The same thresholds as the one-flight step.
constexpr double shorteningThreshold = 100;
constexpr double spinCutOff = 0.1;
constexpr double restThreshold = 0.1;
constexpr double accelerationLimit = 1000;
// How near the wall's ends or the target a step must come for its lane to be
// checked exactly, box units: far beyond any rounding of the exact tests.
constexpr double wallMargin = 1;
constexpr double targetScreenSquared = 4; // within 2 box units; a hit is within 1
// Square roots are the step's slowest instructions after divisions. Where a
// magnitude is only compared with a threshold, its square screens the lanes
// first: the root is taken only when some lane's square could pass. A
// correctly rounded root is monotone, so sqrt(s) > 100 needs s > 100² = 10000
// and sqrt(s) < 0.1 needs s < 0.011 (sqrt(0.011) is about 0.105): lanes that
// the screens pass over could not have passed the exact test.
constexpr double shorteningScreen = shorteningThreshold * shorteningThreshold; // exact
constexpr double accelerationScreen = accelerationLimit * accelerationLimit;   // exact
constexpr double slowScreen = 0.011; // for the rest and the spin's cut-off at 0.1
static_assert(restThreshold == 0.1 && spinCutOff == 0.1 && shorteningThreshold == 100 &&
              accelerationLimit == 1000);

[[gnu::always_inline]] inline Lanes squareRoot(Lanes a) {
    Lanes r;
    for (int i = 0; i < lanes; ++i)
        r[i] = std::sqrt(a[i]);
    return r;
}

// The square of a norm, as norm() adds it up.
[[gnu::always_inline]] inline Lanes squaredNorm3(Lanes x, Lanes y, Lanes z) {
    return x * x + y * y + z * z;
}

[[gnu::always_inline]] inline Lanes norm3(Lanes x, Lanes y, Lanes z) {
    return squareRoot(squaredNorm3(x, y, z));
}

// What the step needs of the scene, read once.
struct Scene {
    double windX = 0, windY = 0, windZ = 0;
    double step = 0;          // the set step, s
    double unitsPerMetre = 0; // box units per metre
    bool pitch = false;
    bool target = false; // the target can be hit (space mode with the target on)
    double targetX = 0, targetY = 0, targetZ = 0;
};

Scene sceneOf(const Parameters& p) {
    Scene s;
    const Vec3 w = wind(p);
    s.windX = w.x;
    s.windY = w.y;
    s.windZ = w.z;
    s.step = timeStep(p);
    s.unitsPerMetre = unitspermetre(p);
    s.pitch = pitchMode(p);
    s.target = !s.pitch && p.celpont;
    const Vec3 t = targetPosition(p);
    s.targetX = t.x;
    s.targetY = t.y;
    s.targetZ = t.z;
    return s;
}

// The lanes of one block.
struct Block {
    // The ball.
    Lanes x{}, y{}, z{}, vx{}, vy{}, vz{}, wx{}, wy{}, wz{}, t{};
    // Each flight's force coefficients.
    Lanes g{}, c{}, u{}, k{};
    // The wall's extent in centred box coordinates, for the screen (empty
    // where no wall stands).
    Lanes wallMinX{}, wallMaxX{}, wallMinY{}, wallMaxY{};
    // Written by the step: where it started, the squares of its velocity's
    // and acceleration's magnitudes, and which lanes came to rest, passed the
    // acceleration limit or may have met something.
    Lanes startX{}, startY{}, startZ{}, vSquared{}, aSquared{};
    Lanes h{}; // the step's length, shortened or not
    Mask rest{}, overLimit{}, meets{};
};

// One RK4 step on every lane: rk4.cpp's RK4 written over vectors.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
[[gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]]
#endif
void stepLanes(Block& b, const Scene& s) {
    const Lanes vx = b.vx, vy = b.vy, vz = b.vz;
    const Lanes wx = b.wx, wy = b.wy, wz = b.wz;
    const Lanes zero{};
    // Lying on the pitch: exactly at ground level with no vertical velocity.
    const Mask onGround = s.pitch ? (b.z == groundZ) & (vz == 0) : Mask{};
    // The rolling friction, against each horizontal component that is not 0.
    // Divisions are the step's slowest instructions: those that no lane
    // needs are left out.
    const auto any = [](Mask m) {
        bool found = false;
        for (int i = 0; i < lanes; ++i)
            found = found || m[i] != 0;
        return found;
    };
    Lanes frictionX = zero, frictionY = zero;
    if (any(onGround)) {
        const Lanes absX = vx < 0 ? -vx : vx, absY = vy < 0 ? -vy : vy;
        frictionX = vx == 0 ? zero : -rollingDeceleration * (vx / absX);
        frictionY = vy == 0 ? zero : -rollingDeceleration * (vy / absY);
    }
    const Lanes baseX = onGround ? frictionX : zero;
    const Lanes baseY = onGround ? frictionY : zero;
    const Lanes baseZ = onGround ? zero : b.g;

    struct Stage {
        Lanes vx, vy, vz, ax, ay, az, bx, by, bz;
    };
    // gyorsulas and szoggyorsulas at the stage velocity and spin.
    const auto evaluate = [&](Lanes svx, Lanes svy, Lanes svz, Lanes swx, Lanes swy, Lanes swz) {
        const Lanes rx = svx - s.windX, ry = svy - s.windY, rz = svz - s.windZ;
        const Lanes r = norm3(rx, ry, rz);
        Stage st{svx, svy, svz, {}, {}, {}, {}, {}, {}};
        st.ax = baseX - b.c * rx * r;
        st.ay = baseY - b.c * ry * r;
        st.az = baseZ - b.c * rz * r;
        st.ax = st.ax + b.u * (ry * wz - rz * wy);
        st.ay = st.ay + b.u * (rz * wx - rx * wz);
        st.az = st.az + b.u * (rx * wy - ry * wx);
        st.bx = b.k * swx * r;
        st.by = b.k * swy * r;
        st.bz = b.k * swz * r;
        return st;
    };

    const Stage k1 = evaluate(vx, vy, vz, wx, wy, wz);
    Lanes h = zero + s.step;
    if (const Lanes a1Squared = squaredNorm3(k1.ax, k1.ay, k1.az);
        any(a1Squared > shorteningScreen)) {
        const Lanes a1 = squareRoot(a1Squared);
        const Lanes shortA = h * shorteningThreshold / a1;
        h = a1 > shorteningThreshold ? shortA : h;
    }
    if (const Lanes b1Squared = squaredNorm3(k1.bx, k1.by, k1.bz);
        any(b1Squared > shorteningScreen)) {
        const Lanes b1 = squareRoot(b1Squared);
        const Lanes shortB = h * shorteningThreshold / b1;
        h = b1 > shorteningThreshold ? shortB : h;
    }

    Stage sum = k1;
    const auto add = [&sum](const Stage& st, double weight) {
        sum.vx = sum.vx + st.vx * weight;
        sum.vy = sum.vy + st.vy * weight;
        sum.vz = sum.vz + st.vz * weight;
        sum.ax = sum.ax + st.ax * weight;
        sum.ay = sum.ay + st.ay * weight;
        sum.az = sum.az + st.az * weight;
        sum.bx = sum.bx + st.bx * weight;
        sum.by = sum.by + st.by * weight;
        sum.bz = sum.bz + st.bz * weight;
    };
    const Lanes half = h / 2;
    const Stage k2 = evaluate(k1.ax * half + vx, k1.ay * half + vy, k1.az * half + vz,
                              k1.bx * half + wx, k1.by * half + wy, k1.bz * half + wz);
    add(k2, 2);
    const Stage k3 = evaluate(k2.ax * half + vx, k2.ay * half + vy, k2.az * half + vz,
                              k2.bx * half + wx, k2.by * half + wy, k2.bz * half + wz);
    add(k3, 2);
    const Stage k4 = evaluate(k3.ax * h + vx, k3.ay * h + vy, k3.az * h + vz, k3.bx * h + wx,
                              k3.by * h + wy, k3.bz * h + wz);
    add(k4, 1);

    b.startX = b.x;
    b.startY = b.y;
    b.startZ = b.z;
    const double upm = s.unitsPerMetre;
    b.x = b.x + sum.vx * upm * h / 6;
    b.y = b.y + sum.vy * upm * h / 6;
    b.z = b.z + sum.vz * upm * h / 6;

    const Lanes ax = sum.ax / 6, ay = sum.ay / 6, az = sum.az / 6;
    b.aSquared = squaredNorm3(ax, ay, az);
    Lanes nvx = vx + ax * h, nvy = vy + ay * h;
    b.vz = vz + az * h;
    // Rolling friction stops a component; it never turns it round.
    const Lanes freeX = nvx - frictionX * h, freeY = nvy - frictionY * h;
    const Mask stopX = onGround & ((freeX * nvx < 0) | ((freeX == 0) & (frictionX != 0)));
    const Mask stopY = onGround & ((freeY * nvy < 0) | ((freeY == 0) & (frictionY != 0)));
    b.vx = stopX ? zero : nvx;
    b.vy = stopY ? zero : nvy;
    b.vSquared = squaredNorm3(b.vx, b.vy, b.vz);

    const Lanes bx = sum.bx / 6, by = sum.by / 6, bz = sum.bz / 6;
    const Lanes nwx = wx + bx * h, nwy = wy + by * h, nwz = wz + bz * h;
    Mask spinStops{};
    if (const Lanes wSquared = squaredNorm3(nwx, nwy, nwz); any(wSquared < slowScreen))
        spinStops = squareRoot(wSquared) < spinCutOff;
    b.wx = spinStops ? zero : nwx;
    b.wy = spinStops ? zero : nwy;
    b.wz = spinStops ? zero : nwz;
    b.t = b.t + h;
    b.h = h;

    b.rest = Mask{};
    if (any((b.vSquared < slowScreen) & (b.aSquared < slowScreen)))
        b.rest =
            (squareRoot(b.vSquared) < restThreshold) & (squareRoot(b.aSquared) < restThreshold);
    b.overLimit = Mask{};
    if (any(b.aSquared > accelerationScreen))
        b.overLimit = squareRoot(b.aSquared) > accelerationLimit;

    // Which lanes may have met the wall, the target, a face or the ground.
    Mask meets = (b.x < 0) | (b.x > boxSize) | (b.y < 0) | (b.y > boxSize) | (b.z > boxSize);
    if (s.pitch) {
        meets |= b.z < groundZ;
        const Lanes lowX = b.x < b.startX ? b.x : b.startX, highX = b.x < b.startX ? b.startX : b.x;
        const Lanes lowY = b.y < b.startY ? b.y : b.startY, highY = b.y < b.startY ? b.startY : b.y;
        meets |= (lowX - center <= b.wallMaxX) & (highX - center >= b.wallMinX) &
                 (lowY - center <= b.wallMaxY) & (highY - center >= b.wallMinY) &
                 (b.z <= center + wallheight);
    } else {
        meets |= b.z < 0;
    }
    if (s.target) {
        const Lanes dx = b.x - s.targetX, dy = b.y - s.targetY, dz = b.z - s.targetZ;
        meets |= dx * dx + dy * dy + dz * dz < targetScreenSquared;
    }
    b.meets = meets;
}

// The lanes' bookkeeping around the vector step: which flight each lane flies,
// the ticks, and the flights' ends.
class Batch {
  public:
    Batch(const Parameters& scene, std::span<const BatchLaunch> launches,
          std::span<BatchEnding> endings, const BatchWatch& watch)
        : p_(scene), scene_(sceneOf(scene)), launches_(launches), endings_(endings),
          tracks_(watch.tracks), heard_(watch.points), pointLimit_(watch.pointLimit) {}

    void fly() {
        int active = 0;
        for (int l = 0; l < lanes; ++l)
            if (load(l)) ++active;
        while (active > 0) {
            for (int l = 0; l < lanes; ++l)
                if (flight_[l] >= 0 && !tick(l)) --active;
            if (active == 0) return;
            stepLanes(b_, scene_);
            for (int l = 0; l < lanes; ++l)
                if (flight_[l] >= 0) afterStep(l);
        }
    }

  private:
    // Gives lane l the next flight; false when there is none left.
    bool load(int l) {
        if (next_ >= launches_.size()) {
            flight_[l] = -1;
            park(l);
            return false;
        }
        const std::size_t i = next_++;
        const BatchLaunch& launch = launches_[i];
        flight_[l] = long(i);
        points_[l] = 0;
        finished_[l] = false;
        pending_[l] = FlightEnd::None;
        slot_[l] = tracks_ ? tracks_(i) : nullptr;

        b_.x[l] = launch.x0;
        b_.y[l] = launch.y0;
        b_.z[l] = launch.z0;
        b_.vx[l] = launch.launch.velocity.x;
        b_.vy[l] = launch.launch.velocity.y;
        b_.vz[l] = launch.launch.velocity.z;
        b_.wx[l] = launch.launch.spin.x;
        b_.wy[l] = launch.launch.spin.y;
        b_.wz[l] = launch.launch.spin.z;
        b_.t[l] = 0;
        const ForceCoefficients f =
            forceCoefficients(p_, launch.launch.kozegsuruseg, launch.launch.kmagnus);
        b_.g[l] = f.gReduced;
        b_.c[l] = f.c;
        b_.u[l] = f.u;
        b_.k[l] = f.k;

        Parameters own = p_;
        own.x0 = launch.x0;
        own.y0 = launch.y0;
        own.z0 = launch.z0;
        wall_[l] = wallGeometry(own);
        constexpr double inf = std::numeric_limits<double>::infinity();
        if (p_.sorfal && scene_.pitch && wall_[l].stands) {
            const WallGeometry& w = wall_[l];
            b_.wallMinX[l] = std::min(w.wallx1, w.wallx2) - wallMargin;
            b_.wallMaxX[l] = std::max(w.wallx1, w.wallx2) + wallMargin;
            b_.wallMinY[l] = std::min(w.wally1, w.wally2) - wallMargin;
            b_.wallMaxY[l] = std::max(w.wally1, w.wally2) + wallMargin;
        } else {
            b_.wallMinX[l] = b_.wallMinY[l] = inf;
            b_.wallMaxX[l] = b_.wallMaxY[l] = -inf;
        }
        return true;
    }

    // An idle lane: a ball at rest in the middle of the box, met by nothing.
    void park(int l) {
        b_.x[l] = b_.y[l] = b_.z[l] = center + wallheight + 1;
        b_.vx[l] = b_.vy[l] = b_.vz[l] = 0;
        b_.wx[l] = b_.wy[l] = b_.wz[l] = 0;
        b_.g[l] = b_.c[l] = b_.u[l] = b_.k[l] = 0;
        b_.wallMinX[l] = b_.wallMinY[l] = std::numeric_limits<double>::infinity();
        b_.wallMaxX[l] = b_.wallMaxY[l] = -std::numeric_limits<double>::infinity();
    }

    // A tick of lane l, as flyWholeFlight's: record the point, then end if the
    // previous step said so or the slot is full, and take the next flight.
    // False when the lane has no flight left.
    bool tick(int l) {
        for (;;) {
            const int k = ++points_[l];
            if (Slot* slot = slot_[l]; slot && k <= maxPoints) {
                slot->trackx[k] = b_.x[l];
                slot->tracky[k] = b_.y[l];
                slot->trackz[k] = b_.z[l];
                slot->time[k] = b_.t[l];
                slot->velx[k] = b_.vx[l];
                slot->vely[k] = b_.vy[l];
                slot->velz[k] = b_.vz[l];
                slot->spinx[k] = b_.wx[l];
                slot->spiny[k] = b_.wy[l];
                slot->spinz[k] = b_.wz[l];
                slot->stepcount = k;
            }
            const bool heardEnough =
                heard_ && !heard_(std::size_t(flight_[l]), k, {b_.x[l], b_.y[l], b_.z[l]}, b_.t[l]);
            if (!heardEnough && !finished_[l] && k < pointLimit_) return true;
            BatchEnding& ending = endings_[std::size_t(flight_[l])];
            ending.watchEnded = heardEnough && !finished_[l];
            ending.outcome.points = k;
            ending.outcome.end = finished_[l] ? pending_[l] : FlightEnd::None;
            ending.outcome.pointLimit = !finished_[l] && !ending.watchEnded;
            ending.last = {b_.x[l], b_.y[l], b_.z[l]};
            ending.time = b_.t[l];
            if (!load(l)) return false;
        }
    }

    // What the step ended, as RK4 tells it: the rest and the acceleration
    // limit, then what the ball met, checked exactly where the screen says so.
    void afterStep(int l) {
        FlightEnd end = FlightEnd::None;
        if (b_.rest[l]) end = FlightEnd::AtRest;
        if (b_.overLimit[l] && end == FlightEnd::None) end = FlightEnd::AccelerationLimit;
        if (b_.meets[l]) {
            BallState ball;
            ball.x = b_.x[l];
            ball.y = b_.y[l];
            ball.z = b_.z[l];
            ball.vx = b_.vx[l];
            ball.vy = b_.vy[l];
            ball.vz = b_.vz[l];
            ball.xo = b_.startX[l];
            ball.yo = b_.startY[l];
            ball.v = std::sqrt(b_.vSquared[l]);
            ball.a = std::sqrt(b_.aSquared[l]);
            ball.t = b_.t[l];
            Readouts out;
            int finished = 0;
            const FlightEnd met =
                applyBoundaries(p_, wall_[l], {b_.startX[l], b_.startY[l], b_.startZ[l]}, b_.h[l],
                                ball, out, finished);
            b_.t[l] = ball.t;
            b_.x[l] = ball.x;
            b_.y[l] = ball.y;
            b_.z[l] = ball.z;
            b_.vx[l] = ball.vx;
            b_.vy[l] = ball.vy;
            b_.vz[l] = ball.vz;
            if (end == FlightEnd::None) end = met;
        }
        if (end != FlightEnd::None) {
            finished_[l] = true;
            pending_[l] = end;
        }
    }

    const Parameters& p_;
    const Scene scene_;
    std::span<const BatchLaunch> launches_;
    std::span<BatchEnding> endings_;
    const BatchTracks& tracks_;
    const BatchPoints& heard_;
    const int pointLimit_;
    std::size_t next_ = 0;

    Block b_;
    std::array<long, lanes> flight_{};
    std::array<int, lanes> points_{};
    std::array<bool, lanes> finished_{};
    std::array<FlightEnd, lanes> pending_{};
    std::array<Slot*, lanes> slot_{};
    std::array<WallGeometry, lanes> wall_{};
};

// Flights handed to a worker at a time: enough to keep its lanes full, few
// enough that the cores finish together.
constexpr std::size_t shareSize = 256;

} // namespace

BatchLaunch batchLaunch(const Parameters& p) {
    return {p.x0, p.y0, p.z0, continuousLaunch(p)};
}

namespace {

// The real ball's air is not in the lanes: its flights take the one-flight
// path, one after another, with the same endings a batch reports.
void flyEachOnItsOwn(const Parameters& scene, std::span<const BatchLaunch> launches,
                     std::span<BatchEnding> endings, const BatchTracks& tracks) {
    static thread_local Slot scratch; // the points of a flight nobody keeps
    for (std::size_t i = 0; i < launches.size(); ++i) {
        const BatchLaunch& launch = launches[i];
        Parameters own = scene;
        own.x0 = launch.x0;
        own.y0 = launch.y0;
        own.z0 = launch.z0;
        Slot* kept = tracks ? tracks(i) : nullptr;
        Slot& track = kept ? *kept : scratch;
        const FlightOutcome outcome = flyWholeFlight(own, launch.launch, track);
        const int k = outcome.points;
        endings[i] = {
            outcome, false, {track.trackx[k], track.tracky[k], track.trackz[k]}, track.time[k]};
    }
}

// The same with a watch: the points go to the watch as they are recorded, and
// a flight stops at the watch's point limit, which may lie beyond a slot's
// length (a flight at a finer step than the settings'). The ticks are a whole
// flight's: the point, then the end the step before it found, then a step.
void flyEachWatched(const Parameters& scene, std::span<const BatchLaunch> launches,
                    std::span<BatchEnding> endings, const BatchWatch& watch) {
    if (!watch.points && watch.pointLimit == maxPoints) {
        flyEachOnItsOwn(scene, launches, endings, watch.tracks);
        return;
    }
    for (std::size_t i = 0; i < launches.size(); ++i) {
        const BatchLaunch& launch = launches[i];
        Parameters own = scene;
        own.x0 = launch.x0;
        own.y0 = launch.y0;
        own.z0 = launch.z0;
        if (watch.tracks && watch.pointLimit == maxPoints) {
            // Kept points come from the one whole flight, told to the watch after.
            Slot* kept = watch.tracks(i);
            static thread_local Slot scratch;
            Slot& track = kept ? *kept : scratch;
            FlightOutcome outcome = flyWholeFlight(own, launch.launch, track);
            bool watchEnded = false;
            int k = 1;
            for (;; ++k) {
                if (!watch.points(i, k, {track.trackx[k], track.tracky[k], track.trackz[k]},
                                  track.time[k])) {
                    watchEnded = k < outcome.points || outcome.pointLimit;
                    break;
                }
                if (k == outcome.points) break;
            }
            if (watchEnded) outcome = {k, FlightEnd::None, false};
            endings[i] = {outcome, watchEnded,
                          {track.trackx[k], track.tracky[k], track.trackz[k]}, track.time[k]};
            continue;
        }
        BallState ball = launchedBall(own, launch.launch);
        const ForceCoefficients f =
            forceCoefficients(own, launch.launch.kozegsuruseg, launch.launch.kmagnus,
                              launch.launch.dragScale, launch.launch.liftScale);
        Readouts readouts;
        int finished = 0;
        FlightEnd pending = FlightEnd::None;
        FlightOutcome outcome;
        bool watchEnded = false;
        Vec3 at;
        double atTime = 0;
        for (int k = 1;; ++k) {
            at = {ball.x, ball.y, ball.z};
            atTime = ball.t;
            const bool heardEnough = watch.points && !watch.points(i, k, at, atTime);
            outcome.points = k;
            if (heardEnough && finished != 1) {
                watchEnded = true;
                break;
            }
            if (finished == 1) {
                outcome.end = pending;
                break;
            }
            if (k == watch.pointLimit) {
                outcome.pointLimit = true;
                break;
            }
            const StepResult step = RK4(own, f, at, ball, readouts, finished);
            if (step.end != FlightEnd::None) pending = step.end;
        }
        endings[i] = {outcome, watchEnded, at, atTime};
    }
}

} // namespace

void flyBatch(const Parameters& scene, std::span<const BatchLaunch> launches,
              std::span<BatchEnding> endings, const BatchTracks& tracks) {
    flyBatch(scene, launches, endings, BatchWatch{tracks, {}, maxPoints});
}

void flyBatch(const Parameters& scene, std::span<const BatchLaunch> launches,
              std::span<BatchEnding> endings, const BatchWatch& watch) {
    if (scene.air == AirModel::Real) {
        flyEachWatched(scene, launches, endings.first(launches.size()), watch);
        return;
    }
    Batch batch(scene, launches, endings.first(launches.size()), watch);
    batch.fly();
}

bool flyBatchOnWorkers(const Parameters& scene, std::span<const BatchLaunch> launches,
                       std::span<BatchEnding> endings, unsigned threads,
                       const std::function<bool()>& cancelled,
                       const std::function<void(std::size_t)>& flown) {
    const std::size_t shares = (launches.size() + shareSize - 1) / shareSize;
    forEachIndex(shares, threadCount(threads), cancelled, [&](std::size_t share, unsigned) {
        const std::size_t first = share * shareSize;
        const std::size_t count = std::min(shareSize, launches.size() - first);
        flyBatch(scene, launches.subspan(first, count), endings.subspan(first, count));
        if (flown) flown(count);
    });
    return !(cancelled && cancelled());
}

} // namespace sim
