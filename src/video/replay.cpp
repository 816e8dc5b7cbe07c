#include "video/replay.h"

#include "sim/hermite.h"
#include "sim/world.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace video {

FramePlan planFrames(double duration, int fps, double speed) {
    FramePlan plan;
    plan.heldFrames = fps;
    const double frames = std::max(0.0, duration) * fps / speed;
    // A count beyond what an int holds (a tiny speed) stays the largest one:
    // far too long for any video, never a wrapped-around negative count.
    const double mostFrames = double(INT_MAX - fps);
    if (!(frames < mostFrames)) {
        plan.movingFrames = int(mostFrames);
        return plan;
    }
    // A duration that is a whole number of frames, up to rounding, is taken as one.
    const double nearest = std::round(frames);
    plan.movingFrames = int(std::abs(frames - nearest) < 1e-9 ? nearest : std::ceil(frames));
    return plan;
}

double frameTime(const FramePlan& plan, int k, int fps, double speed, double duration) {
    if (k >= plan.movingFrames) return duration;
    return std::min(duration, k * speed / fps);
}

FlightReplay::FlightReplay(const sim::TrackStore& tracks, double unitsPerMetre, bool pitch)
    : flight_(tracks.current()), shown_(std::make_unique<sim::TrackStore>(tracks)),
      upm_(unitsPerMetre), pitch_(pitch) {}

double FlightReplay::duration() const {
    const int n = std::clamp(flight_.stepcount, 0, sim::maxPoints);
    return n >= 1 ? flight_.time[n] : 0;
}

void FlightReplay::restoreAdded() {
    if (added_ == 0) return;
    sim::Slot& slot = shown_->current();
    slot.trackx[added_] = flight_.trackx[added_];
    slot.tracky[added_] = flight_.tracky[added_];
    slot.trackz[added_] = flight_.trackz[added_];
    added_ = 0;
}

sim::TrackStore& FlightReplay::at(double t, sim::BallState& ball) {
    restoreAdded();
    sim::Slot& slot = shown_->current();
    const int n = std::clamp(flight_.stepcount, 0, sim::maxPoints);
    if (n == 0) {
        slot.stepcount = 0;
        return *shown_;
    }
    // The last recorded point at or before t; frames mostly go forward in time.
    if (searchFrom_ > n || flight_.time[searchFrom_] > t) searchFrom_ = 1;
    int i = searchFrom_;
    while (i < n && flight_.time[i + 1] <= t)
        ++i;
    searchFrom_ = i;

    auto recorded = [&](int k) {
        ball = {};
        ball.x = flight_.trackx[k], ball.y = flight_.tracky[k], ball.z = flight_.trackz[k];
        ball.vx = flight_.velx[k], ball.vy = flight_.vely[k], ball.vz = flight_.velz[k];
        ball.wx = flight_.spinx[k], ball.wy = flight_.spiny[k], ball.wz = flight_.spinz[k];
        ball.t = flight_.time[k];
    };
    const double h = i < n ? flight_.time[i + 1] - flight_.time[i] : 0;
    if (i == n || t <= flight_.time[i] || !(h > 0)) {
        slot.stepcount = i;
        recorded(i);
        return *shown_;
    }

    const double s = (t - flight_.time[i]) / h;
    const int j = i + 1;
    const sim::HermitePoint between = sim::hermite(
        {flight_.trackx[i], flight_.tracky[i], flight_.trackz[i]},
        {flight_.velx[i] * upm_, flight_.vely[i] * upm_, flight_.velz[i] * upm_},
        {flight_.trackx[j], flight_.tracky[j], flight_.trackz[j]},
        {flight_.velx[j] * upm_, flight_.vely[j] * upm_, flight_.velz[j] * upm_}, h, s);
    sim::Vec3 at = between.position;
    // A bounce records the speed after it: the curve into the bounce point
    // would dip below the pitch just before it.
    if (pitch_)
        at.z =
            std::max(at.z, std::min(sim::groundZ, std::min(flight_.trackz[i], flight_.trackz[j])));

    added_ = j;
    slot.trackx[j] = at.x, slot.tracky[j] = at.y, slot.trackz[j] = at.z;
    slot.stepcount = j;

    ball = {};
    ball.x = at.x, ball.y = at.y, ball.z = at.z;
    ball.vx = between.velocity.x / upm_, ball.vy = between.velocity.y / upm_,
    ball.vz = between.velocity.z / upm_;
    ball.wx = flight_.spinx[i] + s * (flight_.spinx[j] - flight_.spinx[i]);
    ball.wy = flight_.spiny[i] + s * (flight_.spiny[j] - flight_.spiny[i]);
    ball.wz = flight_.spinz[i] + s * (flight_.spinz[j] - flight_.spinz[i]);
    ball.t = t;
    return *shown_;
}

} // namespace video
