#include "batch/aimrun.h"
#include "batch/batchrun.h"
#include "batch/filemessages.h"
#include "batch/reportpoint.h"

#include "aim/fineflight.h"
#include "aim/search.h"
#include "files/diskio.h"
#include "files/settingsfile.h"
#include "session/settings.h"
#include "sim/outcome.h"
#include "sim/windowaxes.h"
#include "sim/world.h"

#include <array>
#include <cstdio>
#include <string>

namespace batch {

namespace {

std::string refusal(aim::InputError error, const sim::Parameters& p) {
    switch (error) {
    case aim::InputError::None:
        break;
    case aim::InputError::NoFreeBar:
        return "no free bar: give --free velocity,spin or the names of the bars to move";
    case aim::InputError::OutsideMouth:
        return mouthRangesText(p);
    case aim::InputError::MouthInSpace:
        return "the settings are in the space box: aim at the target (--aim target)";
    case aim::InputError::TargetOnPitch:
        return "the settings are on the pitch: aim at a corner or a point of the goal mouth";
    case aim::InputError::NoTarget:
        return "the settings have no target (\"Célpont\" is off)";
    case aim::InputError::BadTolerance:
        return "the tolerance must be above 0 m";
    case aim::InputError::NoLaunchWithinLimits:
        return "the limits leave no launch that the free bars can reach: raise them (--limits) "
               "or free more bars (--free)";
    }
    return "";
}

// Why a flight missed, in words.
std::string missWords(aim::MissReason why, double miss, int bounces) {
    char text[80] = "";
    switch (why) {
    case aim::MissReason::None:
        break;
    case aim::MissReason::OffBy:
        std::snprintf(text, sizeof text, "off by %.2f m", miss);
        break;
    case aim::MissReason::Bounced:
        std::snprintf(text, sizeof text, "%d %s", bounces, bounces == 1 ? "bounce" : "bounces");
        break;
    case aim::MissReason::Wall:
        return "stopped by the wall";
    case aim::MissReason::NoGoalLine:
        return "did not reach the goal line";
    case aim::MissReason::NoHit:
        return "did not hit the target";
    }
    return text;
}

// "hit", or "miss (why)": at the settings' step, or else at the fine step.
std::string verdict(const aim::Solution& s) {
    if (s.success) return "hit";
    if (s.why != aim::MissReason::None) return "miss (" + missWords(s.why, s.miss, s.bounces) + ")";
    char step[40];
    std::snprintf(step, sizeof step, "at %d ms: ", aim::fineStepMs);
    return "miss (" + std::string(step) + missWords(s.fine.why, s.fine.miss, s.fine.bounces) + ")";
}

// One answer with the dialog's columns: the components and the end point by the
// window's axis names; the miss and the flight time at the settings' step and at 1 ms.
void print(int rank, const aim::Solution& s, double upm) {
    const sim::WindowVector v = sim::inWindowAxes(s.velocity), w = sim::inWindowAxes(s.spin);
    std::printf("%d. %s: %.2f m off (%.2f m at %d ms), %.1f m/s, Vox %g Voy %g Voz %g m/s, "
                "ωx %g ωy %g ωz %g 1/s, %.3f s (%.3f s at %d ms), highest %.2f m, %d bounces, "
                "%d bars changed, ended: %s at %s, bars",
                rank, verdict(s).c_str(), s.miss, s.fine.miss, aim::fineStepMs, s.speed, v.X, v.Y,
                v.Z, w.X, w.Y, w.Z, s.flightTime, s.fine.flightTime, aim::fineStepMs, s.highest,
                s.bounces, s.changed,
                sim::endWords(s.end, s.pointLimit, sim::TextLanguage::English),
                reportPoint(s.endPoint, upm).c_str());
    for (int i = 0; i < aim::barCount; ++i)
        std::printf(" %s=%d", aim::barName(aim::Bar(i)), s.bars[std::size_t(i)]);
    std::printf("\n");
}

} // namespace

int runAim(session::Settings& settings, const Options& options) {
    aim::SearchInput input;
    input.start = settings.parameters();
    const AimRequest& request = *options.aimRequest;
    input.goal = request.target ? aim::targetGoal()
                                : aim::mouthGoal(mouthPoint(request, input.start),
                                                 options.tolerance.value_or(aim::aimTolerance),
                                                 options.bounce);
    input.free = options.free;
    input.limits = options.limits;
    // A corner is aimed at by a shot, quickest in; any other aim keeps to the settings.
    input.ranking =
        options.ranking.value_or(request.corner ? aim::Ranking::Quickest : aim::Ranking::Change);
    constexpr std::array<session::BarId, aim::barCount> bars = {
        session::BarId::vx0, session::BarId::vy0, session::BarId::vz0,
        session::BarId::w0x, session::BarId::w0y, session::BarId::w0z};
    for (std::size_t i = 0; i < bars.size(); ++i)
        input.ranges[i] = {settings.range(bars[i]).min, settings.range(bars[i]).max};
    if (const aim::InputError error = aim::checkInput(input); error != aim::InputError::None) {
        std::fprintf(stderr, "csavarlabda-batch: %s\n", refusal(error, input.start).c_str());
        return 2;
    }

    aim::SearchControl control;
    const aim::SearchResult result = aim::findLaunch(input, control);
    if (result.startOutsideLimits)
        std::fprintf(stderr,
                     "csavarlabda-batch: the settings' launch (%.1f m/s, %.0f 1/s) lies outside "
                     "the limits (%g m/s, %g 1/s); the search looked inside them\n",
                     sim::norm(sim::launchVelocity(input.start)),
                     sim::norm(sim::launchSpin(input.start)), input.limits->speed,
                     input.limits->spin);
    const double upm = sim::unitspermetre(input.start);
    for (std::size_t i = 0; i < result.solutions.size(); ++i)
        print(int(i) + 1, result.solutions[i], upm);
    // Before the settings file, which may be standard output too.
    if (!reportWritten(stdout)) return exitOutputFailed;

    if (!options.saveSettings.empty() && !result.solutions.empty()) {
        // Set on the bars, as "Alkalmaz" does, and saved as the window saves.
        settings.applyLaunch(aim::withLaunchBars(input.start, result.solutions.front().bars));
        const files::SaveOutcome saved =
            files::saveFile(options.saveSettings, files::formatSettings(settings.record()));
        if (!saved.ok()) return outputFailed(options.saveSettings, saved);
    }
    return result.found() ? 0 : 3;
}

} // namespace batch
