#pragma once

#include "batch/batchoptions.h"
#include "session/flightsession.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

#include <memory>
#include <vector>

namespace batch {

// Writes the video that --video asks for of the launch `p`, beside the kept
// flights of `tracks`, the comparison flights asked for and the measured
// points (box units; may be null), drawn with the options' legend and lines,
// captioned in the options' language. Returns exitDone, or the exit status
// after printing what went wrong. Needs the application (the caption's fonts).
int writeVideo(const sim::Parameters& p, const sim::TrackStore& tracks,
               const session::ComparisonFlights& compared,
               std::shared_ptr<const std::vector<sim::Vec3>> measured, const Options& options);

} // namespace batch
