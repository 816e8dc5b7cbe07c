#include "measured/flight.h"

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
        sim::Vec3 d;
        switch (out.plane) {
        case Plane::Space: d = {second, along, third}; break; // X -> y, Y -> x, Z -> z
        case Plane::Side: d = {0, along, second}; break;      // along X, height
        case Plane::Top: d = {second, along, 0}; break;       // along X, sideways Y
        }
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
    for (const sim::Vec3& d : flight.metres) points.push_back(launch + d * upm);
    return points;
}

SeenAxes seenAxes(Plane plane) {
    switch (plane) {
    case Plane::Side: return {false, true, true};
    case Plane::Top: return {true, true, false};
    case Plane::Space: break;
    }
    return {};
}

sim::Vec3 positionAt(const sim::Slot& slot, double t, double unitspermetre, int& hint) {
    const int n = slot.stepcount;
    const auto point = [&](int k) { return sim::Vec3{slot.trackx[k], slot.tracky[k], slot.trackz[k]}; };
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
    const double s = (t - slot.time[k]) / dt;
    const double s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return point(k) * h00 + velocity(k) * (h10 * dt) + point(k + 1) * h01 + velocity(k + 1) * (h11 * dt);
}

} // namespace measured
