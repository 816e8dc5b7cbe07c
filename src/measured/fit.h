#pragma once

#include "measured/flight.h"
#include "session/bars.h"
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
// region, numeric central differences): each residual is one measured point's
// distance from the model at the same time, along the axes that the camera
// saw. The model is flown at a 1 ms step whatever the settings' step: a
// spinning ball's flight converges only to first order in the step, and the
// coarse step's error would be fitted as if it were physics. The track's first
// row is a measured point like the others, so where it lies from the launch
// point (the origin) is fitted too, unless it is held there.

namespace measured {

// The quantities a fit may move, in this order: the launch velocity along the
// box's x, y, z (m/s), the spin about them (1/s), the medium density (kg/m3)
// and the Magnus factor, which are bars; then the real ball's drag scale and
// lift scale, which are not.
enum Quantity { Vx, Vy, Vz, Wx, Wy, Wz, Medium, Magnus, DragScale, LiftScale };
inline constexpr int quantityCount = 10;
// The first barQuantityCount quantities are bars.
inline constexpr int barQuantityCount = 8;
inline constexpr bool isBarQuantity(Quantity q) {
    return q < barQuantityCount;
}
// The quantities as the panels show them: the window's X row holds the box's
// y component, its Y row the box's x component.
inline constexpr std::array<Quantity, quantityCount> panelOrder = {
    Vy, Vx, Vz, Wy, Wx, Wz, Medium, Magnus, DragScale, LiftScale};
// The bar of a bar's quantity: the bar table's rows that the fit may free, in
// the table's order, are those quantities in this order.
session::BarId quantityBar(Quantity q);

// The quantities that are not bars: the multipliers of the real ball's drag
// and lift curves (sim::ContinuousLaunch::dragScale, liftScale), without unit,
// 1 for the curves as they are. Only the real ball's air has curves to scale
// (Parameters::air real). This table is the one place that names them.
struct CurveScale {
    Quantity quantity;
    const char* name;    // the runner's word in --free ("drag")
    const char* caption; // a source text of the fit dialog ("Légellenállás szorzója")
    const char* curve;   // what it multiplies, in the runner's English ("drag curve C_D")
};
const std::array<CurveScale, quantityCount - barQuantityCount>& curveScales();
// The row of a scale; nullptr for a bar's quantity.
const CurveScale* curveScale(Quantity q);

// Whether a flight in the air `air` reads quantity q: the textbook sphere has no
// curves for a scale to multiply, and the real ball's air reads neither the
// medium's density nor the Magnus factor.
bool airReads(Quantity q, sim::AirModel air);

// A quantity's name in the runner: its bar's ("vx0", "kmagnus") or its scale's ("drag").
const char* quantityName(Quantity q);
// The unit after a quantity's value, with its blank (" m/s"), a source text of
// the window's translation in the bars' context; "" for none.
const char* quantityUnit(Quantity q);

// The panel's caption of a velocity or spin component ("Vox" for Vy, "ωx" for
// Wy, UTF-8); nullptr for the others, which have words.
const char* componentCaption(Quantity q);
using Quantities = std::array<double, quantityCount>;
using FreeQuantities = std::array<bool, quantityCount>;

// The bars' values of every quantity; the scales 1, the curves as they are.
Quantities quantitiesOf(const sim::Parameters& p);
sim::ContinuousLaunch launchOf(const Quantities& q);

// "velocity" and "spin" in a plane: only what the camera can see. In 3-D all
// three components; in the side view the velocity along X and up and the spin
// about the sideways axis; in the top view the velocity along X and sideways
// and the spin about the vertical.
FreeQuantities velocityQuantities(Plane plane);
FreeQuantities spinQuantities(Plane plane);

// Reads "velocity,spin,medium,magnus", the scales' words ("drag,lift") and the
// names of the quantities' bars ("vx0", "kmagnus"; any of them, at least one):
// "velocity" and "spin" are what the plane shows, a bar's name is its quantity
// even where the plane does not show it. Empty on an unknown or empty item.
std::optional<FreeQuantities> parseFreeQuantities(std::string_view text, Plane plane);

// The quantities that a plane shows: in 3-D all; in 2-D the medium, the Magnus
// factor, the scales and the velocity and spin components of velocityQuantities
// and spinQuantities. The others cannot be fitted from such a track.
FreeQuantities visibleQuantities(Plane plane);

// The step at which the fit flies the model, s.
inline constexpr double fitStep = 0.001;

// Whether the track's first row is where the ball was launched, or a measured
// point whose offset from the launch point is fitted with the rest.
enum class Origin { Fitted, FirstRow };

struct FitResult {
    bool converged = false;
    bool cancelled = false;
    // Some free quantities are not pinned down by the points (a Magnus factor
    // with no spin, the spin about the direction of flight): they are named in
    // `undeterminedFree`, held at the bars' values, and the others are fitted
    // and reported without them.
    bool undetermined = false;
    // The points lie beyond what a flight can reach (withinReach): no fit was tried.
    bool outOfReach = false;
    // A scale of the real ball's curves was free in the textbook air, which has
    // no such curves: no fit was tried.
    bool needsRealAir = false;
    FreeQuantities undeterminedFree{};
    // The Magnus factor and the spin were both free: only their product bends
    // the flight, so the Magnus factor is held at its bar's value.
    bool magnusTimesSpin = false;
    Quantities values{};      // the fitted values (the start's for fixed and undetermined ones)
    Quantities uncertainty{}; // one standard error; 0 for fixed and undetermined ones
    FreeQuantities free{};    // as asked, undetermined ones included
    // Where the track's first row lies from the launch point, m along the box
    // axes, with its standard error; 0 along an unseen axis or when held.
    bool originFitted = false;
    sim::Vec3 origin;
    sim::Vec3 originUncertainty;
    double rms = 0;                // root-mean-square distance of the points from the model, m
    double maxResidual = 0;        // the largest distance, m
    std::vector<double> residuals; // each point's distance, m, in the table's order
    int evaluations = 0;           // whole flights flown
};

// Called now and then with the share done (0..1); returning false cancels the fit.
using FitProgress = std::function<bool(double done)>;

// Fits the free quantities of `p` to `flight` (quantities the plane does not
// show are not fitted, even when asked for; a free scale in the textbook air
// refuses the fit, needsRealAir). Starts from the bars' values and
// from a few starts spread around them, and keeps the best. A fit whose best
// start does not converge, or that is cancelled, says so in the result.
FitResult fitFlight(const sim::Parameters& p, const Displacements& flight,
                    const FreeQuantities& free, const FitProgress& progress = {},
                    Origin origin = Origin::Fitted);

// The model's distances from the measured points for given values, m, with the
// track's first row at `origin` from the launch point, the model flown at
// `step` seconds (the fit's step, or the settings' own: timeStep(p)).
std::vector<double> residualDistances(const sim::Parameters& p, const Displacements& flight,
                                      const Quantities& values, sim::Vec3 origin = {},
                                      double step = fitStep);
double rootMeanSquare(const std::vector<double>& distances);

// The bars nearest to the fitted values, and how far each fitted value lies
// from its bar's (in the quantity's unit); 0 for fixed quantities and for the
// scales, which no bar holds.
struct NearestBars {
    sim::Parameters parameters;
    Quantities offBy{};
};
NearestBars nearestBars(const sim::Parameters& p, const FitResult& fit);

// The bars to save after a fit (the scales have no bar: the bars fly the curves
// as they are): from the nearest ones (and, with a fitted Magnus
// factor, from its two neighbouring bars with the spin scaled to keep the
// product), the free bars are moved one position at a time (or two bars at
// once when no single move helps) while that brings the bars' own flight (at
// the settings' step) closer to the points. The
// bars fly the settings' step, the fit the continuous model: both distances
// are reported.
struct SavedBars {
    sim::Parameters parameters;
    double rms = 0;    // the bars' flight from the points, m
    double fitRms = 0; // the fit's, m
    int flights = 0;   // whole flights flown by the search
};
SavedBars savedBars(const sim::Parameters& p, const Displacements& flight, const FitResult& fit);

} // namespace measured
