#pragma once

#include "batch/batchrun.h"

namespace batch {

// The full runner's parts: the aim search, measured flights, the plots and videos.
const FullParts& fullParts();

} // namespace batch
