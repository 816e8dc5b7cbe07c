#include "aim/fineflight.h"

#include "settings.h"
#include "sim/flight.h"
#include "sim/trackstore.h"

#include <gtest/gtest.h>

#include <memory>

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
