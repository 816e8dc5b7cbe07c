#include "sim/workers.h"

#include <atomic>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace sim {

unsigned threadCount(unsigned threads) {
    if (threads > 0) return threads;
#if defined(__linux__)
    // The cores this process may run on (a container's or taskset's share),
    // which may be fewer than the machine has.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int cores = CPU_COUNT(&allowed);
        if (cores > 0) return unsigned(cores);
    }
#endif
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

void forEachIndex(std::size_t count, unsigned threads, const std::function<bool()>& cancelled,
                  const std::function<void(std::size_t, unsigned)>& task) {
    std::atomic<std::size_t> next{0};
    const auto work = [&](unsigned worker) {
        while (!(cancelled && cancelled())) {
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= count) return;
            task(index, worker);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads > 0 ? threads - 1 : 0);
    for (unsigned worker = 1; worker < threads; ++worker)
        helpers.emplace_back(work, worker);
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace sim
