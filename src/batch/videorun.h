#pragma once

#include "batch/batchoptions.h"

namespace panel {
class TForm1;
}

namespace batch {

// Writes the video that --video asks for of the launch set in `form`. Returns
// exitDone, or the exit status after printing what went wrong.
int writeVideo(panel::TForm1& form, const Options& options);

} // namespace batch
