#include "measured/placedflight.h"

#include <algorithm>
#include <cmath>

namespace measured {

namespace {

// The launch point and the scale move the points; the launch's horizontal
// direction turns the plots' frame.
bool samePlacement(const sim::Parameters& a, const sim::Parameters& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.z0 == b.z0 && a.leptek == b.leptek && a.vx0 == b.vx0 &&
           a.vy0 == b.vy0;
}

int nextStamp() {
    static int stamp = 0;
    return ++stamp;
}

} // namespace

void place(PlacedFlight& m, const sim::Parameters& p) {
    if (m.placedValid && samePlacement(m.placedFor, p) && m.placedOrigin == m.flight.origin) return;
    m.placed = placeAtLaunch(m.flight, p);
    m.placedFor = p;
    m.placedOrigin = m.flight.origin;
    m.placedValid = true;
    m.stamp = nextStamp();

    // The plots' flight: every n-th point so that at most a slot's worth remain,
    // the last always among them.
    sim::Slot& s = *m.asFlight;
    const int rows = int(m.placed.size());
    const int every = std::max(1, (rows + sim::maxPoints - 2) / (sim::maxPoints - 1));
    std::vector<int> picked;
    for (int i = 0; i < rows; i += every)
        picked.push_back(i);
    if (picked.back() != rows - 1) picked.push_back(rows - 1);
    s.stepcount = int(picked.size());
    const double upm = sim::unitspermetre(p);
    for (int k = 1; k <= s.stepcount; ++k) {
        const int i = picked[std::size_t(k - 1)];
        s.trackx[k] = m.placed[i].x;
        s.tracky[k] = m.placed[i].y;
        s.trackz[k] = m.placed[i].z;
        s.time[k] = m.flight.time[i];
        // The velocity between the neighbouring rows (the first: towards the next one).
        const int a = std::max(0, i - 1), b = std::min(rows - 1, i + 1);
        const double dt = m.flight.time[b] - m.flight.time[a];
        const sim::Vec3 v = (m.placed[b] - m.placed[a]) * (1 / (dt * upm));
        s.velx[k] = v.x;
        s.vely[k] = v.y;
        s.velz[k] = v.z;
        s.spinx[k] = s.spiny[k] = s.spinz[k] = 0;
    }
    s.wallsplit = 1;
    // The plots measure distance and sideways deviation along the first point's
    // horizontal direction: the measured points take the model's, so that both
    // are measured along the same line (the speed stays the measured one).
    const sim::Vec3 launch = sim::launchVelocity(p);
    const double along = std::hypot(launch.x, launch.y);
    const double measuredHorizontal = std::hypot(s.velx[1], s.vely[1]);
    if (along > 0 && s.stepcount >= 1) {
        s.velx[1] = launch.x / along * measuredHorizontal;
        s.vely[1] = launch.y / along * measuredHorizontal;
    }
}

} // namespace measured
