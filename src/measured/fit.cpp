#include "measured/fit.h"

#include "aim/bars.h"
#include "session/bars.h"
#include "sim/ballstate.h"
#include "sim/launch.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/world.h"

#include <Eigen/Dense>
#include <ceres/ceres.h>
#include <glog/logging.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace measured {

namespace {

constexpr int maxIterations = 100;
constexpr double infinity = std::numeric_limits<double>::infinity();
// One model flight keeps at most this many steps (400 s at the fit's step);
// a longer table is met by the flight's last velocity, straight on.
constexpr std::size_t maxModelPoints = 400000;
// Below this share of the largest singular value of the scaled Jacobian a
// direction among the free quantities leaves no mark on the points.
// The Jacobian is numerical (central differences of whole flights), so a
// direction with no effect at all still shows some millionths.
constexpr double flatDirection = 1e-6;

double& axis(sim::Vec3& v, int a) {
    return a == 0 ? v.x : a == 1 ? v.y : v.z;
}

// One step of the model: time, position (m from the launch point) and velocity.
struct ModelPoint {
    double t = 0;
    sim::Vec3 position, velocity;
};

// The launch of `p` with the values of `launch`, flown at `stepMs` from "Indít"
// as the window's ticks fly it (the same steps, boundaries and end), until it
// ends or passes `until` seconds. Keeps what the points are compared with.
void flyModel(const sim::Parameters& p, const sim::ContinuousLaunch& launch, int stepMs,
              double until, std::vector<ModelPoint>& out) {
    sim::Parameters at = p;
    at.idolepes = stepMs;
    sim::BallState ball = sim::launchedBall(at, launch);
    const sim::ForceCoefficients f = sim::forceCoefficients(at, launch.kozegsuruseg, launch.kmagnus,
                                                            launch.dragScale, launch.liftScale);
    const sim::Vec3 launchPoint = sim::launchPosition(at);
    const double metresPerUnit = 1 / sim::unitspermetre(at);
    sim::Readouts readouts;
    int finished = 0;
    out.clear();
    for (;;) {
        const sim::Vec3 here{ball.x, ball.y, ball.z};
        out.push_back({ball.t, (here - launchPoint) * metresPerUnit, {ball.vx, ball.vy, ball.vz}});
        if (finished == 1 || !(ball.t <= until) || out.size() >= maxModelPoints) return;
        sim::RK4(at, f, here, ball, readouts, finished);
    }
}

// Where the model is at time t: the cubic through both neighbouring steps'
// positions and velocities (Hermite), straight on past the last step. `hint`
// is the step to look at first; rising times cost no search.
sim::Vec3 modelAt(const std::vector<ModelPoint>& track, double t, std::size_t& hint) {
    const ModelPoint& last = track.back();
    if (track.size() == 1 || t >= last.t) return last.position + last.velocity * (t - last.t);
    if (t <= track.front().t) return track.front().position;
    std::size_t k = std::min(hint, track.size() - 2);
    if (!(track[k].t <= t && t < track[k + 1].t)) {
        const auto later =
            std::upper_bound(track.begin(), track.end(), t,
                             [](double time, const ModelPoint& m) { return time < m.t; });
        k = std::size_t(later - track.begin()) - 1;
    }
    hint = k;
    const ModelPoint& a = track[k];
    const ModelPoint& b = track[k + 1];
    const double dt = b.t - a.t;
    const double s = (t - a.t) / dt;
    const double s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return a.position * h00 + a.velocity * (h10 * dt) + b.position * h01 + b.velocity * (h11 * dt);
}

// The model's displacement from its launch point at each measured time, in
// metres, and the points' distances from it along the seen axes.
class ModelDistance {
  public:
    ModelDistance(const sim::Parameters& p, const Displacements& flight, double step)
        : p_(p), flight_(flight), seen_(seenAxes(flight.plane)),
          stepMs_(std::max(1, int(std::lround(step * 1000)))) {}

    int seenCount() const { return int(seen_.x) + int(seen_.y) + int(seen_.z); }
    int residualCount() const { return int(flight_.time.size()) * seenCount(); }
    int evaluations() const { return evaluations_; }

    // The differences, model minus measured (the first row at `origin` from the
    // launch point), seen axes only. False when the model's flight is no use (a
    // value that is not finite).
    bool differences(const Quantities& q, sim::Vec3 origin, double* out) {
        ++evaluations_;
        if (flight_.time.empty()) return true;
        flyModel(p_, launchOf(q), stepMs_, flight_.time.back(), track_);
        std::size_t hint = 0;
        for (std::size_t i = 0; i < flight_.time.size(); ++i) {
            const sim::Vec3 d =
                modelAt(track_, flight_.time[i], hint) - (origin + flight_.metres[i]);
            if (seen_.x) *out++ = d.x;
            if (seen_.y) *out++ = d.y;
            if (seen_.z) *out++ = d.z;
            if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z)) return false;
        }
        return true;
    }

  private:
    sim::Parameters p_;
    const Displacements& flight_;
    SeenAxes seen_;
    int stepMs_;
    std::vector<ModelPoint> track_;
    int evaluations_ = 0;
};

// What the solver moves: the free quantities, then the origin's seen axes.
struct Unknowns {
    std::vector<int> quantities;
    std::vector<int> originAxes;

    int size() const { return int(quantities.size() + originAxes.size()); }
    std::vector<double> from(const Quantities& q, sim::Vec3 origin) const {
        std::vector<double> x;
        for (int i : quantities)
            x.push_back(q[i]);
        for (int a : originAxes)
            x.push_back(axis(origin, a));
        return x;
    }
    void into(const double* x, Quantities& q, sim::Vec3& origin) const {
        for (int i : quantities)
            q[i] = *x++;
        for (int a : originAxes)
            axis(origin, a) = *x++;
    }
};

// Ceres's view: one parameter block of the unknowns.
struct Residuals {
    ModelDistance* model;
    Quantities base;
    Unknowns unknowns;

    bool operator()(double const* const* parameters, double* residuals) const {
        Quantities q = base;
        sim::Vec3 origin;
        unknowns.into(parameters[0], q, origin);
        return model->differences(q, origin, residuals);
    }
};

class ProgressCallback : public ceres::IterationCallback {
  public:
    ProgressCallback(const FitProgress& progress, double from, double share, bool& cancelled)
        : progress_(progress), from_(from), share_(share), cancelled_(cancelled) {}
    ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override {
        if (!progress_) return ceres::SOLVER_CONTINUE;
        const double done =
            from_ + share_ * std::min(1.0, double(summary.iteration) / maxIterations);
        if (progress_(done)) return ceres::SOLVER_CONTINUE;
        cancelled_ = true;
        return ceres::SOLVER_ABORT;
    }

  private:
    const FitProgress& progress_;
    double from_, share_;
    bool& cancelled_;
};

struct Attempt {
    std::vector<double> x;
    double cost = infinity;
    bool converged = false;
};

ceres::ResidualBlockId addProblem(ceres::Problem& problem, const Residuals& residuals,
                                  std::vector<double>& x) {
    auto* cost = new ceres::DynamicNumericDiffCostFunction<Residuals, ceres::CENTRAL>(
        new Residuals(residuals));
    cost->AddParameterBlock(int(x.size()));
    cost->SetNumResiduals(residuals.model->residualCount());
    const ceres::ResidualBlockId id = problem.AddResidualBlock(cost, nullptr, x.data());
    // No negative densities, Magnus factors or scales of the curves: the model
    // has no meaning there.
    for (std::size_t i = 0; i < residuals.unknowns.quantities.size(); ++i) {
        const int q = residuals.unknowns.quantities[i];
        if (q == Medium || q == Magnus || curveScale(Quantity(q)))
            problem.SetParameterLowerBound(x.data(), int(i), 0);
    }
    return id;
}

// One run of the solver from `x`. The progress runs from `from` over `share`.
Attempt solve(const Residuals& residuals, std::vector<double> x, const FitProgress& progress,
              double from, double share, bool& cancelled) {
    ceres::Problem problem;
    addProblem(problem, residuals, x);
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.max_num_iterations = maxIterations;
    options.function_tolerance = 1e-14;
    options.gradient_tolerance = 1e-16;
    options.parameter_tolerance = 1e-12;
    options.num_threads = 1;
    options.logging_type = ceres::SILENT;
    ProgressCallback callback(progress, from, share, cancelled);
    options.callbacks.push_back(&callback);
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    const bool finite = std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
    if (cancelled || !finite || !std::isfinite(summary.final_cost)) return {};
    return {x, summary.final_cost, summary.termination_type == ceres::CONVERGENCE};
}

// The span of an unknown beyond which a standard error says that the points do
// not pin it down: the whole range of its bar (for the origin, the box's edge).
double spanOf(const sim::Parameters& p, const Unknowns& unknowns, int j) {
    if (j >= int(unknowns.quantities.size())) return p.leptek;
    switch (unknowns.quantities[std::size_t(j)]) {
    case Vx:
    case Vy:
    case Vz:
        return 100;
    case Wx:
    case Wy:
    case Wz:
        return 200;
    default:
        // The medium (kg/m3), the Magnus factor, and a scale of the curves: ten
        // times a curve is no ball's.
        return 10;
    }
}

// The standard errors of the unknowns at `x`, and the one least pinned down
// when some are not (-1 when all are).
struct Spread {
    std::vector<double> sigma;
    int worst = -1;
};

// (J^T J)^-1 scaled by the residuals' own variance (the points' noise is not
// known beforehand), through the singular values of the Jacobian with its
// columns scaled to one: a direction that leaves no mark on the points, or
// an error wider than the unknown's whole span, marks the unknown undetermined.
Spread spreadAt(const sim::Parameters& p, const Residuals& residuals, std::vector<double> x,
                double cost) {
    const int m = residuals.model->residualCount(), n = int(x.size());
    Spread out;
    out.sigma.assign(std::size_t(n), infinity);
    ceres::Problem problem;
    const ceres::ResidualBlockId block = addProblem(problem, residuals, x);
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> j(m, n);
    double* jacobians[] = {j.data()};
    double unused = 0;
    if (!problem.EvaluateResidualBlock(block, false, &unused, nullptr, jacobians) ||
        !j.allFinite()) {
        out.worst = 0;
        return out;
    }
    const Eigen::VectorXd scale = j.colwise().norm();
    Eigen::MatrixXd scaled = j;
    for (int c = 0; c < n; ++c)
        if (scale[c] > 0) scaled.col(c) /= scale[c];
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(scaled, Eigen::ComputeThinV);
    const Eigen::VectorXd& s = svd.singularValues();
    const Eigen::MatrixXd& v = svd.matrixV();
    const double variance = m > n ? 2 * cost / (m - n) : infinity;
    double worstShare = 0;
    for (int c = 0; c < n; ++c) {
        double sum = 0;
        bool flat = scale[c] == 0;
        double flatShare = flat ? 1 : 0;
        for (int k = 0; k < n && !flat; ++k) {
            if (s[k] <= flatDirection * s[0]) {
                if (std::abs(v(c, k)) > 1e-3)
                    flat = true, flatShare = std::max(flatShare, std::abs(v(c, k)));
                continue;
            }
            sum += v(c, k) * v(c, k) / (s[k] * s[k]);
        }
        const double sigma = flat ? infinity : std::sqrt(sum * variance) / scale[c];
        out.sigma[std::size_t(c)] = sigma;
        // The flattest first, then the widest against its span.
        const double share = flat ? 1e300 * flatShare : sigma / spanOf(p, residuals.unknowns, c);
        if (!(sigma <= spanOf(p, residuals.unknowns, c)) && share > worstShare) {
            worstShare = share;
            out.worst = c;
        }
    }
    return out;
}

// The launch velocity that the first measured points show: a straight line
// through the first few points, the fall under gravity taken out of the height.
sim::Vec3 velocityFromPoints(const Displacements& flight) {
    const std::size_t n = std::min<std::size_t>(flight.time.size(), 6);
    double st = 0, stt = 0;
    sim::Vec3 sp, stp;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = flight.time[i];
        sim::Vec3 d = flight.metres[i];
        d.z += 0.5 * 9.81 * t * t;
        st += t;
        stt += t * t;
        sp = sp + d;
        stp = stp + d * t;
    }
    const double den = n * stt - st * st;
    if (den <= 0) return {};
    return (stp * double(n) - sp * st) * (1 / den);
}

} // namespace

Quantities quantitiesOf(const sim::Parameters& p) {
    const sim::ContinuousLaunch l = sim::continuousLaunch(p);
    return {l.velocity.x,
            l.velocity.y,
            l.velocity.z,
            l.spin.x,
            l.spin.y,
            l.spin.z,
            l.kozegsuruseg * sim::densityScale,
            l.kmagnus,
            l.dragScale,
            l.liftScale};
}

sim::ContinuousLaunch launchOf(const Quantities& q) {
    return {{q[Vx], q[Vy], q[Vz]}, {q[Wx], q[Wy], q[Wz]}, q[Medium] / sim::densityScale, q[Magnus],
            q[DragScale],          q[LiftScale]};
}

std::vector<double> residualDistances(const sim::Parameters& p, const Displacements& flight,
                                      const Quantities& values, sim::Vec3 origin, double step) {
    ModelDistance model(p, flight, step);
    const int seen = model.seenCount();
    std::vector<double> d(std::size_t(model.residualCount()));
    model.differences(values, origin, d.data());
    std::vector<double> out;
    out.reserve(flight.time.size());
    for (std::size_t i = 0; i < flight.time.size(); ++i) {
        double sum = 0;
        for (int a = 0; a < seen; ++a)
            sum += d[i * seen + a] * d[i * seen + a];
        out.push_back(std::sqrt(sum));
    }
    return out;
}

double rootMeanSquare(const std::vector<double>& distances) {
    if (distances.empty()) return 0;
    double sum = 0;
    for (double r : distances)
        sum += r * r;
    return std::sqrt(sum / distances.size());
}

FitResult fitFlight(const sim::Parameters& p, const Displacements& flight,
                    const FreeQuantities& asked, const FitProgress& progress, Origin origin) {
    // Ceres reports through glog; a fit that fails says so in its result instead.
    static const bool quiet = [] {
        FLAGS_minloglevel = google::GLOG_FATAL;
        return true;
    }();
    (void)quiet;
    FitResult result;
    const FreeQuantities visible = visibleQuantities(flight.plane);
    for (int i = 0; i < quantityCount; ++i)
        result.free[i] = asked[i] && visible[i];
    const Quantities start = quantitiesOf(p);
    result.values = start;
    // The textbook sphere has no curves for a scale to multiply.
    for (const CurveScale& s : curveScales())
        if (result.free[s.quantity] && !airReads(s.quantity, p.air)) result.needsRealAir = true;
    if (result.needsRealAir) return result;
    Unknowns unknowns;
    // Scaling the spin by s and the Magnus factor by 1/s flies the same flight
    // (the spin's decay is proportional to the spin): only their product is
    // seen, and the Magnus factor keeps its bar's value. The real ball's air
    // reads no Magnus factor at all: it is simply not seen there.
    const bool textbook = airReads(Magnus, p.air);
    if (textbook && result.free[Magnus] &&
        (result.free[Wx] || result.free[Wy] || result.free[Wz])) {
        result.magnusTimesSpin = true;
        result.undetermined = true;
        result.undeterminedFree[Magnus] = true;
    }
    for (int i = 0; i < quantityCount; ++i)
        if (result.free[i] && !result.undeterminedFree[i]) unknowns.quantities.push_back(i);
    const SeenAxes seen = seenAxes(flight.plane);
    result.originFitted = origin == Origin::Fitted;
    if (result.originFitted)
        for (int a = 0; a < 3; ++a)
            if (a == 0 ? seen.x : a == 1 ? seen.y : seen.z) unknowns.originAxes.push_back(a);
    if (!withinReach(flight)) {
        result.outOfReach = true;
        return result;
    }
    ModelDistance model(p, flight, fitStep);
    if (unknowns.quantities.empty() || model.residualCount() <= unknowns.size()) return result;

    // The starts: the bars; the velocity the first points show, without spin;
    // that velocity with the bars' spin. A start far from the answer still
    // reaches it from one of them.
    std::vector<Quantities> starts{start};
    {
        const sim::Vec3 shown = velocityFromPoints(flight);
        Quantities fromPoints = start;
        if (result.free[Vx]) fromPoints[Vx] = shown.x;
        if (result.free[Vy]) fromPoints[Vy] = shown.y;
        if (result.free[Vz]) fromPoints[Vz] = shown.z;
        Quantities still = fromPoints;
        for (int w : {Wx, Wy, Wz})
            if (result.free[w]) still[w] = 0;
        for (const Quantities& s : {still, fromPoints})
            if (std::find(starts.begin(), starts.end(), s) == starts.end()) starts.push_back(s);
    }

    Attempt best;
    bool cancelled = false;
    for (std::size_t s = 0; s < starts.size() && !cancelled; ++s) {
        const Attempt attempt =
            solve({&model, starts[s], unknowns}, unknowns.from(starts[s], {}), progress,
                  double(s) / starts.size(), 1.0 / starts.size(), cancelled);
        if (attempt.cost < best.cost) best = attempt;
    }
    result.evaluations = model.evaluations();
    if (cancelled) {
        result.cancelled = true;
        return result;
    }
    if (best.x.empty()) return result;

    // Undetermined quantities are held at the bars' values one at a time, the
    // least pinned down first, and the rest fitted again without them. A Magnus
    // factor fitted with the spin goes first: only their product is seen.
    Quantities base = start;
    Spread spread;
    for (;;) {
        spread = spreadAt(p, {&model, base, unknowns}, best.x, best.cost);
        if (spread.worst < 0) break;
        int held = spread.worst;
        const auto& qs = unknowns.quantities;
        const auto magnus = std::find(qs.begin(), qs.end(), int(Magnus));
        const bool spinFree =
            std::any_of(qs.begin(), qs.end(), [](int q) { return q >= Wx && q <= Wz; });
        if (textbook && magnus != qs.end() && spinFree && held < int(qs.size())) {
            held = int(magnus - qs.begin());
            result.magnusTimesSpin = true;
        }
        if (held >= int(qs.size())) break; // the origin is always seen; never held
        Quantities q = base;
        sim::Vec3 o;
        unknowns.into(best.x.data(), q, o);
        q[qs[std::size_t(held)]] = start[qs[std::size_t(held)]];
        result.undeterminedFree[qs[std::size_t(held)]] = true;
        result.undetermined = true;
        unknowns.quantities.erase(unknowns.quantities.begin() + held);
        base = q;
        if (unknowns.quantities.empty()) {
            best = {};
            break;
        }
        best = solve({&model, base, unknowns}, unknowns.from(q, o), {}, 0, 0, cancelled);
        if (best.x.empty()) break;
    }
    result.evaluations = model.evaluations();
    if (best.x.empty()) return result;

    unknowns.into(best.x.data(), base, result.origin);
    result.values = base;
    result.converged = best.converged;
    for (std::size_t c = 0; c < unknowns.quantities.size(); ++c)
        result.uncertainty[unknowns.quantities[c]] = spread.sigma[c];
    for (std::size_t c = 0; c < unknowns.originAxes.size(); ++c)
        axis(result.originUncertainty, unknowns.originAxes[c]) =
            spread.sigma[unknowns.quantities.size() + c];
    result.residuals = residualDistances(p, flight, result.values, result.origin);
    result.rms = rootMeanSquare(result.residuals);
    for (double r : result.residuals)
        result.maxResidual = std::max(result.maxResidual, r);
    result.evaluations = model.evaluations();
    return result;
}

NearestBars nearestBars(const sim::Parameters& p, const FitResult& fit) {
    NearestBars out{p, {}};
    sim::Parameters& b = out.parameters;
    for (int i = 0; i < barQuantityCount; ++i)
        if (fit.free[i]) {
            const session::BarId bar = quantityBar(Quantity(i));
            b.*session::barRow(bar).field = aim::nearestInScene(bar, fit.values[i], p);
        }
    const Quantities barValues = quantitiesOf(b);
    for (int i = 0; i < barQuantityCount; ++i)
        out.offBy[i] = fit.free[i] ? barValues[i] - fit.values[i] : 0;
    return out;
}

SavedBars savedBars(const sim::Parameters& p, const Displacements& flight, const FitResult& fit) {
    SavedBars out{p, infinity, fit.rms, 0};
    const double step = sim::timeStep(p);
    const auto distance = [&](const sim::Parameters& bars) {
        ++out.flights;
        return rootMeanSquare(
            residualDistances(bars, flight, quantitiesOf(bars), fit.origin, step));
    };
    // The bars a fitted (and determined) quantity may move, with their ranges.
    FitResult moved = fit;
    for (int i = 0; i < quantityCount; ++i)
        moved.free[i] = fit.free[i] && !fit.undeterminedFree[i];
    struct Movable {
        int sim::Parameters::*bar; // the field its bar sets
        int low, high;
    };
    std::vector<Movable> movable;
    for (int i = 0; i < barQuantityCount; ++i) {
        if (!moved.free[i]) continue;
        const session::BarId bar = quantityBar(Quantity(i));
        const session::BarRange& range = session::sceneRange(bar, p.scene);
        movable.push_back({session::barRow(bar).field, range.min, range.max});
    }

    // The starts: the nearest bars; with a fitted Magnus factor, each of its two
    // neighbouring bars with the spin scaled so that their product stays.
    std::vector<sim::Parameters> starts{nearestBars(p, moved).parameters};
    if (moved.free[Magnus] && fit.values[Magnus] > 0) {
        for (const double m : {std::floor(fit.values[Magnus]), std::ceil(fit.values[Magnus])}) {
            if (m < 1 || m > 10) continue;
            FitResult scaled = moved;
            scaled.values[Magnus] = m;
            for (int w : {Wx, Wy, Wz})
                scaled.values[w] *= fit.values[Magnus] / m;
            scaled.free[Wx] = scaled.free[Wy] = scaled.free[Wz] = true;
            const sim::Parameters s = nearestBars(p, scaled).parameters;
            if (std::find(starts.begin(), starts.end(), s) == starts.end()) starts.push_back(s);
        }
    }

    // From each start, the best neighbour while it is closer: one bar a position
    // away, or when none is, two bars a position each (a faster kick with less
    // lift, say), which single moves cannot find.
    const auto moved1 = [&](sim::Parameters b, std::size_t m,
                            int by) -> std::optional<sim::Parameters> {
        int& position = b.*movable[m].bar;
        if (position + by < movable[m].low || position + by > movable[m].high) return std::nullopt;
        position += by;
        return b;
    };
    for (const sim::Parameters& s : starts) {
        sim::Parameters here = s;
        double rms = distance(here);
        for (int round = 0; round < 200; ++round) {
            sim::Parameters bestNext = here;
            double bestRms = rms;
            const auto consider = [&](const std::optional<sim::Parameters>& next) {
                if (!next) return;
                const double r = distance(*next);
                if (r < bestRms) bestRms = r, bestNext = *next;
            };
            for (std::size_t m = 0; m < movable.size(); ++m)
                for (const int by : {-1, 1})
                    consider(moved1(here, m, by));
            if (!(bestRms < rms))
                for (std::size_t m = 0; m < movable.size(); ++m)
                    for (std::size_t n = m + 1; n < movable.size(); ++n)
                        for (const int by : {-1, 1})
                            for (const int with : {-1, 1})
                                if (const auto first = moved1(here, m, by))
                                    consider(moved1(*first, n, with));
            if (!(bestRms < rms)) break;
            here = bestNext;
            rms = bestRms;
        }
        if (rms < out.rms) out.rms = rms, out.parameters = here;
    }
    return out;
}

} // namespace measured
