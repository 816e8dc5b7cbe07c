#include "aim/search.h"

#include "aim/fineflight.h"

#include "settings.h"
#include "sim/flight.h"
#include "sim/trackstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <tuple>

namespace {

using aim::Corner;
using aim::FreeBars;
using aim::SearchInput;

constexpr FreeBars allBars = {true, true, true, true, true, true};

SearchInput cornerSearch(const sim::Parameters& p, Corner corner, FreeBars free) {
    return {p, aim::mouthGoal(aim::cornerPoint(p, corner)), free, aim::defaultRanges(p)};
}

aim::SearchResult search(const SearchInput& input, unsigned threads = 0) {
    aim::SearchControl control;
    return aim::findLaunch(input, control, threads);
}

// Flies the solution's launch again, apart from the search, and says where it ended.
struct Flown {
    sim::FlightOutcome outcome;
    sim::Vec3 end;
};
Flown fly(const sim::Parameters& start, const aim::LaunchBars& bars) {
    const auto slot = std::make_unique<sim::Slot>();
    const sim::FlightOutcome outcome = sim::flyWholeFlight(aim::withLaunchBars(start, bars), *slot);
    const int n = outcome.points;
    return {outcome, {slot->trackx[n], slot->tracky[n], slot->trackz[n]}};
}

void expectWithinRanges(const aim::SearchInput& input, const aim::Solution& s) {
    const aim::LaunchBars start = aim::launchBars(input.start);
    for (std::size_t i = 0; i < aim::barCount; ++i) {
        EXPECT_GE(s.bars[i], input.ranges[i].min);
        EXPECT_LE(s.bars[i], input.ranges[i].max);
        if (!input.free[i]) {
            EXPECT_EQ(s.bars[i], start[i]) << "a bar that is not free moved";
        }
    }
}

// How the launch of `bars` from `start` flies, apart from the search: at the
// settings' step, or at 1 ms (aim::flyFine, which is that flight, fineflight_test).
struct Kick {
    double speed = 0, spin = 0; // m/s, 1/s
    Flown flown;
    bool touchedGround = false; // any point after the launch on the ground z = 200
    double time = 0;            // s at the last point
    double apex = 0;            // m above the ground (at 4 box units a metre)
};
Kick kick(const sim::Parameters& start, const aim::LaunchBars& bars, bool fine = false) {
    Kick k;
    k.speed = std::hypot(bars[0] - 50, bars[1] - 50, bars[2] - 50);
    k.spin = std::hypot(bars[3] - 100, bars[4] - 100, bars[5] - 100);
    const sim::Parameters p = aim::withLaunchBars(start, bars);
    if (fine) {
        const aim::FlightSummary f = aim::flyFine(p);
        k.flown = {{0, f.end, f.pointLimit}, f.endPoint};
        k.time = f.time;
        k.touchedGround = f.bounces > 0;
        k.apex = (f.top - 200) / 4;
        return k;
    }
    const auto slot = std::make_unique<sim::Slot>();
    k.flown.outcome = sim::flyWholeFlight(p, *slot);
    const int n = k.flown.outcome.points;
    k.flown.end = {slot->trackx[n], slot->tracky[n], slot->trackz[n]};
    k.time = slot->time[n];
    for (int i = 2; i <= n; ++i) {
        k.touchedGround = k.touchedGround || slot->trackz[i] <= 200;
        k.apex = std::max(k.apex, (slot->trackz[i] - 200) / 4);
    }
    return k;
}

// Whether a kick scores within `tolerance` of `aimPoint` (box units, 4 a metre), straight in.
bool scores(const Kick& k, sim::Vec3 aimPoint, double tolerance = 0.3) {
    return k.flown.outcome.end == sim::FlightEnd::GoalLine &&
           sim::norm(k.flown.end - aimPoint) / 4 <= tolerance && !k.touchedGround &&
           std::abs(k.flown.end.x - 200) < 15 && k.flown.end.z - 200 < 12;
}

// Free kicks that a player can make: with velocity and spin free, the first
// answer for each corner keeps within 35 m/s and 100 1/s and goes straight in,
// within 0.3 m of the corner; every answer succeeds and no two are near-copies.
TEST(AimSearch, TheFreeKicksGoStraightIntoEveryCornerWithinHumanLimits) {
    const struct {
        const char* name;
        sim::Parameters p;
    } examples[] = {{"Foci 1", aim_test::foci1()}, {"Foci 2", aim_test::foci2()}};
    for (const auto& example : examples) {
        for (Corner corner :
             {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight}) {
            SCOPED_TRACE(testing::Message() << example.name << ", corner " << int(corner));
            const SearchInput input = cornerSearch(example.p, corner, allBars);
            const aim::SearchResult result = search(input);
            ASSERT_TRUE(result.found());
            ASSERT_LE(result.solutions.size(), std::size_t(aim::maxSolutions));
            const sim::Vec3 aimPoint =
                aim::mouthBoxPoint(example.p, aim::cornerPoint(example.p, corner));
            for (std::size_t i = 0; i < result.solutions.size(); ++i) {
                const aim::Solution& s = result.solutions[i];
                expectWithinRanges(input, s);
                const Kick k = kick(input.start, s.bars);
                EXPECT_TRUE(s.success);
                EXPECT_LE(k.speed, 35);
                EXPECT_LE(k.spin, 100);
                EXPECT_EQ(k.flown.outcome.end, sim::FlightEnd::GoalLine);
                EXPECT_FALSE(k.touchedGround);
                EXPECT_LE(sim::norm(k.flown.end - aimPoint) / 4, 0.3);
                EXPECT_EQ(s.bounces, 0);
                // And it holds at a 1 ms step.
                const Kick fine = kick(input.start, s.bars, true);
                EXPECT_TRUE(scores(fine, aimPoint))
                    << fine.time << " s, " << int(fine.flown.outcome.end) << " "
                    << sim::norm(fine.flown.end - aimPoint) / 4 << " " << fine.touchedGround;
                EXPECT_NEAR(s.speed, k.speed, 1e-12);
                for (std::size_t j = 0; j < i; ++j) {
                    const Kick o = kick(input.start, result.solutions[j].bars);
                    EXPECT_TRUE(std::abs(k.speed - o.speed) >= 2 || std::abs(k.spin - o.spin) >= 10)
                        << "answer " << i << " copies answer " << j;
                }
            }
        }
    }
}

// From the corner flag the search may or may not find a kick; whatever it
// offers is what the launch really does.
TEST(AimSearch, FromTheCornerFlagTheSearchReportsWhatTheKicksDo) {
    for (Corner corner : {Corner::TopLeft, Corner::BottomRight}) {
        const SearchInput input = cornerSearch(aim_test::foci3(), corner, allBars);
        const aim::SearchResult result = search(input);
        ASSERT_FALSE(result.solutions.empty());
        const sim::Vec3 aimPoint =
            aim::mouthBoxPoint(input.start, aim::cornerPoint(input.start, corner));
        for (const aim::Solution& s : result.solutions) {
            const Kick k = kick(input.start, s.bars);
            const Kick fine = kick(input.start, s.bars, true);
            EXPECT_LE(k.speed, 35);
            EXPECT_LE(k.spin, 100);
            EXPECT_NEAR(s.miss, sim::norm(k.flown.end - aimPoint) / 4, 1e-9);
            EXPECT_NEAR(s.fine.miss, sim::norm(fine.flown.end - aimPoint) / 4, 1e-9);
            EXPECT_EQ(s.end, k.flown.outcome.end);
            EXPECT_EQ(s.fine.end, fine.flown.outcome.end);
            EXPECT_EQ(s.success, scores(k, aimPoint) && scores(fine, aimPoint));
        }
    }
}

// Aimed at the very point where "Foci 1" crosses the goal line, the kick as it
// is (42.9 m/s) scores without moving a bar: the search without limits offers
// it first; with limits it says the launch is outside them and offers kicks
// that a player can make.
TEST(AimSearch, LimitsKeepAnImpossibleKickOutEvenWhenItScoresAsItIs) {
    const sim::Parameters start = aim_test::foci1();
    const Kick asItIs = kick(start, aim::launchBars(start));
    ASSERT_EQ(asItIs.flown.outcome.end, sim::FlightEnd::GoalLine);
    ASSERT_FALSE(asItIs.touchedGround);
    ASSERT_GT(asItIs.speed, 42);
    const aim::MouthPoint crossing{(asItIs.flown.end.x - 200) / 4, (asItIs.flown.end.z - 200) / 4};
    ASSERT_TRUE(aim::insideMouth(start, crossing));

    SearchInput input{start, aim::mouthGoal(crossing), allBars, aim::defaultRanges(start),
                      std::nullopt};
    const aim::SearchResult unlimited = search(input);
    ASSERT_TRUE(unlimited.found());
    EXPECT_EQ(unlimited.solutions.front().bars, aim::launchBars(start));
    EXPECT_EQ(unlimited.solutions.front().changed, 0);
    EXPECT_FALSE(unlimited.startOutsideLimits);

    input.limits = aim::humanLimits;
    const aim::SearchResult limited = search(input);
    EXPECT_TRUE(limited.startOutsideLimits);
    ASSERT_TRUE(limited.found());
    for (const aim::Solution& s : limited.solutions) {
        const Kick k = kick(start, s.bars);
        EXPECT_LE(k.speed, 35);
        EXPECT_LE(k.spin, 100);
        EXPECT_GT(s.changed, 0);
    }

    // Tighter limits are kept too.
    input.limits = aim::Limits{25, 40};
    const aim::SearchResult tight = search(input);
    ASSERT_FALSE(tight.solutions.empty());
    for (const aim::Solution& s : tight.solutions) {
        const Kick k = kick(start, s.bars);
        EXPECT_LE(k.speed, 25);
        EXPECT_LE(k.spin, 40);
    }
}

// A hand-made answer, the same at both steps: `changed` and `change` as the
// search would have worked them out from the bars.
aim::Solution made(bool success, double miss, int changed, double change, double time,
                   aim::LaunchBars bars = {50, 80, 60, 100, 100, 100}, double apex = 3) {
    aim::Solution s;
    s.success = success;
    s.miss = miss;
    s.why = success ? aim::MissReason::None : aim::MissReason::OffBy;
    s.changed = changed;
    s.change = change;
    s.flightTime = time;
    s.highest = apex;
    s.bars = bars;
    s.fine = {success, miss, s.why, time, apex, 0, sim::FlightEnd::GoalLine, false};
    return s;
}

TEST(AimRanking, SuccessesFirstByFewestChangesThenSmallestChangeThenShortestFlight) {
    struct Case {
        const char* what;
        aim::Solution better, worse;
    } cases[] = {
        {"a success beats a nearer miss", made(true, 0.29, 6, 3, 2), made(false, 0.01, 0, 0, 1)},
        {"fewer changed bars beat a smaller change", made(true, 0.2, 1, 0.5, 2),
         made(true, 0.0, 2, 0.02, 1)},
        {"a smaller change beats a shorter flight", made(true, 0.2, 2, 0.1, 3),
         made(true, 0.0, 2, 0.3, 1)},
        {"the shorter flight, whatever the miss", made(true, 0.25, 2, 0.1, 1.2),
         made(true, 0.01, 2, 0.1, 7.4)},
        {"misses: the nearest first, whatever the changes", made(false, 0.4, 6, 3, 9),
         made(false, 0.5, 0, 0, 1)},
        {"a miss of no number last", made(false, 90, 0, 0, 1),
         made(false, std::numeric_limits<double>::quiet_NaN(), 0, 0, 1)},
        {"equal in all else: by the bars", made(true, 0.1, 1, 0.1, 1, {50, 80, 60, 100, 100, 99}),
         made(true, 0.1, 1, 0.1, 1, {50, 80, 60, 100, 100, 101})},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(aim::rankedBefore(c.better, c.worse, aim::Ranking::Change)) << c.what;
        EXPECT_FALSE(aim::rankedBefore(c.worse, c.better, aim::Ranking::Change)) << c.what;
    }
}

TEST(AimRanking, TheQuickestShotFirstThenTheLowerApex) {
    const aim::LaunchBars bars = {50, 80, 60, 100, 100, 100};
    aim::Solution onlyCoarse = made(true, 0.2, 0, 0, 1.3);
    onlyCoarse.success = false; // held at the settings' step, 0.41 m off at 1 ms
    onlyCoarse.fine.success = false;
    onlyCoarse.fine.why = aim::MissReason::OffBy;
    onlyCoarse.fine.miss = 0.41;
    struct Case {
        const char* what;
        aim::Solution better, worse;
    } cases[] = {
        {"a success beats a nearer miss", made(true, 0.29, 6, 3, 2.2), made(false, 0.01, 0, 0, 1)},
        {"the quicker beats fewer changes", made(true, 0.2, 6, 3, 1.4), made(true, 0.0, 0, 0, 2.2)},
        {"as quick: the lower apex", made(true, 0.2, 6, 3, 1.5, bars, 3.8),
         made(true, 0.0, 0, 0, 1.5, bars, 9.5)},
        {"as quick and high: the fewer changes", made(true, 0.2, 1, 3, 1.5, bars, 3.8),
         made(true, 0.0, 2, 0, 1.5, bars, 3.8)},
        {"a success at the settings' step only is a miss by its 1 ms miss",
         made(false, 0.35, 0, 0, 1), onlyCoarse},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(aim::rankedBefore(c.better, c.worse, aim::Ranking::Quickest)) << c.what;
        EXPECT_FALSE(aim::rankedBefore(c.worse, c.better, aim::Ranking::Quickest)) << c.what;
    }
}

// A move counts by the share of its bar's range it takes: on the pitch Voz
// (vz0) spans 50 positions (0..50 m/s), Voy (vx0) 100, ωz (w0z) 200.
TEST(AimRanking, TheChangeIsMeasuredRelativeToEachBarsRange) {
    const sim::Parameters start = aim_test::foci1(); // vx0 38, vz0 60, w0z 115
    const SearchInput input = cornerSearch(start, Corner::TopLeft, allBars);
    struct Case {
        aim::LaunchBars bars;
        int changed;
        double change;
    } cases[] = {
        {{38, 90, 70, 100, 100, 115}, 1, 0.2},      // vz0 +10 of 50
        {{48, 90, 60, 100, 100, 115}, 1, 0.1},      // vx0 +10 of 100
        {{38, 90, 60, 100, 100, 125}, 1, 0.05},     // w0z +10 of 200
        {{28, 90, 60, 100, 100, 95}, 2, 0.1 + 0.1}, // vx0 -10, w0z -20
        {{38, 90, 60, 100, 100, 115}, 0, 0},
    };
    for (const Case& c : cases) {
        const aim::Solution s = aim::solutionFor(input, c.bars);
        EXPECT_EQ(s.changed, c.changed);
        EXPECT_NEAR(s.change, c.change, 1e-12);
    }
}

TEST(AimRanking, NearCopiesAreLeftOutAndAtMostFiveAnswersKept) {
    // In rank order: 30 m/s along the pitch with 50 1/s about the vertical,
    // and others that differ from it in speed and spin by what is shown.
    const aim::LaunchBars first = {50, 80, 50, 100, 100, 150};
    const auto varied = [&](int dv, int dw) {
        aim::LaunchBars b = first;
        b[1] += dv;
        b[5] += dw;
        return b;
    };
    std::vector<aim::Solution> all = {
        made(false, 0.01, 0, 0, 0.5, varied(0, 30)), // a miss is never an answer after a success
        made(true, 0.1, 2, 0.10, 1, first),
        made(true, 0.1, 2, 0.105, 1, {80, 50, 50, 100, 150, 100}), // the same speed and spin
        made(true, 0.1, 2, 0.11, 1, varied(1, 9)),   // 1 m/s and 9 1/s apart: a near-copy
        made(true, 0.1, 2, 0.12, 1, varied(2, 0)),   // 2 m/s apart
        made(true, 0.1, 2, 0.13, 1, varied(0, 10)),  // 10 1/s apart
        made(true, 0.1, 2, 0.14, 1, varied(3, 1)),   // 1 m/s and 1 1/s from the 2 m/s one
        made(true, 0.1, 2, 0.15, 1, varied(0, -10)), // 10 1/s the other way
        made(true, 0.1, 2, 0.16, 1, varied(0, 20)),
        made(true, 0.1, 2, 0.17, 1, varied(0, 40)), // a sixth: one too many
    };
    const std::vector<aim::Solution> picked = aim::pickVaried(all, aim::Ranking::Change);
    const std::vector<aim::LaunchBars> expected = {first, varied(2, 0), varied(0, 10),
                                                   varied(0, -10), varied(0, 20)};
    ASSERT_EQ(picked.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(picked[i].bars, expected[i]) << i;

    // When nothing succeeds, the nearest miss alone.
    const std::vector<aim::Solution> misses = aim::pickVaried(
        {made(false, 0.6, 0, 0, 1, varied(0, 40)), made(false, 0.5, 3, 1, 1, varied(5, 0))},
        aim::Ranking::Change);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses.front().bars, varied(5, 0));
}

// The kick that was once aimed in the wrong metres: "Foci 1" on a pitch of 200 m (2 box units a
// metre), aimed 1.5 m up the goal's centre with the velocity free. The miss
// the search claims is the distance from where the flight itself ends, in
// that scale's metres.
TEST(AimSearch, TheAimAndTheMissAreInTheMetresOfTheScaleInForce) {
    for (const int scale : {100, 200}) {
        SCOPED_TRACE(scale);
        sim::Parameters start = aim_test::foci1();
        start.leptek = scale;
        const double upm = 400.0 / scale;
        // 60 m from the goal at 200 m, over a wall 4 m high: beyond a player's kick.
        const SearchInput input{start, aim::mouthGoal({0, 1.5}), aim::velocityBars,
                                aim::defaultRanges(start), std::nullopt};
        const aim::SearchResult result = search(input);
        ASSERT_FALSE(result.solutions.empty());
        for (const aim::Solution& s : result.solutions) {
            const Kick k = kick(start, s.bars);
            const double sideways = (k.flown.end.x - 200) / upm, up = (k.flown.end.z - 200) / upm;
            EXPECT_NEAR(s.miss, std::hypot(sideways, up - 1.5, (k.flown.end.y - 400) / upm), 1e-9);
            if (s.success) {
                EXPECT_EQ(k.flown.outcome.end, sim::FlightEnd::GoalLine);
                EXPECT_LE(std::hypot(sideways, up - 1.5), 0.3);
            }
        }
        EXPECT_TRUE(result.found());
    }
}

// For each of "Foci 1"'s top corners, within the human limits, the quickest
// shot is a driven kick: it reaches the goal line in at most 1.6 s, and
// scores there at a 1 ms step too.
TEST(AimSearch, TheQuickestShotIntoATopCornerIsADrivenKick) {
    const sim::Parameters start = aim_test::foci1();
    for (Corner corner : {Corner::TopLeft, Corner::TopRight}) {
        SCOPED_TRACE(int(corner));
        SearchInput input = cornerSearch(start, corner, allBars);
        input.ranking = aim::Ranking::Quickest;
        const aim::SearchResult result = search(input);
        ASSERT_TRUE(result.found());
        const aim::Solution& first = result.solutions.front();
        const Kick fine = kick(start, first.bars, true);
        const sim::Vec3 aimPoint = aim::mouthBoxPoint(start, aim::cornerPoint(start, corner));
        EXPECT_TRUE(scores(fine, aimPoint));
        EXPECT_LE(fine.time, 1.6);
        EXPECT_LE(kick(start, first.bars).time, 1.6);
        EXPECT_LE(fine.speed, 35);
        EXPECT_LE(fine.spin, 100);
        // The answers after it are no quicker.
        for (const aim::Solution& s : result.solutions)
            EXPECT_GE(s.fine.flightTime, first.fine.flightTime);
    }
}

// "Térben1" curls hard (Magnus factor 10): at its 25 ms step no throw within
// the human limits hits the target at 1 ms as well, so none is offered as a
// hit; at a 10 ms step, with the velocity free and no limits, throws hit at
// both steps.
TEST(AimSearch, TheThrowFromTerben1HitsTheTargetAtBothStepsOrIsNoHit) {
    for (const int step : {25, 10}) {
        SCOPED_TRACE(step);
        sim::Parameters start = aim_test::terben1WithTarget();
        start.idolepes = step;
        SearchInput input{start, aim::targetGoal(), aim::velocityBars, aim::defaultRanges(start)};
        if (step == 10) input.limits.reset();
        const aim::SearchResult result = search(input);
        ASSERT_FALSE(result.solutions.empty());
        EXPECT_EQ(result.found(), step == 10);
        for (const aim::Solution& s : result.solutions) {
            expectWithinRanges(input, s);
            const Flown flown = fly(start, s.bars);
            const aim::FlightSummary fine = aim::flyFine(aim::withLaunchBars(start, s.bars));
            EXPECT_EQ(s.success, flown.outcome.end == sim::FlightEnd::Target && // "Talált!"
                                     fine.end == sim::FlightEnd::Target);
            if (s.success) {
                EXPECT_LT(sim::norm(flown.end - sim::Vec3{200, 200, 200}), 1);
            }
        }
    }
}

TEST(AimSearch, AnAimOutOfReachEndsWithTheNearestMiss) {
    // 5 m/s along the pitch, rolling: no spin takes it 30 m to the goal line.
    sim::Parameters slow = aim_test::foci1();
    slow.vx0 = 50;
    slow.vy0 = 55;
    slow.vz0 = 50;
    const SearchInput input = cornerSearch(slow, Corner::TopLeft, aim::spinBars);
    const aim::SearchResult result = search(input);
    EXPECT_FALSE(result.cancelled);
    EXPECT_FALSE(result.found());
    ASSERT_EQ(result.solutions.size(), 1u);
    const aim::Solution& miss = result.solutions.front();
    EXPECT_FALSE(miss.success);
    EXPECT_NE(miss.end, sim::FlightEnd::GoalLine);
    EXPECT_GT(miss.miss, 0.3);
    expectWithinRanges(input, miss);
    EXPECT_GT(result.flights, 1000);
}

// With one free bar the search flies every position, so it must return the
// best of all of them, by the ranking's own rules, computed here apart: a
// success scores at the settings' step and at 1 ms; when none does, the
// nearest miss of all of them by the larger of its two misses, kicks that
// touched the ground included.
TEST(AimSearch, WithOneFreeBarTheBestPositionOfAllIsFound) {
    // A kick along the middle, without wall or spin, rising at 5 m/s: slow
    // ones bounce and roll over the goal line at its centre, faster ones
    // fly clean and cross it higher up; aimed at the line's foot, the
    // nearest miss is one that bounced.
    sim::Parameters along = aim_test::foci1();
    along.sorfal = false;
    along.x0 = 200;
    along.vx0 = 50;
    along.vz0 = 55;
    along.w0x = along.w0y = along.w0z = 100;
    struct Case {
        sim::Parameters start;
        std::size_t bar;
        aim::MouthPoint aimPoint;
        double tolerance;
        bool found;
    } cases[] = {{aim_test::foci1(), 5, {-3.0, 2.3}, 0.3, true},
                 {aim_test::foci1(), 5, {-2.5, 2.35}, 0.3, true},
                 {aim_test::foci1(), 5, {-2.0, 1.5}, 0.3, false},
                 {along, 1, {0, 0}, 0.3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const sim::Parameters& start = c.start;
        aim::FreeBars free{};
        free[c.bar] = true;
        const SearchInput input{start, aim::mouthGoal(c.aimPoint, c.tolerance), free,
                                aim::defaultRanges(start), std::nullopt};
        const aim::BarRange range = input.ranges[c.bar];
        const int own = aim::launchBars(start)[c.bar];
        const sim::Vec3 target = aim::mouthBoxPoint(start, c.aimPoint);
        // Successes: the start's own position first (no bar changed), then the
        // nearest to it, then the shorter flight (at 1 ms), then the lower
        // position. Misses: the nearest, then the lower position.
        std::tuple<bool, int, int, double, double, int> best{};
        bool first = true, bouncedNearest = false;
        for (int position = range.min; position <= range.max; ++position) {
            aim::LaunchBars bars = aim::launchBars(start);
            bars[c.bar] = position;
            const Kick coarse = kick(start, bars);
            // The search flies at 1 ms what succeeds at the settings' step.
            const Kick fine =
                scores(coarse, target, c.tolerance) ? kick(start, bars, true) : coarse;
            const bool success =
                scores(coarse, target, c.tolerance) && scores(fine, target, c.tolerance);
            const double miss =
                std::max(sim::norm(coarse.flown.end - target), sim::norm(fine.flown.end - target)) /
                4;
            const auto key =
                success ? std::make_tuple(false, position == own ? 0 : 1, std::abs(position - own),
                                          fine.time, 0.0, position)
                        : std::make_tuple(true, 0, 0, 0.0, miss, position);
            if (first || key < best) {
                best = key;
                bouncedNearest = coarse.touchedGround;
            }
            first = false;
        }
        if (&c == &cases[3]) {
            ASSERT_TRUE(bouncedNearest) << "the case no longer shows what it is for";
        }
        const aim::SearchResult result = search(input);
        ASSERT_FALSE(result.solutions.empty());
        EXPECT_EQ(result.found(), c.found);
        EXPECT_EQ(result.found(), !std::get<0>(best));
        EXPECT_EQ(result.solutions.front().bars[c.bar], std::get<5>(best));
        EXPECT_EQ(result.flights, range.max - range.min + 1);
    }
}

TEST(AimSearch, TheResultIsTheSameOnOneThreadAsOnMany) {
    const SearchInput inputs[] = {
        cornerSearch(aim_test::foci1(), Corner::TopLeft, aim::velocityBars),
        cornerSearch(aim_test::foci1(), Corner::BottomRight,
                     {false, true, false, true, false, true}),
        // Many successes to rank and thin out.
        cornerSearch(aim_test::foci2(), Corner::TopLeft, allBars),
    };
    for (const SearchInput& input : inputs) {
        const aim::SearchResult one = search(input, 1);
        ASSERT_FALSE(one.solutions.empty());
        for (unsigned threads : {2u, 3u, 8u}) {
            const aim::SearchResult many = search(input, threads);
            EXPECT_EQ(many.flights, one.flights) << threads;
            ASSERT_EQ(many.solutions.size(), one.solutions.size()) << threads;
            for (std::size_t i = 0; i < one.solutions.size(); ++i) {
                EXPECT_EQ(many.solutions[i].bars, one.solutions[i].bars) << threads;
                EXPECT_EQ(many.solutions[i].miss, one.solutions[i].miss) << threads;
            }
        }
    }
}

TEST(AimSearch, ACancelledSearchStopsAndOffersNothing) {
    // At a 1 ms step, so that the search lasts long enough to be caught
    // running on a busy machine (at the settings' 25 ms it takes some 15 ms).
    sim::Parameters fine = aim_test::foci1();
    fine.idolepes = 1;
    const SearchInput input = cornerSearch(fine, Corner::TopLeft, allBars);

    aim::SearchControl before;
    before.cancel();
    aim::SearchResult result = aim::findLaunch(input, before, 2);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.solutions.empty());
    EXPECT_EQ(result.flights, 0);

    // Cancelled while it runs, from another thread, as the window does.
    aim::SearchControl control;
    std::thread searching([&] { result = aim::findLaunch(input, control, 2); });
    while (control.progress() < 0.05)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    control.cancel();
    searching.join();
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.solutions.empty());
    const aim::SearchResult whole = search(input, 2);
    EXPECT_LT(result.flights, whole.flights / 2);
}

TEST(AimSearch, ProgressOnlyGrowsAndEndsAtOne) {
    const SearchInput input = cornerSearch(aim_test::foci1(), Corner::TopRight, aim::velocityBars);
    aim::SearchControl control;
    EXPECT_EQ(control.progress(), 0);
    std::atomic<bool> done{false};
    std::thread searching([&] {
        aim::findLaunch(input, control, 2);
        done = true;
    });
    double last = 0;
    int between = 0;
    while (!done) {
        const double now = control.progress();
        EXPECT_GE(now, last);
        between += now > 0 && now < 1 ? 1 : 0;
        last = now;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    searching.join();
    EXPECT_GT(between, 0);
    EXPECT_EQ(control.progress(), 1);
}

TEST(AimSearch, InputThatCannotBeSearchedIsRefused) {
    using aim::InputError;
    const sim::Parameters pitch = aim_test::foci1();
    const sim::Parameters space = aim_test::terben1WithTarget();
    sim::Parameters noTarget = space;
    noTarget.celpont = false;
    const aim::Goal corner = aim::mouthGoal(aim::cornerPoint(pitch, Corner::TopLeft));
    struct Case {
        sim::Parameters p;
        aim::Goal goal;
        FreeBars free;
        InputError error;
    } cases[] = {
        {pitch, corner, allBars, InputError::None},
        {pitch, corner, {}, InputError::NoFreeBar},
        {pitch, aim::mouthGoal({3.76, 1}), allBars, InputError::OutsideMouth},
        {pitch, aim::mouthGoal({-3.76, 1}), allBars, InputError::OutsideMouth},
        {pitch, aim::mouthGoal({0, 3.01}), allBars, InputError::OutsideMouth},
        {pitch, aim::mouthGoal({0, -0.01}), allBars, InputError::OutsideMouth},
        {pitch, aim::mouthGoal({3.75, 3}), allBars, InputError::None},
        {pitch, aim::targetGoal(), allBars, InputError::TargetOnPitch},
        {space, corner, allBars, InputError::MouthInSpace},
        {space, aim::targetGoal(), aim::velocityBars, InputError::None},
        {noTarget, aim::targetGoal(), aim::velocityBars, InputError::NoTarget},
        {pitch, aim::mouthGoal({0, 1}, 0), allBars, InputError::BadTolerance},
        {pitch, aim::mouthGoal({0, 1}, -0.3), allBars, InputError::BadTolerance},
        {pitch, aim::mouthGoal({0, 1}, std::nan("")), allBars, InputError::BadTolerance},
        {pitch, aim::mouthGoal({0, 1}, 0.01), allBars, InputError::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aim::checkInput({c.p, c.goal, c.free, aim::defaultRanges(c.p)}), c.error);
}

// "Foci 1" is kicked at 42.9 m/s with 15 1/s of spin about the vertical.
TEST(AimSearch, LimitsThatLeaveNoLaunchAreRefused) {
    using aim::InputError;
    const sim::Parameters pitch = aim_test::foci1();
    const aim::Goal corner = aim::mouthGoal(aim::cornerPoint(pitch, Corner::TopLeft));
    struct Case {
        const char* what;
        aim::Limits limits;
        FreeBars free;
        InputError error;
    } cases[] = {
        {"speed 0", {0, 100}, allBars, InputError::NoLaunchWithinLimits},
        {"below the bars' 1 m/s", {0.9, 100}, allBars, InputError::NoLaunchWithinLimits},
        {"a negative spin", {35, -1}, allBars, InputError::NoLaunchWithinLimits},
        {"not a number", {std::nan(""), 100}, allBars, InputError::NoLaunchWithinLimits},
        {"the launch outside, velocity free", {35, 100}, aim::velocityBars, InputError::None},
        {"the launch outside, only spin free",
         {35, 100},
         aim::spinBars,
         InputError::NoLaunchWithinLimits},
        {"the launch inside, only spin free", {43, 100}, aim::spinBars, InputError::None},
        {"the fixed spin above the limit",
         {35, 10},
         aim::velocityBars,
         InputError::NoLaunchWithinLimits},
        {"no spin, but the spin about the vertical stays",
         {35, 0},
         {true, true, true, true, true, false},
         InputError::NoLaunchWithinLimits},
        {"no spin, all free", {35, 0}, allBars, InputError::None},
    };
    for (const Case& c : cases) {
        SearchInput input{pitch, corner, c.free, aim::defaultRanges(pitch), c.limits};
        EXPECT_EQ(aim::checkInput(input), c.error) << c.what;
    }
}

} // namespace
