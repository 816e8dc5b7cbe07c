#pragma once

#include "aim/control.h"

#include <cstddef>
#include <functional>

namespace aim {

// The number of threads to use: `threads`, or every core when it is 0.
unsigned threadCount(unsigned threads);

// Runs task(index, worker) for every index in [0, count) on `threads` threads
// (the calling thread is worker 0), handing the indices out one by one in
// increasing order; no index is handed out once the search is cancelled.
// Tasks must write only their own results: which worker runs which index
// changes from run to run, what each index computes does not.
void forEachIndex(std::size_t count, unsigned threads, const SearchControl& control,
                  const std::function<void(std::size_t index, unsigned worker)>& task);

} // namespace aim
