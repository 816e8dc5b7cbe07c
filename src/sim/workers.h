#pragma once

#include <cstddef>
#include <functional>

// The worker threads that every computation over many flights shares (the aim
// search, the batched flights, the outcome map).

namespace sim {

// The number of threads to use: `threads`, or when it is 0 every core that
// this process may run on.
unsigned threadCount(unsigned threads);

// Runs task(index, worker) for every index in [0, count) on `threads` threads
// (the calling thread is worker 0), handing the indices out one by one in
// increasing order; no index is handed out once `cancelled` says so (it may be
// empty: never cancelled). Tasks must write only their own results: which
// worker runs which index changes from run to run, what each index computes
// does not.
void forEachIndex(std::size_t count, unsigned threads, const std::function<bool()>& cancelled,
                  const std::function<void(std::size_t index, unsigned worker)>& task);

} // namespace sim
