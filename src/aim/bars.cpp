#include "aim/bars.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace aim {

namespace {

// The rows in the order of `Bar`.
const std::array<session::BarId, barCount>& ids() {
    static const std::array<session::BarId, barCount> rows = [] {
        const std::vector<session::BarId>& free = session::aimFreeBars();
        std::array<session::BarId, barCount> out{};
        if (free.size() != out.size()) std::abort(); // the search is built for a launch's six
        std::copy(free.begin(), free.end(), out.begin());
        return out;
    }();
    return rows;
}

session::Scene sceneOf(const sim::Parameters& p) {
    return sim::pitchMode(p) ? session::Scene::Pitch : session::Scene::Space;
}

} // namespace

const char* barName(Bar bar) {
    return session::barRow(barId(bar)).name;
}

LaunchBars launchBars(const sim::Parameters& p) {
    LaunchBars bars{};
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i] = p.*session::barRow(ids()[i]).field;
    return bars;
}

sim::Parameters withLaunchBars(sim::Parameters p, const LaunchBars& bars) {
    for (std::size_t i = 0; i < bars.size(); ++i)
        p.*session::barRow(ids()[i]).field = bars[i];
    return p;
}

session::BarId barId(Bar bar) {
    return ids()[std::size_t(bar)];
}

int nearestInScene(session::BarId id, double value, const sim::Parameters& p) {
    const session::BarRange& r = session::sceneRange(id, sceneOf(p));
    return session::nearestPosition(id, value, r.min, r.max, p.leptek).position;
}

BarRanges defaultRanges(const sim::Parameters& p) {
    BarRanges ranges;
    for (int i = 0; i < barCount; ++i) {
        const session::BarRange& r = session::sceneRange(ids()[std::size_t(i)], sceneOf(p));
        ranges[std::size_t(i)] = {r.min, r.max};
    }
    return ranges;
}

bool anyFree(const FreeBars& free) {
    return freeCount(free) > 0;
}

int freeCount(const FreeBars& free) {
    int n = 0;
    for (bool f : free)
        n += f ? 1 : 0;
    return n;
}

std::optional<FreeBars> parseFreeBars(std::string_view text) {
    FreeBars free{};
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item == "velocity") {
            for (int i = 0; i < velocityBarCount; ++i)
                free[std::size_t(i)] = true;
        } else if (item == "spin") {
            for (int i = velocityBarCount; i < barCount; ++i)
                free[std::size_t(i)] = true;
        } else {
            bool known = false;
            for (int i = 0; i < barCount; ++i)
                if (item == barName(Bar(i))) free[std::size_t(i)] = known = true;
            if (!known) return std::nullopt;
        }
        if (comma == std::string_view::npos) return free;
        text.remove_prefix(comma + 1);
    }
}

} // namespace aim
