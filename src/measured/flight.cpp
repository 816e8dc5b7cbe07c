#include "measured/flight.h"

#include "sim/hermite.h"
#include "sim/windowaxes.h"

#include <algorithm>
#include <cmath>

namespace measured {

Displacements displacements(const Table& table, Plane plane) {
    Displacements out;
    out.plane = table.threeD ? Plane::Space : plane == Plane::Top ? Plane::Top : Plane::Side;
    if (table.rows.empty()) return out;
    const Row& first = table.rows.front();
    out.time.reserve(table.rows.size());
    out.metres.reserve(table.rows.size());
    out.lines.reserve(table.rows.size());
    for (const Row& row : table.rows) {
        const double along = row.a - first.a, second = row.b - first.b, third = row.c - first.c;
        // The table names its columns by the window's axes: X along, then in
        // 3-D Y and Z, in the side view the height Z, in the top view Y sideways.
        const sim::WindowVector w =
            out.plane == Plane::Space  ? sim::WindowVector{along, second, third}
            : out.plane == Plane::Side ? sim::WindowVector{along, 0, second}
                                       : sim::WindowVector{along, second, 0};
        const sim::Vec3 d = sim::inBoxAxes(w);
        out.time.push_back(row.t - first.t);
        out.metres.push_back(d);
        out.lines.push_back(row.line);
    }
    return out;
}

bool withinReach(const Displacements& flight) {
    const auto within = [](double value, double limit) { return std::abs(value) <= 2 * limit; };
    for (const double t : flight.time)
        if (!within(t, maxTime)) return false;
    for (const sim::Vec3& d : flight.metres)
        if (!within(d.x, maxCoordinate) || !within(d.y, maxCoordinate) ||
            !within(d.z, maxCoordinate))
            return false;
    return flight.time.size() == flight.metres.size();
}

std::vector<sim::Vec3> placeAtLaunch(const Displacements& flight, const sim::Parameters& p) {
    const sim::Vec3 launch = sim::launchPosition(p);
    const double upm = sim::unitspermetre(p);
    std::vector<sim::Vec3> points;
    points.reserve(flight.metres.size());
    for (const sim::Vec3& d : flight.metres)
        points.push_back(launch + (flight.origin + d) * upm);
    return points;
}

SeenAxes seenAxes(Plane plane) {
    switch (plane) {
    case Plane::Side:
        return {false, true, true};
    case Plane::Top:
        return {true, true, false};
    case Plane::Space:
        break;
    }
    return {};
}

sim::Vec3 positionAt(const sim::Slot& slot, double t, double unitspermetre, int& hint) {
    const int n = slot.stepcount;
    const auto point = [&](int k) {
        return sim::Vec3{slot.trackx[k], slot.tracky[k], slot.trackz[k]};
    };
    const auto velocity = [&](int k) {
        return sim::Vec3{slot.velx[k], slot.vely[k], slot.velz[k]} * unitspermetre;
    };
    if (n <= 1 || t >= slot.time[n]) return point(n) + velocity(n) * (t - slot.time[n]);
    if (t <= slot.time[1]) return point(1);

    // The interval k..k+1 with time[k] <= t < time[k+1].
    int k = std::clamp(hint, 1, n - 1);
    if (!(slot.time[k] <= t && t < slot.time[k + 1])) {
        if (k + 1 < n && slot.time[k + 1] <= t && t < slot.time[k + 2]) {
            ++k;
        } else {
            const double* begin = slot.time.data() + 1;
            k = int(std::upper_bound(begin, begin + n, t) - begin); // first later point, 1-based
        }
    }
    hint = k;

    const double dt = slot.time[k + 1] - slot.time[k];
    return sim::hermite(point(k), velocity(k), point(k + 1), velocity(k + 1), dt,
                        (t - slot.time[k]) / dt)
        .position;
}

} // namespace measured
