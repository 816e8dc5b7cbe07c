#include "aim/fineflight.h"

#include "settings.h"
#include "sim/flight.h"
#include "sim/trackstore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Where a flight fits into a slot at a 1 ms step (2.5 s), the fine flight is
// that flight to the bit, summed up as the judge reads it; beyond, it flies on
// (the search's tests lean on it for the longer kicks).
TEST(FineFlight, IsTheFlightAtOneMillisecondSummedUp) {
    sim::Parameters lob = aim_test::foci1();
    lob.vx0 = 38;
    lob.vy0 = 70;
    lob.vz0 = 68;
    lob.w0x = 123;
    lob.w0y = 36;
    lob.w0z = 98;
    sim::Parameters bouncing = aim_test::foci1(); // low and hard: it bounces before the line
    bouncing.vy0 = 90;
    bouncing.vz0 = 55;
    bouncing.sorfal = false;
    const sim::Parameters cases[] = {aim_test::foci1(), aim_test::foci2(), lob, bouncing};
    for (const sim::Parameters& settings : cases) {
        SCOPED_TRACE(&settings - cases);
        sim::Parameters p = settings;
        p.idolepes = 1;
        const auto slot = std::make_unique<sim::Slot>();
        const sim::FlightOutcome outcome = sim::flyWholeFlight(p, *slot);
        ASSERT_FALSE(outcome.pointLimit);
        const int n = outcome.points;
        const aim::FlightSummary fine = aim::flyFine(settings);
        EXPECT_EQ(fine.end, outcome.end);
        EXPECT_FALSE(fine.pointLimit);
        EXPECT_EQ(fine.endPoint.x, slot->trackx[n]);
        EXPECT_EQ(fine.endPoint.y, slot->tracky[n]);
        EXPECT_EQ(fine.endPoint.z, slot->trackz[n]);
        EXPECT_EQ(fine.time, slot->time[n]);
        EXPECT_EQ(fine.bounces, aim::groundTouches(p, *slot, n));
        EXPECT_EQ(aim::highestPoint(p, fine), aim::highestPoint(p, *slot, n));
    }

    // A higher lob flies longer than a slot holds at 1 ms, and still ends.
    sim::Parameters high = lob;
    high.vy0 = 60;
    high.vz0 = 85;
    sim::Parameters p = high;
    p.idolepes = 1;
    const auto slot = std::make_unique<sim::Slot>();
    EXPECT_TRUE(sim::flyWholeFlight(p, *slot).pointLimit);
    const aim::FlightSummary fine = aim::flyFine(high);
    EXPECT_FALSE(fine.pointLimit);
    EXPECT_NE(fine.end, sim::FlightEnd::None);
    EXPECT_GT(fine.time, 2.5);
}

} // namespace

namespace {

void expectSameSummary(const aim::FlightSummary& a, const aim::FlightSummary& b) {
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.pointLimit, b.pointLimit);
    EXPECT_EQ(a.endPoint.x, b.endPoint.x);
    EXPECT_EQ(a.endPoint.y, b.endPoint.y);
    EXPECT_EQ(a.endPoint.z, b.endPoint.z);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.bounces, b.bounces);
    EXPECT_EQ(a.nearestToTarget, b.nearestToTarget);
}

// Flown side by side, each launch is summed up as flown alone: at the
// settings' step as its recorded flight, at the fine step as flyFine, also
// where the fine flight runs past what a slot holds and where it hits a target.
TEST(FineFlight, SideBySideEachLaunchIsSummedUpAsFlownAlone) {
    const auto withLaunch = [](sim::Parameters p, int vx, int vy, int vz, int wx, int wy, int wz) {
        p.vx0 = vx, p.vy0 = vy, p.vz0 = vz, p.w0x = wx, p.w0y = wy, p.w0z = wz;
        return p;
    };
    const sim::Parameters pitch = aim_test::foci1(), box = aim_test::terben1WithTarget();
    const struct {
        sim::Parameters scene;
        std::vector<sim::Parameters> launches;
    } cases[] = {
        {pitch,
         {pitch, withLaunch(pitch, 38, 70, 68, 123, 36, 98), // a lob
          withLaunch(pitch, 38, 60, 85, 123, 36, 98),        // a higher one, past a slot at 1 ms
          withLaunch(pitch, 38, 90, 55, 100, 100, 115),      // low and hard into the wall
          withLaunch(pitch, 60, 20, 50, 100, 100, 140)}},    // along the ground
        {box,
         {box, withLaunch(box, 24, 47, 42, 165, 127, 134), // the target hit
          withLaunch(box, 50, 50, 50, 100, 100, 100)}},    // falling straight down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::vector<sim::BatchLaunch> launches;
        for (const sim::Parameters& p : c.launches)
            launches.push_back(sim::batchLaunch(p));
        std::vector<aim::FlightSummary> coarse, fine;
        aim::flySummaries(c.scene, launches, false, coarse);
        aim::flySummaries(c.scene, launches, true, fine);
        ASSERT_EQ(coarse.size(), launches.size());
        ASSERT_EQ(fine.size(), launches.size());
        const auto slot = std::make_unique<sim::Slot>();
        for (std::size_t i = 0; i < launches.size(); ++i) {
            SCOPED_TRACE(i);
            const sim::FlightOutcome outcome = sim::flyWholeFlight(c.launches[i], *slot);
            expectSameSummary(coarse[i], aim::summarise(c.launches[i], *slot, outcome));
            expectSameSummary(fine[i], aim::flyFine(c.launches[i]));
        }
    }
}

} // namespace

namespace {

// Flown up to the first touch of the ground, a kick's summary is its whole
// flight's up to that point: the touch is its last point. A kick that never
// touches the ground, and any flight in the box, is summed up whole.
TEST(FineFlight, UpToTheFirstTouchAKickIsItsWholeFlightCutThere) {
    const auto withLaunch = [](sim::Parameters p, int vx, int vy, int vz, int wx, int wy, int wz) {
        p.vx0 = vx, p.vy0 = vy, p.vz0 = vz, p.w0x = wx, p.w0y = wy, p.w0z = wz;
        return p;
    };
    sim::Parameters open = aim_test::foci1();
    open.sorfal = false;
    const sim::Parameters box = aim_test::terben1WithTarget();
    sim::Parameters real = open; // flown one at a time, not in the lanes
    real.air = sim::AirModel::Real;
    const struct {
        sim::Parameters scene;
        std::vector<sim::Parameters> launches;
    } cases[] = {
        {real, {real, withLaunch(real, 50, 62, 55, 100, 100, 100)}},
        {open,
         {open,                                          // into the goal, clean
          withLaunch(open, 50, 62, 55, 100, 100, 100),   // slow: bounces, then rolls
          withLaunch(open, 60, 20, 50, 100, 100, 140),   // along the ground from the start
          withLaunch(open, 38, 70, 68, 123, 36, 98)}},   // a lob
        {box, {box, withLaunch(box, 50, 50, 50, 100, 100, 100)}}, // falls onto the floor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::vector<sim::BatchLaunch> launches;
        for (const sim::Parameters& p : c.launches)
            launches.push_back(sim::batchLaunch(p));
        std::vector<aim::FlightSummary> cut;
        aim::flySummaries(c.scene, launches, false, cut, aim::Reach::FirstTouch);
        const auto slot = std::make_unique<sim::Slot>();
        for (std::size_t i = 0; i < launches.size(); ++i) {
            SCOPED_TRACE(i);
            const sim::Parameters& p = c.launches[i];
            const sim::FlightOutcome outcome = sim::flyWholeFlight(p, *slot);
            int touch = 0; // the first point after the launch on the ground
            for (int k = 2; k <= outcome.points && sim::pitchMode(p) && touch == 0; ++k)
                if (slot->trackz[k] <= sim::groundZ) touch = k;
            if (touch == 0 || touch == outcome.points) {
                EXPECT_FALSE(cut[i].cut);
                expectSameSummary(cut[i], aim::summarise(p, *slot, outcome));
                continue;
            }
            EXPECT_TRUE(cut[i].cut);
            EXPECT_EQ(cut[i].bounces, 1);
            expectSameSummary(cut[i], aim::summarise(p, *slot, {touch, sim::FlightEnd::None, false}));
        }
    }
}

} // namespace
