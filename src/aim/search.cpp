// The aim search.
//
// Method: a coarse spread, then pattern searches from the best few.
//  1. The spread: the current settings, then a Halton sequence over the free
//     bars' ranges (bases 2, 3, 5, 7, 11, 13, one per free bar), rounded down
//     to whole positions; when the free bars have fewer positions than the
//     spread would take, every one of them instead. Each point is one whole
//     flight through the core, judged against the goal.
//  2. The best few of the spread (successes first, then the smallest miss;
//     distinct positions) each start an integer pattern search: from the
//     current point try one step up and one step down on every free bar, move
//     to the best of these when it is better and keep going in that direction
//     while that helps; when no step helps, halve the steps, down to one
//     position. The first steps are half the spread's spacing.
//  3. Every flight offers itself as a solution; the best five distinct ones in
//     the order of rankedBefore are flown once more for their details.
// The spread's flights, and then the pattern searches, are handed out to all
// threads one at a time; each writes only its own result, and everything that
// is chosen is chosen by a total order over the results, so the result is the
// same for any number of threads.
#include "aim/search.h"

#include "aim/workers.h"
#include "sim/flight.h"
#include "sim/trackstore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

namespace aim {

namespace {

constexpr int seedCount = 12;              // pattern searches from the best of the spread
constexpr int refinementFlightLimit = 600; // flights one pattern search may take
constexpr std::array<unsigned, barCount> haltonBases = {2, 3, 5, 7, 11, 13};

// The spread's size for 1..6 free bars.
constexpr std::array<long, barCount + 1> spreadSize = {0, 201, 1200, 1500, 2500, 3500, 4500};

// A launch the search has flown, judged.
struct Candidate {
    LaunchBars bars{};
    bool success = false;
    double miss = std::numeric_limits<double>::infinity();
};

// The pattern search's comparison: successes first, then the exact miss.
bool nearer(const Candidate& a, const Candidate& b) {
    if (a.success != b.success) return a.success;
    return a.miss < b.miss;
}

int changedBars(const LaunchBars& bars, const LaunchBars& start) {
    int n = 0;
    for (int i = 0; i < barCount; ++i)
        n += bars[std::size_t(i)] != start[std::size_t(i)] ? 1 : 0;
    return n;
}

// The square of the launch speed in (m/s)^2, exact in integers.
int speedSquared(const LaunchBars& bars) {
    int s = 0;
    for (int i = 0; i < 3; ++i)
        s += (bars[std::size_t(i)] - 50) * (bars[std::size_t(i)] - 50);
    return s;
}

auto rankKey(bool success, double miss, const LaunchBars& bars, int changed) {
    const long long centimetres =
        std::isfinite(miss) ? std::llround(miss * 100) : std::numeric_limits<long long>::max();
    return std::make_tuple(!success, centimetres, changed, speedSquared(bars), bars);
}

class Search {
  public:
    Search(const SearchInput& input, SearchControl& control, unsigned threads)
        : input_(input), control_(control), threads_(threadCount(threads)),
          startBars_(launchBars(input.start)) {
        for (int i = 0; i < barCount; ++i)
            if (input.free[std::size_t(i)]) freeBars_.push_back(i);
        for (unsigned t = 0; t < threads_; ++t)
            slots_.push_back(std::make_unique<sim::Slot>());
    }

    SearchResult run() {
        SearchResult result;
        const std::vector<LaunchBars> spread = spreadPoints();
        const std::vector<Candidate> seeds = [&] {
            control_.plan(long(spread.size()), seedCount);
            return bestOfSpread(flySpread(spread));
        }();
        std::vector<std::vector<Candidate>> refined(seeds.size());
        std::vector<long> refinedFlights(seeds.size(), 0);
        forEachIndex(seeds.size(), threads_, control_, [&](std::size_t i, unsigned worker) {
            refined[i] = refine(seeds[i], *slots_[worker], refinedFlights[i]);
            control_.refinementDone();
        });
        result.flights = spreadFlights_;
        for (long n : refinedFlights)
            result.flights += n;
        if (control_.cancelled()) {
            result.cancelled = true;
            return result;
        }
        for (const Candidate& c : choose(refined))
            result.solutions.push_back(solutionFor(input_, c.bars));
        control_.finish();
        return result;
    }

  private:
    Candidate fly(const LaunchBars& bars, sim::Slot& slot) const {
        const sim::Parameters p = withLaunchBars(input_.start, bars);
        const sim::FlightOutcome outcome = sim::flyWholeFlight(p, slot);
        const Judgement j = judge(p, input_.goal, slot, outcome);
        return {bars, j.success, j.miss};
    }

    int positions(int bar) const {
        const BarRange r = input_.ranges[std::size_t(bar)];
        return r.max - r.min + 1;
    }

    std::vector<LaunchBars> spreadPoints() const {
        const int k = int(freeBars_.size());
        long lattice = 1;
        for (int bar : freeBars_)
            lattice = std::min(lattice * positions(bar), std::numeric_limits<long>::max() / 1000);
        std::vector<LaunchBars> points;
        if (lattice <= spreadSize[std::size_t(k)]) {
            // Every position of the free bars, in mixed radix.
            for (long n = 0; n < lattice; ++n) {
                LaunchBars bars = startBars_;
                long rest = n;
                for (int bar : freeBars_) {
                    bars[std::size_t(bar)] =
                        input_.ranges[std::size_t(bar)].min + int(rest % positions(bar));
                    rest /= positions(bar);
                }
                points.push_back(bars);
            }
            return points;
        }
        points.push_back(startBars_);
        for (long n = 1; n < spreadSize[std::size_t(k)]; ++n) {
            LaunchBars bars = startBars_;
            for (int j = 0; j < k; ++j) {
                const int bar = freeBars_[std::size_t(j)];
                const double u = radicalInverse(unsigned(n), haltonBases[std::size_t(j)]);
                bars[std::size_t(bar)] =
                    std::min(input_.ranges[std::size_t(bar)].max,
                             input_.ranges[std::size_t(bar)].min + int(u * positions(bar)));
            }
            points.push_back(bars);
        }
        return points;
    }

    static double radicalInverse(unsigned n, unsigned base) {
        double result = 0, scale = 1.0 / base;
        for (; n > 0; n /= base, scale /= base)
            result += (n % base) * scale;
        return result;
    }

    std::vector<Candidate> flySpread(const std::vector<LaunchBars>& spread) {
        spread_.assign(spread.size(), Candidate{});
        std::atomic<long> flown{0};
        forEachIndex(spread.size(), threads_, control_, [&](std::size_t i, unsigned worker) {
            spread_[i] = fly(spread[i], *slots_[worker]);
            flown.fetch_add(1, std::memory_order_relaxed);
            control_.spreadFlown(1);
        });
        spreadFlights_ = flown.load();
        return spread_;
    }

    // The best of the spread, with distinct positions; none when the spread
    // already held every position (there is nothing left to refine).
    std::vector<Candidate> bestOfSpread(const std::vector<Candidate>& spread) const {
        if (control_.cancelled() || isExhaustive()) return {};
        std::vector<std::size_t> order(spread.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return nearer(spread[a], spread[b]);
        });
        std::vector<Candidate> seeds;
        for (std::size_t i : order) {
            if (int(seeds.size()) == seedCount) break;
            const bool seen = std::any_of(seeds.begin(), seeds.end(), [&](const Candidate& s) {
                return s.bars == spread[i].bars;
            });
            if (!seen) seeds.push_back(spread[i]);
        }
        return seeds;
    }

    bool isExhaustive() const {
        long lattice = 1;
        for (int bar : freeBars_)
            lattice = std::min(lattice * positions(bar), std::numeric_limits<long>::max() / 1000);
        return lattice <= spreadSize[freeBars_.size()];
    }

    // One pattern search; returns the best solutions it met (by rank).
    std::vector<Candidate> refine(const Candidate& seed, sim::Slot& slot, long& flights) const {
        const int k = int(freeBars_.size());
        const double perBar = std::pow(double(spreadSize[std::size_t(k)]), 1.0 / k);
        std::array<int, barCount> step{};
        for (int bar : freeBars_)
            step[std::size_t(bar)] = std::max(1, int(positions(bar) / (2 * perBar)));

        std::vector<Candidate> best{seed};
        const auto offer = [&](const Candidate& c) { keepBest(best, c); };
        const auto tryBars = [&](const LaunchBars& bars) {
            ++flights;
            const Candidate c = fly(bars, slot);
            offer(c);
            return c;
        };
        const auto moved = [&](const LaunchBars& from, int bar, int by, LaunchBars& to) {
            const BarRange r = input_.ranges[std::size_t(bar)];
            to = from;
            to[std::size_t(bar)] = std::clamp(from[std::size_t(bar)] + by, r.min, r.max);
            return to[std::size_t(bar)] != from[std::size_t(bar)];
        };

        Candidate here = seed;
        for (;;) {
            if (control_.cancelled() || flights >= refinementFlightLimit) break;
            Candidate next = here;
            int nextBar = -1, nextBy = 0;
            for (int bar : freeBars_) {
                for (int sign : {1, -1}) {
                    LaunchBars bars;
                    const int by = sign * step[std::size_t(bar)];
                    if (by == 0 || !moved(here.bars, bar, by, bars)) continue;
                    if (control_.cancelled() || flights >= refinementFlightLimit) break;
                    const Candidate c = tryBars(bars);
                    if (nearer(c, next)) {
                        next = c;
                        nextBar = bar;
                        nextBy = by;
                    }
                }
            }
            if (nextBar < 0) {
                // No step helps: smaller steps, until single positions have been tried.
                bool any = false;
                for (int bar : freeBars_) {
                    step[std::size_t(bar)] /= 2;
                    any = any || step[std::size_t(bar)] > 0;
                }
                if (!any) break;
                continue;
            }
            // Keep going the way that helped while it helps.
            here = next;
            for (LaunchBars bars; flights < refinementFlightLimit && !control_.cancelled() &&
                                  moved(here.bars, nextBar, nextBy, bars);) {
                const Candidate c = tryBars(bars);
                if (!nearer(c, here)) break;
                here = c;
            }
        }
        return best;
    }

    bool rankedFirst(const Candidate& a, const Candidate& b) const {
        return rankKey(a.success, a.miss, a.bars, changedBars(a.bars, startBars_)) <
               rankKey(b.success, b.miss, b.bars, changedBars(b.bars, startBars_));
    }

    // Keeps the best `maxSolutions` distinct candidates, in rank order.
    void keepBest(std::vector<Candidate>& best, const Candidate& c) const {
        for (const Candidate& b : best)
            if (b.bars == c.bars) return;
        const auto at = std::upper_bound(
            best.begin(), best.end(), c,
            [&](const Candidate& x, const Candidate& y) { return rankedFirst(x, y); });
        best.insert(at, c);
        if (int(best.size()) > maxSolutions) best.pop_back();
    }

    // The solutions: the best distinct successes, or the one nearest miss.
    std::vector<Candidate> choose(const std::vector<std::vector<Candidate>>& refined) const {
        std::vector<Candidate> best;
        for (const Candidate& c : spread_)
            keepBest(best, c);
        for (const std::vector<Candidate>& list : refined)
            for (const Candidate& c : list)
                keepBest(best, c);
        if (best.empty()) return best;
        if (!best.front().success) return {best.front()};
        std::erase_if(best, [](const Candidate& c) { return !c.success; });
        return best;
    }

    const SearchInput& input_;
    SearchControl& control_;
    const unsigned threads_;
    const LaunchBars startBars_;
    std::vector<int> freeBars_;
    std::vector<std::unique_ptr<sim::Slot>> slots_;
    std::vector<Candidate> spread_;
    long spreadFlights_ = 0;
};

} // namespace

InputError checkInput(const SearchInput& input) {
    if (!anyFree(input.free)) return InputError::NoFreeBar;
    const bool pitch = sim::pitchMode(input.start);
    if (input.goal.kind == Goal::Kind::Mouth) {
        if (!pitch) return InputError::MouthInSpace;
        if (!insideMouth(input.goal.point)) return InputError::OutsideMouth;
    } else {
        if (pitch) return InputError::TargetOnPitch;
        if (!input.start.celpont) return InputError::NoTarget;
    }
    return InputError::None;
}

SearchResult findLaunch(const SearchInput& input, SearchControl& control, unsigned threads) {
    return Search(input, control, threads).run();
}

bool rankedBefore(const Solution& a, const Solution& b) {
    return rankKey(a.success, a.miss, a.bars, a.changed) <
           rankKey(b.success, b.miss, b.bars, b.changed);
}

Solution solutionFor(const SearchInput& input, const LaunchBars& bars) {
    const sim::Parameters p = withLaunchBars(input.start, bars);
    const auto slot = std::make_unique<sim::Slot>();
    const sim::FlightOutcome outcome = sim::flyWholeFlight(p, *slot);
    const Judgement j = judge(p, input.goal, *slot, outcome);
    Solution s;
    s.bars = bars;
    s.success = j.success;
    s.miss = j.miss;
    s.velocity = sim::launchVelocity(p);
    s.spin = sim::launchSpin(p);
    s.speed = sim::norm(s.velocity);
    const int n = outcome.points;
    s.flightTime = slot->time[n];
    s.end = outcome.end;
    s.pointLimit = outcome.pointLimit;
    s.endPoint = {slot->trackx[n], slot->tracky[n], slot->trackz[n]};
    s.changed = changedBars(bars, launchBars(input.start));
    return s;
}

} // namespace aim
