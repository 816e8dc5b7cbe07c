#pragma once

#include "batch/batchoptions.h"
#include "measured/flight.h"

namespace session {
class Settings;
}

namespace batch {

// The measured flight of `options` against `settings`:
// prints how far the model passes from the points, or fits the free
// quantities and prints them with their uncertainties. Returns the exit
// status: 0 done, 1 the table cannot be read, 2 --free names a quantity that a
// 2-D table cannot show, 3 the fit did not converge, 4 the settings file cannot
// be written. `read` receives the table's points
// as displacements from its first row.
int runMeasured(session::Settings& settings, const Options& options,
                measured::Displacements& read);

} // namespace batch
