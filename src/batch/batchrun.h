#pragma once

#include "sim/rk4.h"

#include "batch/batchoptions.h"
#include "measured/flight.h"
#include "session/flightsession.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

#include <memory>
#include <vector>

class QGuiApplication;

namespace session {
class Settings;
}

namespace batch {

// The runner's parts that need the large libraries: FFmpeg for --video, Qt's
// charts and widgets for --plot, the solver for --measured, the aim search's
// threads, and an application with fonts for text in the picture. The quick
// runner (csavarlabda-batch) starts without them and hands a run that needs
// them to the full runner, which has them all.
struct FullParts {
    int (*aim)(session::Settings& settings, const Options& options);
    int (*measured)(session::Settings& settings, const Options& options,
                    measured::Displacements& points);
    std::unique_ptr<QGuiApplication> (*application)(char* programName);
    int (*plots)(const sim::TrackStore& tracks, const session::ComparisonFlights& compared,
                 double unitsPerMetre, const Options& options);
    int (*video)(const sim::Parameters& p, const sim::TrackStore& tracks,
                 const session::ComparisonFlights& compared,
                 std::shared_ptr<const std::vector<sim::Vec3>> measured, const Options& options);
};

// Whether the options ask for something only the full parts can do.
bool needsFullParts(const Options& options);

// Applies the settings, flies the flight to its end, writes what was asked for
// and prints the one-line report. Returns the process's exit status. Qt is
// given only the program's name: the runner's arguments are its own. `full`
// may be null when the options need none of its parts.
int run(const Options& options, char* programName, const FullParts* full);

// The runner's main: reads the arguments and runs them. Without `full`, a run
// that needs its parts is handed to the full runner beside this program.
int runnerMain(int argc, char** argv, const FullParts* full);

} // namespace batch
