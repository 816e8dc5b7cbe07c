#pragma once

#include "batch/batchoptions.h"

namespace session {
class Settings;
}

namespace batch {

// The aim search from `settings`: prints the solutions,
// one a line, and saves the best as a settings file when asked. Returns the
// process's exit status: 0 when a launch reaches the aim, 3 when only a miss
// was found, 2 when the aim does not fit the settings' scene, 4 when the
// settings file cannot be written.
int runAim(session::Settings& settings, const Options& options);

} // namespace batch
