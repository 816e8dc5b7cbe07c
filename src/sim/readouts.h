#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"

#include <string>

namespace sim {

// The five readout texts of the readout panel, as the labels show them.
// All texts stay within the short-string buffer, so refreshing them during a
// flight does not allocate.
struct Readouts {
    char separator = ','; // the locale's decimal separator
    std::string v = "v= 0 m/s";  // speed
    std::string a = "a= 0 m/s2"; // acceleration (or "a > 1000 m/s2 !")
    std::string w = "0 1/s";     // spin
    std::string b = "0 1/s2";    // angular deceleration
    std::string d = "d= 0 m";    // distance (or "Talált!", or empty)
};

inline constexpr const char* accelerationLimitText = "a > 1000 m/s2 !";
inline constexpr const char* targetHitText = "Talált!";

// Writes the labels from the ball; the distance only in the pitch mode or with
// the target on (otherwise it keeps its text).
void kiirasok(const Parameters& p, const BallState& ball, Readouts& out);

// The launch distance from the bar positions (to the target, then in the pitch
// mode to the goal-line centre, which wins), then kiirasok.
void kezdoadatok(const Parameters& p, BallState& ball, Readouts& out);

} // namespace sim
