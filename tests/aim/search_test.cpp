#include "aim/search.h"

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
    return {p, aim::mouthGoal(aim::cornerPoint(corner)), free, aim::defaultRanges(p)};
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

TEST(AimSearch, TheFreeKickGoesOverTheWallOfFiveIntoTheTopLeftCorner) {
    const SearchInput input = cornerSearch(aim_test::foci1(), Corner::TopLeft, allBars);
    const aim::SearchResult result = search(input);
    ASSERT_TRUE(result.found());
    EXPECT_FALSE(result.cancelled);
    ASSERT_LE(result.solutions.size(), std::size_t(aim::maxSolutions));
    EXPECT_TRUE(
        std::is_sorted(result.solutions.begin(), result.solutions.end(), aim::rankedBefore));
    // The corner is 0.4 m inside the left post (smaller x) and under the bar.
    const sim::Vec3 corner{200 - 3.35 * 4, 400, 200 + 2.6 * 4};
    for (std::size_t i = 0; i < result.solutions.size(); ++i) {
        const aim::Solution& s = result.solutions[i];
        EXPECT_TRUE(s.success);
        expectWithinRanges(input, s);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(result.solutions[j].bars, s.bars);
        const Flown flown = fly(input.start, s.bars);
        EXPECT_EQ(flown.outcome.end, sim::FlightEnd::GoalLine);
        EXPECT_LE(sim::norm(flown.end - corner) / 4, 0.3);
        EXPECT_NEAR(s.miss, sim::norm(flown.end - corner) / 4, 1e-12);
        // The solution's details are its launch's.
        EXPECT_EQ(s.velocity.x, s.bars[0] - 50);
        EXPECT_EQ(s.spin.z, s.bars[5] - 100);
        EXPECT_NEAR(s.speed, std::hypot(s.bars[0] - 50, s.bars[1] - 50, s.bars[2] - 50), 1e-12);
        EXPECT_EQ(s.end, sim::FlightEnd::GoalLine);
        EXPECT_GT(s.flightTime, 0.5); // 30 m at no more than about 87 m/s
    }
}

TEST(AimSearch, TheThrowFromTerben1HitsTheTargetWithOnlyTheVelocityFree) {
    const sim::Parameters start = aim_test::terben1WithTarget();
    const SearchInput input{start, aim::targetGoal(), aim::velocityBars, aim::defaultRanges(start)};
    const aim::SearchResult result = search(input);
    ASSERT_TRUE(result.found());
    for (const aim::Solution& s : result.solutions) {
        expectWithinRanges(input, s);
        const Flown flown = fly(start, s.bars);
        EXPECT_EQ(flown.outcome.end, sim::FlightEnd::Target); // "Talált!"
        EXPECT_LT(sim::norm(flown.end - sim::Vec3{200, 200, 200}), 1);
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
// best of all of them, by the ranking's own rules, computed here apart.
TEST(AimSearch, WithOneFreeBarTheBestPositionOfAllIsFound) {
    const sim::Parameters start = aim_test::foci1();
    const aim::MouthPoint aimPoint{-2.0, 1.5};
    const SearchInput input{start,
                            aim::mouthGoal(aimPoint),
                            {false, false, false, false, false, true},
                            aim::defaultRanges(start)};
    const sim::Vec3 target{200 - 2.0 * 4, 400, 200 + 1.5 * 4};
    // Successes first, then the miss to the centimetre, then fewer bars moved;
    // the speed is the same for all, and equal ones go to the lower position.
    std::tuple<bool, long long, int, int> best{true, 0, 0, 0};
    bool first = true;
    for (int w0z = 0; w0z <= 200; ++w0z) {
        aim::LaunchBars bars = aim::launchBars(start);
        bars[5] = w0z;
        const Flown flown = fly(start, bars);
        const double miss = sim::norm(flown.end - target) / 4;
        const bool scores = flown.outcome.end == sim::FlightEnd::GoalLine && miss <= 0.3;
        const std::tuple<bool, long long, int, int> key{!scores, std::llround(miss * 100),
                                                        w0z == start.w0z ? 0 : 1, w0z};
        if (first || key < best) best = key;
        first = false;
    }
    const aim::SearchResult result = search(input);
    ASSERT_FALSE(result.solutions.empty());
    EXPECT_EQ(result.found(), !std::get<0>(best));
    EXPECT_EQ(result.solutions.front().bars[5], std::get<3>(best));
    EXPECT_EQ(result.flights, 201);
}

TEST(AimSearch, TheResultIsTheSameOnOneThreadAsOnMany) {
    const SearchInput inputs[] = {
        cornerSearch(aim_test::foci1(), Corner::TopLeft, aim::velocityBars),
        cornerSearch(aim_test::foci1(), Corner::BottomRight,
                     {false, true, false, true, false, true}),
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
    const SearchInput input = cornerSearch(aim_test::foci1(), Corner::TopLeft, allBars);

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
    const aim::Goal corner = aim::mouthGoal(aim::cornerPoint(Corner::TopLeft));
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(aim::checkInput({c.p, c.goal, c.free, aim::defaultRanges(c.p)}), c.error);
}

} // namespace
