// The aim search.
//
// Method: a coarse spread, then pattern searches from the best few.
//  1. The spread: the current settings, then a Halton sequence over the free
//     bars' ranges (bases 2, 3, 5, 7, 11, 13, one per free bar), rounded down
//     to whole positions; when the free bars have fewer positions than the
//     spread would take, every one of them instead. With limits, the ranges
//     are first narrowed to what the limits allow on each bar alone, and
//     launches beyond the limits are passed over, so the spread flies as many
//     launches inside them as it would without. Each point is one whole
//     flight, judged against the goal.
//     A flight that succeeds at the settings' step (or passes the target
//     closely) is flown again at 1 ms (fineflight.h); it succeeds only if it
//     succeeds at both steps, its miss is the larger of the two, and its
//     flight time and apex are the fine flight's.
//  2. The best few of the spread (successes first, the quicker first when the
//     quickest shot is asked for; then flights that did not touch the ground
//     when that is not allowed, then the smallest miss; distinct positions)
//     each start an integer pattern search: from the
//     current point try one step up and one step down on every free bar, move
//     to the best of these when it is better and keep going in that direction
//     while that helps; when no step helps, halve the steps, down to one
//     position. The first steps are half the spread's spacing. A step never
//     leaves the limits.
//  3. Every success met on the way, and the nearest miss of everything flown,
//     are ranked by rankedBefore; the answers are the best of them and the
//     next ones that are no near-copy of an answer before, flown once more
//     for their details.
// Where the goal forbids bounces, a kick that touches the ground has failed,
// and only its miss could still matter: it ranks after every kick that did not
// touch the ground, so it is flown no farther than the touch (most of a
// spread's failures would roll on for seconds). Such kicks are flown whole
// only where their misses are compared: when fewer than seedCount of the
// spread's kicks stay off the ground (some seeds then touched it, and so may
// the steps of their pattern searches), and when nothing succeeds (the answer
// is then the nearest miss of everything flown).
// The flights are flown side by side on the batched engine (sim/batch.h), which
// gives each the very points the one-flight path gives it: the spread a share
// at a time, a pattern search's steps up and down together, and along a way
// that helps a few steps ahead (a step flown ahead that the search would not
// have taken is let go uncounted), so the search takes the same launches in
// the same order as flying them one by one. The spread's shares, and then the
// pattern searches, are handed out to all threads one at a time; each writes
// only its own result, and everything that is chosen is chosen by a total
// order over the results, so the result is the same for any number of threads.
#include "aim/search.h"

#include "aim/fineflight.h"
#include "aim/workers.h"
#include "sim/flight.h"
#include "sim/trackstore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <utility>

namespace aim {

namespace {

constexpr int seedCount = 12;              // pattern searches from the best of the spread
constexpr int refinementFlightLimit = 600; // flights one pattern search may take
// Launches flown side by side: the spread's share of a worker at a time, and
// the steps a pattern search flies ahead along a way that helps.
constexpr std::size_t spreadBatch = 256;
constexpr std::size_t stepsAhead = 4;
constexpr std::array<unsigned, barCount> haltonBases = {2, 3, 5, 7, 11, 13};
// With limits, the Halton sequence may run this many times the spread's size
// to find the spread's launches inside them.
constexpr long spreadTriesPerPoint = 40;

// The spread's size for 1..6 free bars.
constexpr std::array<long, barCount + 1> spreadSize = {0, 201, 1200, 1500, 2500, 3500, 4500};

constexpr int velocityZero = 50, spinZero = 100; // the bars' positions of 0 m/s and 0 1/s

// A throw that passes the target this much farther than a hit is flown at
// the fine step too: the two steps' flights lie some tenths of a metre apart.
constexpr double targetMargin = 0.5; // m

double squaredNorm(const LaunchBars& bars, std::size_t first, int zero) {
    double sum = 0;
    for (std::size_t i = first; i < first + 3; ++i) {
        const double d = bars[i] - zero;
        sum += d * d;
    }
    return sum;
}

int changedBars(const LaunchBars& bars, const LaunchBars& start) {
    int n = 0;
    for (std::size_t i = 0; i < barCount; ++i)
        n += bars[i] != start[i] ? 1 : 0;
    return n;
}

// Each bar's move in positions over its range's width, summed: moving a bar
// from one end of its range to the other counts 1.
double changeOf(const LaunchBars& bars, const LaunchBars& start, const BarRanges& ranges) {
    double change = 0;
    for (std::size_t i = 0; i < barCount; ++i)
        change += std::abs(bars[i] - start[i]) / double(std::max(1, ranges[i].max - ranges[i].min));
    return change;
}

// The ranking as one key. A miss that is not a number ranks last.
auto rankKey(Ranking ranking, bool success, double miss, int changed, double change,
             double flightTime, double highest, const LaunchBars& bars) {
    if (success) {
        if (ranking == Ranking::Quickest)
            return std::make_tuple(false, flightTime, highest, double(changed), change, bars);
        return std::make_tuple(false, double(changed), change, flightTime, 0.0, bars);
    }
    const double by = std::isnan(miss) ? std::numeric_limits<double>::infinity() : miss;
    return std::make_tuple(true, by, 0.0, 0.0, 0.0, bars);
}

// The answers from `all`, ranked by `before`: the best; when it succeeds, the
// next successes that are no near-copy of one taken, up to maxSolutions.
template <typename T, typename Before>
std::vector<T> pickVariedBy(std::vector<T> all, Before before) {
    std::sort(all.begin(), all.end(), before);
    std::vector<T> picked;
    for (const T& c : all) {
        if (picked.empty()) {
            picked.push_back(c);
            if (!c.success) break;
            continue;
        }
        if (!c.success || int(picked.size()) == maxSolutions) break;
        const bool copy = std::any_of(picked.begin(), picked.end(),
                                      [&](const T& p) { return nearCopy(p.bars, c.bars); });
        if (!copy) picked.push_back(c);
    }
    return picked;
}

// A launch the search has flown, judged at the settings' step and, when it
// succeeded there, at the fine step too.
struct Candidate {
    LaunchBars bars{};
    bool success = false;         // at both steps
    bool forbiddenBounce = false; // it touched the ground where the goal does not allow it
    double miss = std::numeric_limits<double>::infinity(); // m, at the fine step when flown
    double flightTime = 0;                                 // s, likewise
    double highest = 0;                                    // m, likewise
    int changed = 0;
    double change = 0;
    bool fineFlown = false; // flown at the fine step too
    // Flown only up to its first touch of the ground, which the goal forbids
    // (Reach::FirstTouch): a failure, but its miss is unknown (infinite).
    bool cut = false;
};

// The order of the candidates, as rankedBefore orders solutions.
struct RankedFirst {
    Ranking ranking;
    bool operator()(const Candidate& a, const Candidate& b) const {
        return rankKey(ranking, a.success, a.miss, a.changed, a.change, a.flightTime, a.highest,
                       a.bars) < rankKey(ranking, b.success, b.miss, b.changed, b.change,
                                         b.flightTime, b.highest, b.bars);
    }
};

// The pattern search's comparison: successes first (the quicker for the
// quickest shot, else the nearer to the aim), then flights that keep to the
// goal's rule about the ground, then the exact miss.
bool nearer(const Candidate& a, const Candidate& b, Ranking ranking) {
    if (a.success != b.success) return a.success;
    if (a.success && ranking == Ranking::Quickest && a.flightTime != b.flightTime)
        return a.flightTime < b.flightTime;
    if (a.forbiddenBounce != b.forbiddenBounce) return !a.forbiddenBounce;
    return a.miss < b.miss;
}

// The range of each bar that the limits leave on that bar alone.
BarRanges narrowedRanges(const BarRanges& ranges, const std::optional<Limits>& limits) {
    if (!limits) return ranges;
    BarRanges narrowed = ranges;
    for (std::size_t i = 0; i < barCount; ++i) {
        const bool velocity = i < 3;
        const int zero = velocity ? velocityZero : spinZero;
        const double limit = velocity ? limits->speed : limits->spin;
        const int reach = limit >= 0 ? int(std::min(std::floor(limit), 1e6)) : -1;
        narrowed[i].min = std::max(ranges[i].min, zero - reach);
        narrowed[i].max = std::min(ranges[i].max, zero + reach);
    }
    return narrowed;
}

// The smallest |position - zero| that a bar can take.
int nearestToZero(bool free, int start, BarRange range, int zero) {
    if (!free) return std::abs(start - zero);
    if (range.min <= zero && zero <= range.max) return 0;
    return std::min(std::abs(range.min - zero), std::abs(range.max - zero));
}

class Search {
  public:
    Search(const SearchInput& input, SearchControl& control, unsigned threads)
        : input_(input), control_(control), threads_(threadCount(threads)),
          startBars_(launchBars(input.start)), ranges_(narrowedRanges(input.ranges, input.limits)) {
        for (int i = 0; i < barCount; ++i)
            if (input.free[std::size_t(i)]) freeBars_.push_back(i);
        nearestMiss_.resize(threads_);
        cutMisses_.resize(threads_);
        fineFlights_.assign(threads_, 0);
    }

    SearchResult run() {
        SearchResult result;
        result.startOutsideLimits = !allowed(startBars_);
        const std::vector<LaunchBars> spread = spreadPoints();
        const std::vector<Candidate> seeds = [&] {
            control_.plan(long(spread.size()), seedCount);
            flySpread(spread);
            return bestOfSpread(spread_);
        }();
        std::vector<std::vector<Candidate>> refined(seeds.size());
        std::vector<long> refinedFlights(seeds.size(), 0);
        forEachIndex(seeds.size(), threads_, control_, [&](std::size_t i, unsigned worker) {
            refined[i] = refine(seeds[i], worker, refinedFlights[i]);
            control_.refinementDone();
        });
        result.flights = spreadFlights_;
        for (long n : refinedFlights)
            result.flights += n;
        for (long n : fineFlights_)
            result.fineFlights += n;
        if (!control_.cancelled() && !anySuccess(refined)) flyCutMissesWhole();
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
    bool allowed(const LaunchBars& bars) const {
        return !input_.limits || withinLimits(bars, *input_.limits);
    }

    // Flies the launches of `bars` side by side and judges each: the search's
    // one way of flying candidates. Each is flown at the settings' step and,
    // when it succeeded there (or passed the target closely), at the fine step
    // too. With `reach` FirstTouch, where the goal forbids bounces, a kick that
    // touches the ground is flown no farther (Candidate::cut). Records
    // nothing: a launch flown ahead of need counts only once record() takes it.
    std::vector<Candidate> judged(std::span<const LaunchBars> bars,
                                  Reach reach = Reach::Whole) const {
        std::vector<Candidate> out(bars.size());
        if (bars.empty()) return out;
        std::vector<sim::BatchLaunch> launches(bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i)
            launches[i] = sim::batchLaunch(withLaunchBars(input_.start, bars[i]));
        std::vector<FlightSummary> flights;
        flySummaries(input_.start, launches, false, flights,
                     mayCut() ? reach : Reach::Whole);
        std::vector<Judgement> coarse(bars.size());
        std::vector<std::size_t> again; // those flown at the fine step too
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const Judgement& j = coarse[i] = judge(input_.start, input_.goal, flights[i]);
            Candidate& c = out[i];
            c.bars = bars[i];
            c.success = j.success;
            c.forbiddenBounce = !input_.goal.mayBounce && j.bounces > 0;
            c.miss = j.miss;
            if (flights[i].cut) {
                c.cut = true;
                c.miss = std::numeric_limits<double>::infinity();
            }
            if (j.success || nearAim(j)) again.push_back(i);
        }
        std::vector<sim::BatchLaunch> fineLaunches(again.size());
        for (std::size_t n = 0; n < again.size(); ++n)
            fineLaunches[n] = launches[again[n]];
        std::vector<FlightSummary> fineFlights;
        flySummaries(input_.start, fineLaunches, true, fineFlights);
        for (std::size_t n = 0; n < again.size(); ++n) {
            // A success must hold at the fine step too. Both flights count:
            // the larger miss, so that the pattern searches steer towards
            // launches that succeed at both steps.
            const std::size_t i = again[n];
            const Judgement fine = judge(input_.start, input_.goal, fineFlights[n]);
            Candidate& c = out[i];
            c.success = coarse[i].success && fine.success;
            c.forbiddenBounce = c.forbiddenBounce || (!input_.goal.mayBounce && fine.bounces > 0);
            c.miss = std::max(coarse[i].miss, fine.miss);
            c.fineFlown = true;
            flights[i] = fineFlights[n];
        }
        for (std::size_t i = 0; i < bars.size(); ++i) {
            Candidate& c = out[i];
            c.flightTime = flights[i].time;
            c.highest = highestPoint(input_.start, flights[i]);
            c.changed = changedBars(c.bars, startBars_);
            c.change = changeOf(c.bars, startBars_, input_.ranges);
        }
        return out;
    }

    // Whether a kick that touches the ground may be flown only up to the
    // touch: it fails then, whatever follows.
    bool mayCut() const { return input_.goal.kind == Goal::Kind::Mouth && !input_.goal.mayBounce; }

    // The cut candidates among `candidates` flown whole, in place.
    void flyWhole(std::vector<Candidate>& candidates) const {
        std::vector<LaunchBars> cut;
        for (const Candidate& c : candidates)
            if (c.cut) cut.push_back(c.bars);
        const std::vector<Candidate> whole = judged(cut);
        std::size_t n = 0;
        for (Candidate& c : candidates)
            if (c.cut) c = whole[n++];
    }

    // Takes a flown candidate into the count of fine flights and the worker's
    // nearest miss (a cut one's miss is not known yet: it waits, see choose).
    void record(const Candidate& c, unsigned worker) {
        if (c.fineFlown) fineFlights_[worker] += 1;
        if (c.cut) {
            cutMisses_[worker].push_back(c.bars);
            return;
        }
        std::optional<Candidate>& nearest = nearestMiss_[worker];
        if (!c.success && (!nearest || rankedFirst_(c, *nearest))) nearest = c;
    }

    // Whether a miss at the settings' step may yet succeed at the fine step.
    // The target counts a hit only within a box unit of a step's end, so a
    // throw that passes it closely at one step may hit it at another: such a
    // throw is flown at the fine step too. On the pitch only successes are.
    bool nearAim(const Judgement& j) const {
        return input_.goal.kind == Goal::Kind::Target &&
               j.miss <= 1 / sim::unitspermetre(input_.start) + targetMargin;
    }

    int positions(int bar) const {
        const BarRange r = ranges_[std::size_t(bar)];
        return r.max - r.min + 1;
    }

    long lattice() const {
        long n = 1;
        for (int bar : freeBars_)
            n = std::min(n * positions(bar), std::numeric_limits<long>::max() / 1000);
        return n;
    }

    bool isExhaustive() const { return lattice() <= spreadSize[freeBars_.size()]; }

    std::vector<LaunchBars> spreadPoints() const {
        const int k = int(freeBars_.size());
        const long size = spreadSize[std::size_t(k)];
        std::vector<LaunchBars> points;
        if (isExhaustive()) {
            // Every position of the free bars, in mixed radix.
            for (long n = 0; n < lattice(); ++n) {
                LaunchBars bars = startBars_;
                long rest = n;
                for (int bar : freeBars_) {
                    bars[std::size_t(bar)] =
                        ranges_[std::size_t(bar)].min + int(rest % positions(bar));
                    rest /= positions(bar);
                }
                if (allowed(bars)) points.push_back(bars);
            }
            return points;
        }
        if (allowed(startBars_)) points.push_back(startBars_);
        for (long n = 1; long(points.size()) < size && n < size * spreadTriesPerPoint; ++n) {
            LaunchBars bars = startBars_;
            for (int j = 0; j < k; ++j) {
                const int bar = freeBars_[std::size_t(j)];
                const BarRange r = ranges_[std::size_t(bar)];
                const double u = radicalInverse(unsigned(n), haltonBases[std::size_t(j)]);
                bars[std::size_t(bar)] = std::min(r.max, r.min + int(u * positions(bar)));
            }
            if (allowed(bars)) points.push_back(bars);
        }
        return points;
    }

    static double radicalInverse(unsigned n, unsigned base) {
        double result = 0, scale = 1.0 / base;
        for (; n > 0; n /= base, scale /= base)
            result += (n % base) * scale;
        return result;
    }

    void flySpread(const std::vector<LaunchBars>& spread) {
        spread_.assign(spread.size(), Candidate{});
        std::atomic<long> flown{0};
        const std::size_t shares = (spread.size() + spreadBatch - 1) / spreadBatch;
        forEachIndex(shares, threads_, control_, [&](std::size_t share, unsigned worker) {
            const std::size_t first = share * spreadBatch;
            const std::size_t count = std::min(spreadBatch, spread.size() - first);
            const std::vector<Candidate> flownShare =
                judged(std::span(spread).subspan(first, count), Reach::FirstTouch);
            for (std::size_t i = 0; i < count; ++i) {
                spread_[first + i] = flownShare[i];
                record(flownShare[i], worker);
            }
            flown.fetch_add(long(count), std::memory_order_relaxed);
            control_.spreadFlown(long(count));
        });
        spreadFlights_ = flown.load();
    }

    // The best of the spread, with distinct positions; none when the spread
    // already held every position (there is nothing left to refine).
    // The spread's kicks that touched the ground were flown only up to the
    // touch. They come after every kick that did not touch it, whatever their
    // misses, so they are flown whole only when fewer than seedCount distinct
    // kicks did not touch it: then some of them are seeds, ranked by their misses.
    std::vector<Candidate> bestOfSpread(std::vector<Candidate>& spread) const {
        if (control_.cancelled() || isExhaustive()) return {};
        std::vector<LaunchBars> clean;
        for (const Candidate& c : spread)
            if (!c.forbiddenBounce) clean.push_back(c.bars);
        std::sort(clean.begin(), clean.end());
        if (std::unique(clean.begin(), clean.end()) - clean.begin() < seedCount) flyWhole(spread);
        std::vector<std::size_t> order(spread.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return nearer(spread[a], spread[b], input_.ranking);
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

    // One pattern search; returns every success it met.
    std::vector<Candidate> refine(const Candidate& seed, unsigned worker, long& flights) {
        const int k = int(freeBars_.size());
        const double perBar = std::pow(double(spreadSize[std::size_t(k)]), 1.0 / k);
        std::array<int, barCount> step{};
        for (int bar : freeBars_)
            step[std::size_t(bar)] = std::max(1, int(positions(bar) / (2 * perBar)));

        std::vector<Candidate> met;
        // Takes a launch flown for this search: it counts, and a success is met.
        const auto take = [&](const Candidate& c) {
            ++flights;
            record(c, worker);
            if (c.success) met.push_back(c);
        };
        const auto moved = [&](const LaunchBars& from, int bar, int by, LaunchBars& to) {
            const BarRange r = ranges_[std::size_t(bar)];
            to = from;
            to[std::size_t(bar)] = std::clamp(from[std::size_t(bar)] + by, r.min, r.max);
            return to[std::size_t(bar)] != from[std::size_t(bar)] && allowed(to);
        };

        // From a seed that did not touch the ground, the search never moves to
        // a kick that does (nearer), so those are flown only up to the touch.
        const Reach reach = seed.forbiddenBounce ? Reach::Whole : Reach::FirstTouch;
        // A pattern search comes back to launches it has judged (the step
        // back to where it came from, mostly): a launch's judgement is the
        // same every time, so each is flown once. It still counts each time.
        std::map<LaunchBars, Candidate> known{{seed.bars, seed}};
        std::vector<LaunchBars> unknown;
        const auto judgedOnce = [&](const std::vector<LaunchBars>& launches) {
            unknown.clear();
            for (const LaunchBars& bars : launches)
                if (!known.contains(bars) &&
                    std::find(unknown.begin(), unknown.end(), bars) == unknown.end())
                    unknown.push_back(bars);
            const std::vector<Candidate> flown = judged(unknown, reach);
            for (std::size_t i = 0; i < unknown.size(); ++i)
                known.emplace(unknown[i], flown[i]);
            std::vector<Candidate> all;
            all.reserve(launches.size());
            for (const LaunchBars& bars : launches)
                all.push_back(known.at(bars));
            return all;
        };

        Candidate here = seed;
        std::vector<LaunchBars> tries;
        std::vector<std::pair<int, int>> moves; // each try's bar and step
        for (;;) {
            if (control_.cancelled() || flights >= refinementFlightLimit) break;
            // One step up and one down on every free bar, flown together, as
            // many as the search's flights have left.
            tries.clear();
            moves.clear();
            for (int bar : freeBars_) {
                for (int sign : {1, -1}) {
                    LaunchBars bars;
                    const int by = sign * step[std::size_t(bar)];
                    if (by == 0 || !moved(here.bars, bar, by, bars)) continue;
                    if (flights + long(tries.size()) >= refinementFlightLimit) break;
                    tries.push_back(bars);
                    moves.emplace_back(bar, by);
                }
            }
            Candidate next = here;
            int nextBar = -1, nextBy = 0;
            const std::vector<Candidate> tried = judgedOnce(tries);
            for (std::size_t i = 0; i < tried.size(); ++i) {
                take(tried[i]);
                if (nearer(tried[i], next, input_.ranking)) {
                    next = tried[i];
                    std::tie(nextBar, nextBy) = moves[i];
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
            // Keep going the way that helped while it helps: the next few
            // steps that way are flown together, and those beyond the first
            // that does not help are let go uncounted.
            here = next;
            for (bool going = true; going && !control_.cancelled();) {
                tries.clear();
                LaunchBars from = here.bars, to;
                while (tries.size() < stepsAhead &&
                       flights + long(tries.size()) < refinementFlightLimit &&
                       moved(from, nextBar, nextBy, to)) {
                    tries.push_back(to);
                    from = to;
                }
                if (tries.empty()) break;
                for (const Candidate& c : judgedOnce(tries)) {
                    take(c);
                    if (!nearer(c, here, input_.ranking)) {
                        going = false;
                        break;
                    }
                    here = c;
                }
            }
        }
        return met;
    }

    bool anySuccess(const std::vector<std::vector<Candidate>>& refined) const {
        const auto succeeded = [](const Candidate& c) { return c.success; };
        return std::any_of(spread_.begin(), spread_.end(), succeeded) ||
               std::any_of(refined.begin(), refined.end(), [&](const std::vector<Candidate>& l) {
                   return std::any_of(l.begin(), l.end(), succeeded);
               });
    }

    // With no success, the answer is the nearest miss of everything flown,
    // the kicks cut at their touch of the ground too: those are flown whole now.
    void flyCutMissesWhole() {
        std::vector<LaunchBars> cut;
        for (std::vector<LaunchBars>& list : cutMisses_) {
            cut.insert(cut.end(), list.begin(), list.end());
            list.clear();
        }
        std::sort(cut.begin(), cut.end());
        cut.erase(std::unique(cut.begin(), cut.end()), cut.end());
        const std::size_t shares = (cut.size() + spreadBatch - 1) / spreadBatch;
        forEachIndex(shares, threads_, control_, [&](std::size_t share, unsigned worker) {
            const std::size_t first = share * spreadBatch;
            const std::size_t count = std::min(spreadBatch, cut.size() - first);
            for (const Candidate& c : judged(std::span(cut).subspan(first, count))) {
                std::optional<Candidate>& nearest = nearestMiss_[worker];
                if (!nearest || rankedFirst_(c, *nearest)) nearest = c;
            }
        });
    }

    // The answers from the spread and the pattern searches.
    std::vector<Candidate> choose(const std::vector<std::vector<Candidate>>& refined) const {
        std::vector<Candidate> all;
        for (const Candidate& c : spread_)
            if (c.success) all.push_back(c);
        for (const std::vector<Candidate>& list : refined)
            all.insert(all.end(), list.begin(), list.end());
        // The nearest miss of everything flown, for when nothing succeeds:
        // each worker's nearest, and the nearest of those by the same order,
        // whichever worker flew what.
        for (const std::optional<Candidate>& nearest : nearestMiss_)
            if (nearest) all.push_back(*nearest);
        // The same launch met twice is judged the same: keep one.
        std::sort(all.begin(), all.end(), rankedFirst_);
        all.erase(
            std::unique(all.begin(), all.end(),
                        [](const Candidate& a, const Candidate& b) { return a.bars == b.bars; }),
            all.end());
        return pickVariedBy(std::move(all), rankedFirst_);
    }

    const SearchInput& input_;
    SearchControl& control_;
    const unsigned threads_;
    const LaunchBars startBars_;
    const BarRanges ranges_; // the free bars' ranges, narrowed by the limits
    std::vector<int> freeBars_;
    const RankedFirst rankedFirst_{input_.ranking};
    std::vector<Candidate> spread_;
    std::vector<std::optional<Candidate>> nearestMiss_; // per worker
    std::vector<std::vector<LaunchBars>> cutMisses_;    // per worker, see record
    std::vector<long> fineFlights_;                     // per worker
    long spreadFlights_ = 0;
};

} // namespace

bool withinLimits(const LaunchBars& bars, const Limits& limits) {
    // Whole positions: the squares are exact, so a launch on the limit is inside.
    return squaredNorm(bars, 0, velocityZero) <= limits.speed * limits.speed &&
           squaredNorm(bars, 3, spinZero) <= limits.spin * limits.spin;
}

bool nearCopy(const LaunchBars& a, const LaunchBars& b) {
    const double speeds =
        std::sqrt(squaredNorm(a, 0, velocityZero)) - std::sqrt(squaredNorm(b, 0, velocityZero));
    const double spins =
        std::sqrt(squaredNorm(a, 3, spinZero)) - std::sqrt(squaredNorm(b, 3, spinZero));
    return std::abs(speeds) < variedSpeed && std::abs(spins) < variedSpin;
}

InputError checkInput(const SearchInput& input) {
    if (!anyFree(input.free)) return InputError::NoFreeBar;
    const bool pitch = sim::pitchMode(input.start);
    if (input.goal.kind == Goal::Kind::Mouth) {
        if (!pitch) return InputError::MouthInSpace;
        if (!insideMouth(input.start, input.goal.point)) return InputError::OutsideMouth;
        if (!(input.goal.tolerance > 0)) return InputError::BadTolerance;
    } else {
        if (pitch) return InputError::TargetOnPitch;
        if (!input.start.celpont) return InputError::NoTarget;
    }
    if (input.limits) {
        // Every launch moves the ball at 1 m/s at least (the bars move in
        // whole m/s); and the bars that stay, with the free ones as near 0 as
        // their ranges let them, must keep inside.
        const Limits& l = *input.limits;
        if (!(l.speed >= 1) || !(l.spin >= 0)) return InputError::NoLaunchWithinLimits;
        const LaunchBars start = launchBars(input.start);
        LaunchBars nearest{};
        for (std::size_t i = 0; i < barCount; ++i) {
            const int zero = i < 3 ? velocityZero : spinZero;
            nearest[i] = zero + nearestToZero(input.free[i], start[i], input.ranges[i], zero);
        }
        if (!withinLimits(nearest, l)) return InputError::NoLaunchWithinLimits;
    }
    return InputError::None;
}

SearchResult findLaunch(const SearchInput& input, SearchControl& control, unsigned threads) {
    return Search(input, control, threads).run();
}

bool rankedBefore(const Solution& a, const Solution& b, Ranking ranking) {
    // A success held at both steps; a miss ranks by the larger of its two misses.
    const auto key = [ranking](const Solution& s) {
        return rankKey(ranking, s.success, std::max(s.miss, s.fine.miss), s.changed, s.change,
                       s.fine.flightTime, s.fine.highest, s.bars);
    };
    return key(a) < key(b);
}

std::vector<Solution> pickVaried(std::vector<Solution> solutions, Ranking ranking) {
    return pickVariedBy(std::move(solutions), [ranking](const Solution& a, const Solution& b) {
        return rankedBefore(a, b, ranking);
    });
}

Solution solutionFor(const SearchInput& input, const LaunchBars& bars) {
    const sim::Parameters p = withLaunchBars(input.start, bars);
    const auto slot = std::make_unique<sim::Slot>();
    const sim::FlightOutcome outcome = sim::flyWholeFlight(p, *slot);
    const FlightSummary flight = summarise(p, *slot, outcome);
    const Judgement j = judge(p, input.goal, flight);
    const FlightSummary fineFlight = flyFine(p);
    const Judgement fine = judge(p, input.goal, fineFlight);
    const LaunchBars start = launchBars(input.start);
    Solution s;
    s.bars = bars;
    s.success = j.success && fine.success;
    s.miss = j.miss;
    s.why = j.why;
    s.velocity = sim::launchVelocity(p);
    s.spin = sim::launchSpin(p);
    s.speed = sim::norm(s.velocity);
    s.flightTime = flight.time;
    s.end = outcome.end;
    s.pointLimit = outcome.pointLimit;
    s.endPoint = flight.endPoint;
    s.highest = highestPoint(p, flight);
    s.bounces = j.bounces;
    s.changed = changedBars(bars, start);
    s.change = changeOf(bars, start, input.ranges);
    s.fine = {fine.success,
              fine.miss,
              fine.why,
              fineFlight.time,
              highestPoint(p, fineFlight),
              fine.bounces,
              fineFlight.end,
              fineFlight.pointLimit};
    return s;
}

} // namespace aim
