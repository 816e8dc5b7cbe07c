#pragma once

#include "aim/goal.h"
#include "sim/batch.h"
#include "sim/parameters.h"

#include <span>
#include <vector>

// An answer must hold as the step shrinks. The step takes the Magnus force
// from the spin at its start, so a spinning ball's flight converges only to
// first order in the step: at 25 ms a curling kick may end 0.1 to 0.5 m from
// where the same launch ends at 1 ms. Every success at the settings' step is
// therefore flown again at 1 ms.

namespace aim {

inline constexpr int fineStepMs = 1;

// How much of a flight its summary needs.
enum class Reach {
    Whole,
    // On the pitch, up to its first touch of the ground after the launch
    // (FlightSummary::cut): all a goal that allows no bounce needs to know that
    // the kick failed. Where it would have ended is left unflown.
    FirstTouch,
};

// Many launches of the scene `settings` flown side by side on the batched
// engine, each summed up as the judge reads it: summaries[i] is launches[i]'s.
// At the settings' step each is summarise() of its flyWholeFlight; with
// `fine`, each is the same launch flown at the fine step, point by point as the
// window's ticks would fly it, for as long as a full slot does at the
// settings' step (2500 steps of it); both to the bit. Safe on any thread.
void flySummaries(const sim::Parameters& settings, std::span<const sim::BatchLaunch> launches,
                  bool fine, std::vector<FlightSummary>& summaries, Reach reach = Reach::Whole);

// The launch of `p` flown at the fine step and summed up (flySummaries of it).
FlightSummary flyFine(const sim::Parameters& p);

} // namespace aim
