#pragma once

#include "sim/rk4.h"

#include "batch/batchoptions.h"

namespace batch {

// Applies the settings, flies the flight to its end, writes what was asked for
// and prints the one-line report. Returns the process's exit status. Qt is
// given only the program's name: the runner's arguments are its own.
int run(const Options& options, char* programName);

} // namespace batch
