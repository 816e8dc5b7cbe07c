#include "aim/bars.h"

namespace aim {

namespace {

constexpr std::array<const char*, barCount> names = {"vx0", "vy0", "vz0", "w0x", "w0y", "w0z"};
constexpr std::array<session::BarId, barCount> ids = {session::BarId::vx0, session::BarId::vy0,
                                                      session::BarId::vz0, session::BarId::w0x,
                                                      session::BarId::w0y, session::BarId::w0z};

session::Scene sceneOf(const sim::Parameters& p) {
    return sim::pitchMode(p) ? session::Scene::Pitch : session::Scene::Space;
}

} // namespace

const char* barName(Bar bar) {
    return names[std::size_t(bar)];
}

LaunchBars launchBars(const sim::Parameters& p) {
    return {p.vx0, p.vy0, p.vz0, p.w0x, p.w0y, p.w0z};
}

sim::Parameters withLaunchBars(sim::Parameters p, const LaunchBars& bars) {
    p.vx0 = bars[0];
    p.vy0 = bars[1];
    p.vz0 = bars[2];
    p.w0x = bars[3];
    p.w0y = bars[4];
    p.w0z = bars[5];
    return p;
}

session::BarId barId(Bar bar) {
    return ids[std::size_t(bar)];
}

int nearestInScene(session::BarId id, double value, const sim::Parameters& p) {
    const session::BarRange& r = session::sceneRange(id, sceneOf(p));
    return session::nearestPosition(id, value, r.min, r.max, p.leptek).position;
}

BarRanges defaultRanges(const sim::Parameters& p) {
    BarRanges ranges;
    for (int i = 0; i < barCount; ++i) {
        const session::BarRange& r = session::sceneRange(ids[std::size_t(i)], sceneOf(p));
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
            for (int i = 0; i < 3; ++i)
                free[std::size_t(i)] = true;
        } else if (item == "spin") {
            for (int i = 3; i < 6; ++i)
                free[std::size_t(i)] = true;
        } else {
            bool known = false;
            for (std::size_t i = 0; i < names.size(); ++i)
                if (item == names[i]) free[i] = known = true;
            if (!known) return std::nullopt;
        }
        if (comma == std::string_view::npos) return free;
        text.remove_prefix(comma + 1);
    }
}

} // namespace aim
