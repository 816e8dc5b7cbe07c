#include "aim/bars.h"

#include "settings.h"

#include <gtest/gtest.h>

namespace {

TEST(AimBars, FreeBarsAreReadFromGroupsAndBarNames) {
    using aim::FreeBars;
    struct Case {
        const char* text;
        bool ok;
        FreeBars free;
    } cases[] = {
        {"velocity", true, {true, true, true, false, false, false}},
        {"spin", true, {false, false, false, true, true, true}},
        {"velocity,spin", true, {true, true, true, true, true, true}},
        {"vx0,w0z", true, {true, false, false, false, false, true}},
        {"vy0,vz0,w0x,w0y", true, {false, true, true, true, true, false}},
        {"", false, {}},
        {"velocity,", false, {}},
        {"speed", false, {}},
        {"Velocity", false, {}},
        {"vx0 ,w0z", false, {}},
    };
    for (const Case& c : cases) {
        const auto free = aim::parseFreeBars(c.text);
        ASSERT_EQ(free.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*free, c.free) << c.text;
        }
    }
}

TEST(AimBars, OnThePitchNoKickGoesIntoTheGround) {
    const aim::BarRanges pitch = aim::defaultRanges(aim_test::foci1());
    const aim::BarRanges space = aim::defaultRanges(aim_test::terben1WithTarget());
    EXPECT_EQ(pitch[2].min, 50);
    EXPECT_EQ(space[2].min, 0);
    for (const aim::BarRanges& ranges : {pitch, space}) {
        for (int i : {0, 1, 2})
            EXPECT_EQ(ranges[std::size_t(i)].max, 100);
        for (int i : {3, 4, 5}) {
            EXPECT_EQ(ranges[std::size_t(i)].min, 0);
            EXPECT_EQ(ranges[std::size_t(i)].max, 200);
        }
    }
}

TEST(AimBars, LaunchBarsRoundTripThroughTheSettings) {
    const aim::LaunchBars bars = {1, 2, 53, 4, 5, 6};
    const sim::Parameters p = aim::withLaunchBars(aim_test::foci1(), bars);
    EXPECT_EQ(aim::launchBars(p), bars);
    EXPECT_EQ(p.vx0, 1);
    EXPECT_EQ(p.w0z, 6);
    EXPECT_EQ(p.x0, aim_test::foci1().x0); // nothing else moves
}

} // namespace
