#include "batch/measuredrun.h"

#include "batch/filemessages.h"

#include "files/diskio.h"
#include "files/fileerror.h"
#include "files/settingsfile.h"
#include "measured/fit.h"
#include "session/settings.h"
#include "sim/numberformat.h"
#include "sim/realball.h"
#include "sim/windowaxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace batch {

namespace {

// The components by the panel's names, the medium and the Magnus factor by
// their bars' names, the scales by their words ("drag").
const char* reportName(measured::Quantity q) {
    if (const char* caption = measured::componentCaption(q)) return caption;
    return measured::quantityName(q);
}

// The unit of a quantity, without the blank before it ("m/s"; "" for none).
const char* unitOf(measured::Quantity q) {
    const char* unit = measured::quantityUnit(q);
    return *unit == ' ' ? unit + 1 : unit;
}

// False when the distances overflow, which only points beyond reach can make.
bool printDistances(std::FILE* report, const std::vector<double>& residuals,
                    const measured::Displacements& flight) {
    double sum = 0;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < residuals.size(); ++i) {
        sum += residuals[i] * residuals[i];
        if (residuals[i] > residuals[worst]) worst = i;
    }
    const double rms = residuals.empty() ? 0 : std::sqrt(sum / residuals.size());
    if (!std::isfinite(rms)) {
        std::fprintf(stderr, "csavarlabda-batch: the model's distances from the points are not "
                             "finite numbers\n");
        return false;
    }
    std::fprintf(report, "RMS distance %.4f m, largest %.4f m (line %d, t = %.4f s)\n", rms,
                 residuals.empty() ? 0.0 : residuals[worst],
                 flight.lines.empty() ? 0 : flight.lines[worst],
                 flight.time.empty() ? 0.0 : flight.time[worst]);
    return true;
}

constexpr const char* notFittedText = "not fitted (not visible in this view)";

// The launch speed and spin; in 2-D only what the plane shows, and what it does not.
std::string speedAndSpin(const measured::FitResult& fit, measured::Plane plane) {
    const measured::FreeQuantities visible = measured::visibleQuantities(plane);
    double speed = 0, spin = 0;
    std::string unseen;
    for (const measured::Quantity i : measured::panelOrder) {
        if (i > measured::Wz) continue;
        if (!visible[i]) {
            unseen += unseen.empty() ? "" : ", ";
            unseen += reportName(i);
            continue;
        }
        (i <= measured::Vz ? speed : spin) += fit.values[i] * fit.values[i];
    }
    char text[160];
    std::snprintf(text, sizeof text, "speed %.4g m/s, spin %.4g 1/s", std::sqrt(speed),
                  std::sqrt(spin));
    if (unseen.empty()) return text;
    return std::string(text) + " in the view's plane; " + unseen + ": " + notFittedText;
}

} // namespace

int runMeasured(session::Settings& settings, const Options& options,
                measured::Displacements& points) {
    const measured::ReadResult read = measured::readTable(options.measuredFile);
    if (!read.ok()) return tableFailed(read.problem);
    // Beside a video on standard output the report goes to standard error.
    std::FILE* report = reportStream(options);
    const measured::Plane plane =
        options.plane == "top" ? measured::Plane::Top : measured::Plane::Side;
    measured::Displacements flight = measured::displacements(read.table, plane);
    points = flight;
    const char* kind = flight.plane == measured::Plane::Space  ? "3-D"
                       : flight.plane == measured::Plane::Side ? "2-D side view"
                                                               : "2-D top view";
    std::fprintf(report, "measured: %zu points, %s, %.4f s\n", flight.time.size(), kind,
                 flight.time.back());

    const sim::Parameters p = settings.parameters();
    if (!options.fit) {
        if (!printDistances(report,
                            measured::residualDistances(p, flight, measured::quantitiesOf(p), {},
                                                        sim::timeStep(p)),
                            flight))
            return exitFitNotConverged;
        return reportWritten(report) ? exitDone : exitOutputFailed;
    }

    const measured::FreeQuantities free =
        *measured::parseFreeQuantities(options.freeText, flight.plane);
    const measured::FreeQuantities visible = measured::visibleQuantities(flight.plane);
    for (const measured::Quantity i : measured::panelOrder)
        if (free[i] && !visible[i]) {
            std::fprintf(stderr,
                         "csavarlabda-batch: --free names %s (%s), which a %s cannot show: "
                         "a 2-D track fits only the quantities in its plane\n",
                         reportName(i), measured::quantityName(i), kind);
            return exitBadArguments;
        }
    const measured::FitResult fit = measured::fitFlight(
        p, flight, free, {},
        options.fixOrigin ? measured::Origin::FirstRow : measured::Origin::Fitted);
    // The scales multiply the real ball's curves: the textbook sphere has none.
    if (fit.needsRealAir) {
        for (const measured::CurveScale& s : measured::curveScales())
            if (free[s.quantity] && !measured::airReads(s.quantity, p.air)) {
                std::fprintf(stderr,
                             "csavarlabda-batch: --free names %s, the scale of the real ball's "
                             "%s, which needs the real ball's air: give --air real\n",
                             s.name, s.curve);
                break;
            }
        return exitBadArguments;
    }
    if (fit.outOfReach) {
        std::fprintf(stderr, "csavarlabda-batch: the points lie beyond what a flight can reach; "
                             "no value is changed\n");
        return exitFitNotConverged;
    }
    if (!fit.converged) {
        if (!reportWritten(report)) return exitOutputFailed;
        std::fprintf(stderr,
                     "csavarlabda-batch: the fit did not converge (%d flights)%s; "
                     "no value is changed\n",
                     fit.evaluations,
                     fit.undetermined ? ": the points do not determine the free quantities" : "");
        return exitFitNotConverged;
    }
    std::fprintf(report,
                 "fit converged after %d flights (the model flown at a 1 ms step); "
                 "+- is one standard error\n",
                 fit.evaluations);
    const char* ball = sim::ballKind(p.ball).name;
    for (const measured::Quantity i : measured::panelOrder) {
        const measured::CurveScale* scale = measured::curveScale(i);
        if (!visible[i] && i <= measured::Wz) {
            std::fprintf(report, "%s %s\n", reportName(i), notFittedText);
        } else if (scale && fit.undeterminedFree[i]) {
            std::fprintf(report,
                         "%s undetermined: the points do not pin it down; held at 1, the %s's "
                         "%s as it is\n",
                         scale->name, ball, scale->curve);
        } else if (scale && fit.free[i]) {
            // No bar holds a scale: the saved bars fly the curve as it is.
            std::fprintf(
                report, "%s = %s (the multiplier of the %s's %s; no bar holds it)\n", scale->name,
                sim::withUncertainty(fit.values[i], fit.uncertainty[i], '.', " +- ").c_str(), ball,
                scale->curve);
        } else if (fit.undeterminedFree[i]) {
            std::fprintf(report, "%s undetermined: %s; held at the bars' %.6g %s\n", reportName(i),
                         i == measured::Magnus && fit.magnusTimesSpin
                             ? "only the product of the Magnus factor and the spin is seen"
                             : "the points do not pin it down",
                         fit.values[i], unitOf(measured::Quantity(i)));
        } else if (fit.free[i]) {
            std::fprintf(report, "%s = %.6g +- %.2g %s\n", reportName(i), fit.values[i],
                         fit.uncertainty[i], unitOf(measured::Quantity(i)));
        }
    }
    if (fit.originFitted) {
        // By the window's axes.
        const measured::SeenAxes seen = measured::seenAxes(flight.plane);
        const sim::WindowVector shown =
            sim::inWindowAxes({double(seen.x), double(seen.y), double(seen.z)});
        const sim::WindowVector at = sim::inWindowAxes(fit.origin);
        const sim::WindowVector error = sim::inWindowAxes(fit.originUncertainty);
        if (shown.X != 0) std::fprintf(report, "origin X = %.4f +- %.2g m\n", at.X, error.X);
        if (shown.Y != 0) std::fprintf(report, "origin Y = %.4f +- %.2g m\n", at.Y, error.Y);
        if (shown.Z != 0) std::fprintf(report, "origin Z = %.4f +- %.2g m\n", at.Z, error.Z);
    } else {
        std::fprintf(report, "origin held at the first row\n");
    }
    std::fprintf(report, "%s\n", speedAndSpin(fit, flight.plane).c_str());
    if (!printDistances(report, fit.residuals, flight)) return exitFitNotConverged;
    points.origin = fit.origin;

    // The bars that fly closest to the points at the settings' step: what
    // "Alkalmaz" sets and --save-settings saves.
    const measured::SavedBars bars = measured::savedBars(p, flight, fit);
    bool scaled = false;
    for (const measured::CurveScale& s : measured::curveScales())
        scaled = scaled || (fit.free[s.quantity] && !fit.undeterminedFree[s.quantity]);
    std::fprintf(report, "fit RMS %.2g m; saved bars RMS %.2g m%s\n", bars.fitRms, bars.rms,
                 scaled ? " (the bars fly the curves as they are)" : "");
    if (!reportWritten(report)) return exitOutputFailed;
    if (!options.saveSettings.empty()) {
        settings.applyLaunch(bars.parameters);
        settings.setPosition(session::BarId::kozegsuruseg, bars.parameters.kozegsuruseg);
        settings.setPosition(session::BarId::kmagnus, bars.parameters.kmagnus);
        const files::SaveOutcome saved =
            files::saveFile(options.saveSettings, files::formatSettings(settings.record()));
        if (!saved.ok()) return outputFailed(options.saveSettings, saved);
    }
    return exitDone;
}

} // namespace batch
