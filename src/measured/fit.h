#pragma once

#include "measured/flight.h"
#include "sim/flight.h"
#include "sim/parameters.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Fitting the model to a measured flight: the launch values and air
// coefficients that make the flight pass closest to the measured points.
//
// The least squares are Ceres Solver's (Levenberg-Marquardt with a trust
// region, numeric central differences, and its covariance for the
// uncertainties): each residual is one measured point's distance from the
// model at the same time, along the axes that the camera saw.

namespace measured {

// The quantities a fit may move, in this order: the launch velocity along the
// box's x, y, z (m/s), the spin about them (1/s), the medium density (kg/m3)
// and the Magnus factor.
enum Quantity { Vx, Vy, Vz, Wx, Wy, Wz, Medium, Magnus };
inline constexpr int quantityCount = 8;
// The quantities as the panels show them: the window's X row holds the box's
// y component, its Y row the box's x component.
inline constexpr std::array<Quantity, quantityCount> panelOrder = {Vy, Vx, Vz,     Wy,
                                                                   Wx, Wz, Medium, Magnus};
// The panel's caption of a velocity or spin component ("Vox" for Vy, "ωx" for
// Wy, UTF-8); nullptr for the medium and the Magnus factor, which have words.
const char* componentCaption(Quantity q);
using Quantities = std::array<double, quantityCount>;
using FreeQuantities = std::array<bool, quantityCount>;

// The bars' values of every quantity.
Quantities quantitiesOf(const sim::Parameters& p);
sim::ContinuousLaunch launchOf(const Quantities& q);

// "velocity" and "spin" in a plane: only what the camera can see. In 3-D all
// three components; in the side view the velocity along X and up and the spin
// about the sideways axis; in the top view the velocity along X and sideways
// and the spin about the vertical.
FreeQuantities velocityQuantities(Plane plane);
FreeQuantities spinQuantities(Plane plane);

// Reads "velocity,spin,medium,magnus" (any of them, at least one). Empty on an
// unknown or empty item.
std::optional<FreeQuantities> parseFreeQuantities(std::string_view text, Plane plane);

struct FitResult {
    bool converged = false;
    bool cancelled = false;
    // The solver stopped, but the points do not pin the free quantities down
    // (a Magnus factor with no spin, a component the camera cannot see): no
    // value is trusted, so the fit counts as not converged.
    bool undetermined = false;
    Quantities values{};      // the fitted values (the start's for fixed ones)
    Quantities uncertainty{}; // one standard deviation; 0 for fixed ones, NaN when unknown
    FreeQuantities free{};
    double rms = 0;                // root-mean-square distance of the points from the model, m
    double maxResidual = 0;        // the largest distance, m
    std::vector<double> residuals; // each point's distance, m, in the table's order
    int evaluations = 0;           // whole flights flown
};

// Called now and then with the share done (0..1); returning false cancels the fit.
using FitProgress = std::function<bool(double done)>;

// Fits the free quantities of `p` to `flight`. Starts from the bars' values and
// from a few starts spread around them, and keeps the best. A fit whose best
// start does not converge, or that is cancelled, says so in the result.
FitResult fitFlight(const sim::Parameters& p, const Displacements& flight,
                    const FreeQuantities& free, const FitProgress& progress = {});

// The model's distances from the measured points for given values, m.
std::vector<double> residualDistances(const sim::Parameters& p, const Displacements& flight,
                                      const Quantities& values);

// The bars nearest to the fitted values, and how far each fitted value lies
// from its bar's (in the quantity's unit); 0 for fixed quantities.
struct NearestBars {
    sim::Parameters parameters;
    Quantities offBy{};
};
NearestBars nearestBars(const sim::Parameters& p, const FitResult& fit);

// How many decimals a fitted value and its uncertainty are written with: as
// many as give the uncertainty two significant digits (0,94 → 2, 0,012 → 3,
// 12 → 0), at most 6; 3 when the uncertainty is not a positive number.
int decimalsForUncertainty(double uncertainty);

} // namespace measured
