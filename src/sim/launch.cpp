#include "sim/launch.h"

#include "sim/run.h"

#include <cmath>

namespace sim {

namespace {

double integerNorm(int a, int b, int c) {
    return std::sqrt(double(a * a + b * b + c * c));
}

} // namespace

void loadLaunchValues(const Parameters& p, BallState& ball) {
    ball.x = p.x0;
    ball.y = p.y0;
    ball.z = p.z0;
    const Vec3 v = launchVelocity(p);
    ball.vx = v.x;
    ball.vy = v.y;
    ball.vz = v.z;
    const Vec3 w = launchSpin(p);
    ball.wx = w.x;
    ball.wy = w.y;
    ball.wz = w.z;
    ball.t = 0;
}

void loadForDisplay(const Parameters& p, BallState& ball, TrackStore& tracks, Readouts& out) {
    loadLaunchValues(p, ball);
    tracks.current().stepcount = 1;
    recordPoint(tracks, ball);
    ball.v = integerNorm(p.vx0 - 50, p.vy0 - 50, p.vz0 - 50);
    ball.w = integerNorm(p.w0x - 100, p.w0y - 100, p.w0z - 100);
    ball.a = 0;
    ball.b = 0;
    kezdoadatok(p, ball, out);
}

void beallitasok(const Parameters& p, BallState& ball, TrackStore& tracks) {
    Slot& slot = tracks.current();
    for (int k = 1; k <= maxPoints; ++k) {
        slot.trackx[k] = slot.tracky[k] = slot.trackz[k] = 0;
        slot.screenx[k] = slot.screeny[k] = 0;
        slot.time[k] = slot.velx[k] = slot.vely[k] = slot.velz[k] = 0;
        slot.spinx[k] = slot.spiny[k] = slot.spinz[k] = 0;
    }
    slot.stepcount = 0;
    loadLaunchValues(p, ball);
}

} // namespace sim
