#pragma once

#include "batch/batchoptions.h"
#include "session/flightsession.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"

namespace batch {

// Writes the video that --video asks for of the launch `p`, beside the kept
// flights of `tracks` and the comparison flights asked for. Returns exitDone,
// or the exit status after printing what went wrong. Needs the application
// (the caption's fonts).
int writeVideo(const sim::Parameters& p, const sim::TrackStore& tracks,
               const session::ComparisonFlights& compared, const Options& options);

} // namespace batch
