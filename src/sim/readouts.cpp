#include "sim/readouts.h"

#include "sim/numberformat.h"

#include <cmath>

namespace sim {

namespace {

double launchDistance(int x, int y, int z, int tx, int ty, int tz) {
    const int dx = x - tx, dy = y - ty, dz = z - tz;
    return std::sqrt(double(dx * dx + dy * dy + dz * dz));
}

std::string text(const Readout& r, const char* prefix, const char* suffix, const char* initial,
                 const char* message, char separator) {
    switch (r.kind) {
    case Readout::Kind::Initial:
        return initial;
    case Readout::Kind::Message:
        return message;
    case Readout::Kind::Empty:
        return {};
    case Readout::Kind::Number:
        break;
    }
    return prefix + readoutNumber(r.value, separator) + suffix;
}

} // namespace

void kezdoadatok(const Parameters& p, BallState& ball, Readouts& out) {
    if (p.celpont) ball.d = launchDistance(p.x0, p.y0, p.z0, p.x0cel, p.y0cel, p.z0cel);
    if (pitchMode(p)) ball.d = launchDistance(p.x0, p.y0, p.z0, 200, 400, 200);
    kiirasok(p, ball, out);
}

ReadoutTexts readoutTexts(const Readouts& r, char sep) {
    return {
        text(r.v, "v= ", " m/s", "v= 0 m/s", "", sep),
        text(r.a, "a= ", " m/s2", "a= 0 m/s2", accelerationLimitText, sep),
        text(r.w, "", "  1/s", "0 1/s", "", sep), // two blanks before the unit
        text(r.b, "", "  1/s2", "0 1/s2", "", sep),
        text(r.d, "d= ", " m", "d= 0 m", targetHitText, sep),
    };
}

} // namespace sim
