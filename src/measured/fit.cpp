#include "measured/fit.h"

#include "aim/bars.h"
#include "sim/world.h"

#include <ceres/ceres.h>
#include <ceres/covariance.h>
#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace measured {

namespace {

constexpr int maxIterations = 100;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The model's displacement from its launch point at each measured time, in
// metres, and the points' distances from it along the seen axes.
class ModelDistance {
  public:
    ModelDistance(const sim::Parameters& p, const Displacements& flight)
        : p_(p), flight_(flight), seen_(seenAxes(flight.plane)),
          slot_(std::make_unique<sim::Slot>()) {}

    int seenCount() const { return int(seen_.x) + int(seen_.y) + int(seen_.z); }
    int residualCount() const { return int(flight_.time.size()) * seenCount(); }
    int evaluations() const { return evaluations_; }

    // The differences, model minus measured, seen axes only. False when the
    // model's flight is no use (a value that is not finite).
    bool differences(const Quantities& q, double* out) {
        ++evaluations_;
        sim::flyWholeFlight(p_, launchOf(q), *slot_);
        const double upm = sim::unitspermetre(p_);
        const sim::Vec3 launch = sim::launchPosition(p_);
        int hint = 1;
        for (std::size_t i = 0; i < flight_.time.size(); ++i) {
            const sim::Vec3 model =
                (positionAt(*slot_, flight_.time[i], upm, hint) - launch) * (1 / upm);
            const sim::Vec3 d = model - flight_.metres[i];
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
    std::unique_ptr<sim::Slot> slot_;
    int evaluations_ = 0;
};

// Ceres's view: one parameter block of the free quantities.
struct Residuals {
    ModelDistance* model;
    Quantities fixed;
    std::vector<int> freeIndex;

    bool operator()(double const* const* parameters, double* residuals) const {
        Quantities q = fixed;
        for (std::size_t i = 0; i < freeIndex.size(); ++i)
            q[freeIndex[i]] = parameters[0][i];
        return model->differences(q, residuals);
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
    double cost = std::numeric_limits<double>::infinity();
    bool converged = false;
};

void addProblem(ceres::Problem& problem, Residuals residuals, std::vector<double>& x) {
    auto* cost = new ceres::DynamicNumericDiffCostFunction<Residuals, ceres::CENTRAL>(
        new Residuals(residuals));
    cost->AddParameterBlock(int(x.size()));
    cost->SetNumResiduals(residuals.model->residualCount());
    problem.AddResidualBlock(cost, nullptr, x.data());
    // No negative densities or Magnus factors: the model has no meaning there.
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int q = residuals.freeIndex[i];
        if (q == Medium || q == Magnus) problem.SetParameterLowerBound(x.data(), int(i), 0);
    }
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
            l.kmagnus};
}

sim::ContinuousLaunch launchOf(const Quantities& q) {
    return {{q[Vx], q[Vy], q[Vz]}, {q[Wx], q[Wy], q[Wz]}, q[Medium] / sim::densityScale, q[Magnus]};
}

std::vector<double> residualDistances(const sim::Parameters& p, const Displacements& flight,
                                      const Quantities& values) {
    ModelDistance model(p, flight);
    const int seen = model.seenCount();
    std::vector<double> d(std::size_t(model.residualCount()));
    model.differences(values, d.data());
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

FitResult fitFlight(const sim::Parameters& p, const Displacements& flight,
                    const FreeQuantities& free, const FitProgress& progress) {
    // Ceres reports through glog; a fit that fails says so in its result instead.
    static const bool quiet = [] {
        FLAGS_minloglevel = google::GLOG_FATAL;
        return true;
    }();
    (void)quiet;
    FitResult result;
    result.free = free;
    const Quantities start = quantitiesOf(p);
    result.values = start;
    std::vector<int> freeIndex;
    for (int i = 0; i < quantityCount; ++i)
        if (free[i]) freeIndex.push_back(i);
    ModelDistance model(p, flight);
    if (freeIndex.empty() || model.residualCount() <= int(freeIndex.size())) return result;

    // The starts: the bars; the velocity the first points show, without spin;
    // that velocity with the bars' spin. A start far from the answer still
    // reaches it from one of them.
    std::vector<Quantities> starts{start};
    {
        const sim::Vec3 seen = velocityFromPoints(flight);
        const SeenAxes axes = seenAxes(flight.plane);
        Quantities fromPoints = start;
        if (free[Vx] && axes.x) fromPoints[Vx] = seen.x;
        if (free[Vy] && axes.y) fromPoints[Vy] = seen.y;
        if (free[Vz] && axes.z) fromPoints[Vz] = seen.z;
        Quantities still = fromPoints;
        for (int w : {Wx, Wy, Wz})
            if (free[w]) still[w] = 0;
        for (const Quantities& s : {still, fromPoints})
            if (std::find(starts.begin(), starts.end(), s) == starts.end()) starts.push_back(s);
    }

    Attempt best;
    bool cancelled = false;
    for (std::size_t s = 0; s < starts.size() && !cancelled; ++s) {
        std::vector<double> x;
        for (int i : freeIndex)
            x.push_back(starts[s][i]);
        ceres::Problem problem;
        addProblem(problem, {&model, starts[s], freeIndex}, x);

        ceres::Solver::Options options;
        options.linear_solver_type = ceres::DENSE_QR;
        options.max_num_iterations = maxIterations;
        options.function_tolerance = 1e-14;
        options.gradient_tolerance = 1e-16;
        options.parameter_tolerance = 1e-12;
        options.num_threads = 1;
        options.logging_type = ceres::SILENT;
        ProgressCallback callback(progress, double(s) / starts.size(), 1.0 / starts.size(),
                                  cancelled);
        options.callbacks.push_back(&callback);
        ceres::Solver::Summary summary;
        ceres::Solve(options, &problem, &summary);
        if (cancelled) break;
        const bool converged = summary.termination_type == ceres::CONVERGENCE;
        const bool finite =
            std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
        if (finite && std::isfinite(summary.final_cost) && summary.final_cost < best.cost)
            best = {x, summary.final_cost, converged};
    }
    result.evaluations = model.evaluations();
    if (cancelled) {
        result.cancelled = true;
        return result;
    }
    if (best.x.empty()) return result;

    for (std::size_t i = 0; i < freeIndex.size(); ++i)
        result.values[freeIndex[i]] = best.x[i];
    result.converged = best.converged;
    result.residuals = residualDistances(p, flight, result.values);
    double sum = 0;
    for (double r : result.residuals) {
        sum += r * r;
        result.maxResidual = std::max(result.maxResidual, r);
    }
    result.rms = std::sqrt(sum / result.residuals.size());

    // Uncertainties: the covariance of the fit, (J^T J)^-1, scaled by the
    // residuals' own variance (the points' noise is not known beforehand).
    for (int i = 0; i < quantityCount; ++i)
        result.uncertainty[i] = free[i] ? nan : 0;
    {
        std::vector<double> x = best.x;
        ceres::Problem problem;
        addProblem(problem, {&model, result.values, freeIndex}, x);
        ceres::Covariance::Options options;
        options.algorithm_type = ceres::DENSE_SVD;
        ceres::Covariance covariance(options);
        const std::vector<std::pair<const double*, const double*>> blocks{{x.data(), x.data()}};
        const int m = model.residualCount(), n = int(x.size());
        if (covariance.Compute(blocks, &problem)) {
            std::vector<double> c(std::size_t(n) * n);
            covariance.GetCovarianceBlock(x.data(), x.data(), c.data());
            const double variance = 2 * best.cost / (m - n);
            for (int i = 0; i < n; ++i)
                result.uncertainty[freeIndex[i]] = std::sqrt(c[i * n + i] * variance);
        } else {
            result.undetermined = true;
            result.converged = false;
        }
    }
    result.evaluations = model.evaluations();
    return result;
}

NearestBars nearestBars(const sim::Parameters& p, const FitResult& fit) {
    NearestBars out{p, {}};
    sim::Parameters& b = out.parameters;
    const auto nearest = [](double value, int offset, int low, int high) {
        return std::clamp(int(std::lround(std::clamp(value, -1e6, 1e6))) + offset, low, high);
    };
    const Quantities& v = fit.values;
    const aim::BarRanges ranges = aim::defaultRanges(p);
    aim::LaunchBars bars = aim::launchBars(p);
    for (int i = 0; i < aim::barCount; ++i)
        if (fit.free[i]) bars[i] = nearest(v[i], i < 3 ? 50 : 100, ranges[i].min, ranges[i].max);
    b = aim::withLaunchBars(b, bars);
    if (fit.free[Medium]) b.kozegsuruseg = nearest(v[Medium] / sim::densityScale, 0, 0, 1000);
    if (fit.free[Magnus]) b.kmagnus = nearest(v[Magnus], 0, 0, 10);
    const Quantities barValues = quantitiesOf(b);
    for (int i = 0; i < quantityCount; ++i)
        out.offBy[i] = fit.free[i] ? barValues[i] - v[i] : 0;
    return out;
}

int decimalsForUncertainty(double uncertainty) {
    if (!std::isfinite(uncertainty) || uncertainty <= 0) return 3;
    // Rounded to two digits first: 0,0996 is written 0,10, with two decimals.
    const int exponent = int(std::floor(std::log10(uncertainty)));
    const double scale = std::pow(10.0, 1 - exponent);
    const double rounded = std::round(uncertainty * scale) / scale;
    const int digits = 1 - int(std::floor(std::log10(rounded)));
    return std::clamp(digits, 0, 6);
}

} // namespace measured
