#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"

#include <string>

namespace sim {

// What one readout label shows: its number, one of the step's messages, or
// nothing. The step records what to show; the text is made only when the window
// shows it (readoutTexts), so a step costs no formatting.
struct Readout {
    enum class Kind {
        Initial, // the label's text before the first write ("v= 0 m/s" …)
        Number,  // the value, in the readout form
        Message, // "a > 1000 m/s2 !" on the acceleration, "Talált!" on the distance
        Empty,   // the distance label emptied (space mode without target)
    };
    Kind kind = Kind::Initial;
    double value = 0;
};

// The five readouts: speed, acceleration, spin, angular deceleration, and the
// distance in metres (to the goal-line centre or to the target).
struct Readouts {
    Readout v, a, w, b, d;
};

// The five label texts.
struct ReadoutTexts {
    std::string v;
    std::string a;
    std::string w;
    std::string b;
    std::string d;
};

inline constexpr const char* accelerationLimitText = "a > 1000 m/s2 !";
inline constexpr const char* targetHitText = "Talált!";

// Refreshes the readouts from the ball; the distance only in the pitch mode or
// with the target on (otherwise it keeps what it showed). Inline: every step
// calls it.
inline void kiirasok(const Parameters& p, const BallState& ball, Readouts& out) {
    out.v = {Readout::Kind::Number, ball.v};
    out.a = {Readout::Kind::Number, ball.a};
    out.b = {Readout::Kind::Number, ball.b};
    out.w = {Readout::Kind::Number, ball.w};
    if (p.celpont || pitchMode(p)) out.d = {Readout::Kind::Number, ball.d / unitspermetre(p)};
}

// The launch distance from the bar positions (to the target, then in the pitch
// mode to the goal-line centre, which wins), then kiirasok.
void kezdoadatok(const Parameters& p, BallState& ball, Readouts& out);

// The labels' texts, with the locale's decimal separator:
// "v= 9,8 m/s", "a= 0,0 m/s2", "12,0  1/s", "0,0  1/s2", "d= 50,0 m".
ReadoutTexts readoutTexts(const Readouts& readouts, char decimalSeparator);

} // namespace sim
