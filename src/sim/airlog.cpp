#include "sim/airlog.h"

#include "sim/realball.h"

namespace sim {

void noteAir(AirLog& log, int k, const Parameters& p) {
    while (!log.empty() && log.back().from >= k)
        log.pop_back();
    if (log.empty() || !sameAir(log.back().settings, p)) log.push_back({k, p});
}

const Parameters* airAt(const AirLog& log, int k) {
    const Parameters* found = nullptr;
    for (const AirSpan& span : log) {
        if (span.from > k) break;
        found = &span.settings;
    }
    return found;
}

} // namespace sim
