#include "aim/control.h"

namespace aim {

namespace {
constexpr double spreadShare = 0.8;
}

double SearchControl::progress() const noexcept {
    if (finished_.load(std::memory_order_relaxed)) return 1;
    const long spreadTotal = spreadTotal_.load(std::memory_order_relaxed);
    const long refinementTotal = refinementTotal_.load(std::memory_order_relaxed);
    double done = 0;
    if (spreadTotal > 0)
        done += spreadShare * double(spreadDone_.load(std::memory_order_relaxed)) / spreadTotal;
    if (refinementTotal > 0)
        done += (1 - spreadShare) * double(refinementDone_.load(std::memory_order_relaxed)) /
                refinementTotal;
    return done < 1 ? done : 1;
}

void SearchControl::plan(long spreadFlights, long refinements) noexcept {
    spreadTotal_.store(spreadFlights, std::memory_order_relaxed);
    refinementTotal_.store(refinements, std::memory_order_relaxed);
    spreadDone_.store(0, std::memory_order_relaxed);
    refinementDone_.store(0, std::memory_order_relaxed);
    finished_.store(false, std::memory_order_relaxed);
}

void SearchControl::spreadFlown(long flights) noexcept {
    spreadDone_.fetch_add(flights, std::memory_order_relaxed);
}

void SearchControl::refinementDone() noexcept {
    refinementDone_.fetch_add(1, std::memory_order_relaxed);
}

void SearchControl::finish() noexcept {
    finished_.store(true, std::memory_order_relaxed);
}

} // namespace aim
