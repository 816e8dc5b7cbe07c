#pragma once

#include "batch/batchoptions.h"

namespace batch {

// Applies the settings, flies the flight to its end, writes what was asked for
// and prints the one-line report. Returns the process's exit status.
int run(const Options& options, int argc, char** argv);

} // namespace batch
