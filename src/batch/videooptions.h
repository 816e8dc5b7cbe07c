#pragma once

#include "batch/batchoptions.h"

#include <string>

namespace batch {

// --fps: 30 or 60. Returns the error, or an empty text.
std::string takeFps(const std::string& value, Options& options);
// --speed: a number above 0, with a decimal point. Returns the error, or an empty text.
std::string takeSpeed(const std::string& value, Options& options);
// --video with the other options: a known format, a size, rate and speed it
// can be written with; --fps and --speed only with it.
std::string checkVideoOptions(const Options& options);

} // namespace batch
