#pragma once

#include <atomic>

namespace aim {

// Shared between a running search and whoever watches it from another thread:
// the watcher reads the progress and may cancel; the search reports its plan
// and what it has done. All members are safe to call from any thread.
class SearchControl {
  public:
    // Asks the search to stop; it returns within one batch of flights per thread.
    void cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

    // 0 before the search starts, 1 when it is done (the spread counts for
    // the first 80 %, the refinement of the best few for the rest).
    double progress() const noexcept;

    // For the search.
    void plan(long spreadFlights, long refinements) noexcept;
    void spreadFlown(long flights) noexcept;
    void refinementDone() noexcept;
    void finish() noexcept;

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<long> spreadTotal_{0}, spreadDone_{0};
    std::atomic<long> refinementTotal_{0}, refinementDone_{0};
    std::atomic<bool> finished_{false};
};

} // namespace aim
