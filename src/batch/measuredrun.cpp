#include "batch/measuredrun.h"

#include "batch/filemessages.h"

#include "files/diskio.h"
#include "files/fileerror.h"
#include "files/settingsfile.h"
#include "measured/fit.h"
#include "session/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace batch {

namespace {

// The components by the panel's names, the medium and the Magnus factor by their bars' names.
const char* quantityName(measured::Quantity q) {
    if (const char* caption = measured::componentCaption(q)) return caption;
    return q == measured::Medium ? "kozegsuruseg" : "kmagnus";
}
constexpr const char* units[measured::quantityCount] = {"m/s", "m/s", "m/s", "1/s",
                                                        "1/s", "1/s", "kg/m3", ""};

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

} // namespace

int runMeasured(session::Settings& settings, const Options& options,
                measured::Displacements& points) {
    const measured::ReadResult read = measured::readTable(options.measuredFile);
    if (!read.ok()) return tableFailed(read.problem);
    // Beside a video on standard output the report goes to standard error.
    std::FILE* report = reportStream(options);
    const measured::Plane plane =
        options.plane == "top" ? measured::Plane::Top : measured::Plane::Side;
    const measured::Displacements flight = measured::displacements(read.table, plane);
    points = flight;
    const char* kind = flight.plane == measured::Plane::Space ? "3-D"
                       : flight.plane == measured::Plane::Side ? "2-D side view"
                                                               : "2-D top view";
    std::fprintf(report, "measured: %zu points, %s, %.4f s\n", flight.time.size(), kind,
                 flight.time.back());

    const sim::Parameters p = settings.parameters();
    if (!options.fit) {
        if (!printDistances(
                report, measured::residualDistances(p, flight, measured::quantitiesOf(p)), flight))
            return exitFitNotConverged;
        return reportWritten(report) ? exitDone : exitOutputFailed;
    }

    const measured::FreeQuantities free =
        *measured::parseFreeQuantities(options.freeText, flight.plane);
    const measured::FitResult fit = measured::fitFlight(p, flight, free);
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
    std::fprintf(report, "fit converged after %d flights\n", fit.evaluations);
    for (const measured::Quantity i : measured::panelOrder) {
        if (!free[i]) continue;
        if (std::isfinite(fit.uncertainty[i]))
            std::fprintf(report, "%s = %.6g +- %.2g %s\n", quantityName(i), fit.values[i],
                         fit.uncertainty[i], units[i]);
        else
            std::fprintf(report, "%s = %.6g %s (uncertainty undetermined)\n", quantityName(i),
                         fit.values[i], units[i]);
    }
    const double speed = std::hypot(fit.values[0], fit.values[1], fit.values[2]);
    const double spin = std::hypot(fit.values[3], fit.values[4], fit.values[5]);
    std::fprintf(report, "speed %.4g m/s, spin %.4g 1/s\n", speed, spin);
    if (!printDistances(report, fit.residuals, flight)) return exitFitNotConverged;
    if (!reportWritten(report)) return exitOutputFailed;

    if (!options.saveSettings.empty()) {
        // Set on the window's bars, as "Alkalmaz" does, and saved as the window saves.
        const sim::Parameters nearest = measured::nearestBars(p, fit).parameters;
        settings.applyLaunch(nearest);
        settings.setPosition(session::BarId::kozegsuruseg, nearest.kozegsuruseg);
        settings.setPosition(session::BarId::kmagnus, nearest.kmagnus);
        const files::SaveOutcome saved =
            files::saveFile(options.saveSettings, files::formatSettings(settings.record()));
        if (!saved.ok()) return outputFailed(options.saveSettings, saved);
    }
    return exitDone;
}

} // namespace batch
