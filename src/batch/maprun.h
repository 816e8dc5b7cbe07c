#pragma once

#include "batch/batchoptions.h"
#include "map/outcomemap.h"
#include "sim/parameters.h"

#include <optional>
#include <string>

namespace batch {

// --map NAME=LO:HI,NAME=LO:HI: the two quantities (the names of the bar
// table's launch bars, as --free takes bar names: the launch point's, velocity's
// and spin's) and their ranges in the bars' units.
// Empty with `error` set when the text is not that; the ranges are checked
// against the scene when it is known.
std::optional<MapAxes> parseMapAxes(const std::string& text, std::string& error);
// --grid WxH, 1 to 1000 cells a side. Empty with `error` set otherwise.
std::optional<MapGrid> parseMapGrid(const std::string& text, std::string& error);

// The map of `p` that the options ask for: its cells' endings reported as
// counts, the CSV and the picture written where asked. Returns the exit status.
int runMap(const sim::Parameters& p, const Options& options);

} // namespace batch
