#pragma once

#include "batch/batchoptions.h"

namespace panel {
class TForm1;
}

namespace batch {

// The aim search from the settings that `form` shows: prints the solutions,
// one a line, and saves the best as a settings file when asked. Returns the
// process's exit status: 0 when a launch reaches the aim, 3 when only a miss
// was found, 2 when the aim does not fit the settings' scene, 4 when the
// settings file cannot be written.
int runAim(panel::TForm1& form, const Options& options);

} // namespace batch
