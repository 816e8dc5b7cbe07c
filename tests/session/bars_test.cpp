// The bar table: what positions mean, and the nearest position to a typed value.
#include "session/bars.h"
#include "session/settings.h"

#include <gtest/gtest.h>

namespace {

using session::BarId;
using Limit = session::NearestPosition::Limit;

// And back: the value gives its position.
TEST(BarTable, PositionsMeanTheirPhysicalValues) {
    const struct {
        BarId bar;
        int position;
        int leptek;
        double value;
    } cases[] = {
        {BarId::vx0, 50, 100, 0},
        {BarId::vz0, 100, 100, 50},
        {BarId::w0z, 0, 100, -100},
        {BarId::kozegsuruseg, 129, 100, 1.29},
        // The wall moves in units of 1.2 box units: 0.3 m in a 100 m box, 0.6 m in a 200 m one.
        {BarId::sorfaleltolas, 13, 100, (13 - 10) * 0.3},
        {BarId::sorfaleltolas, 7, 200, (7 - 10) * 0.6},
        // 100 m box: 4 box units a metre; 400 m box: 1.
        {BarId::x0, 240, 100, 10},
        {BarId::x0cel, 240, 400, 40},
        {BarId::z0, 0, 20, -10},
        {BarId::sugar, 11, 100, 11},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(session::barValue(c.bar, c.position, c.leptek), c.value)
            << session::barRow(c.bar).name;
        EXPECT_NEAR(session::barPosition(c.bar, c.value, c.leptek), c.position, 1e-9)
            << session::barRow(c.bar).name;
    }
}

TEST(BarTable, EveryRowIsItsOwnBarAndStartsInsideItsRanges) {
    for (const session::BarRow& entry : session::barTable()) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(&session::barRow(entry.id), &entry);
        for (const session::BarRange& r : {entry.created, entry.pitch, entry.space}) {
            EXPECT_LE(r.min, r.position);
            EXPECT_LE(r.position, r.max);
        }
    }
}

TEST(BarTable, NearestPositionClampsAndRoundsToTheNearest) {
    const struct {
        BarId bar;
        double value;
        int min, max;
        int position;
        Limit limit;
    } cases[] = {
        {BarId::vx0, 12.4, 0, 100, 62, Limit::Inside},
        {BarId::vx0, 75, 0, 100, 100, Limit::AboveMax},
        {BarId::vz0, -3, 50, 100, 50, Limit::BelowMin}, // no kick into the ground on the pitch
        {BarId::kozegsuruseg, 1.234, 0, 1000, 123, Limit::Inside},
        {BarId::sorfaleltolas, -0.9, 0, 20, 7, Limit::Inside},
        // Halfway between two positions: the lower.
        {BarId::sorfaleltolas, 0.15, 0, 20, 10, Limit::Inside},
    };
    for (const auto& c : cases) {
        const session::NearestPosition found =
            session::nearestPosition(c.bar, c.value, c.min, c.max, 100);
        EXPECT_EQ(found.position, c.position) << session::barRow(c.bar).name << " " << c.value;
        EXPECT_EQ(found.limit, c.limit) << session::barRow(c.bar).name << " " << c.value;
    }
}

TEST(Settings, ARecordIsClampedIntoTheScenesRanges) {
    files::SettingValues v;
    for (int n = 1; n <= files::SettingValues::count; ++n)
        v[n] = 9999;
    v[1] = -1; // the pitch
    session::Settings settings;
    settings.applyRecord(v);
    const sim::Parameters p = settings.parameters();
    EXPECT_EQ(p.scene, sim::Scene::Pitch);
    EXPECT_EQ(p.x0, 360) << "the pitch's launch point stays inside the touch lines";
    EXPECT_EQ(p.vz0, 100);
    EXPECT_EQ(p.idolepes, 25);
    EXPECT_TRUE(p.sorfal);
    EXPECT_EQ(p.sorfalszam, 10);
    EXPECT_FALSE(p.celpont) << "no target on the pitch";
    EXPECT_EQ(p.nagyitas, 30) << "the view is the scene's, not the record's";

    v[1] = 1; // the box
    v[9] = -5;
    v[25] = 0; // the last target entry decides: no target
    settings.applyRecord(v);
    EXPECT_EQ(settings.parameters().x0, 400);
    EXPECT_EQ(settings.parameters().z0, 0);
    EXPECT_FALSE(settings.parameters().celpont);
    EXPECT_EQ(settings.parameters().nagyitas, 15);
    EXPECT_EQ(settings.record()[25], -1);
}

// The wall's entries: a count not above 0 means no wall; a shift not above 0
// leaves the shift bar where it was (7 after the first record here), a shift
// above 0 moves it.
TEST(Settings, AWallShiftNotAbove0LeavesTheBar) {
    files::SettingValues v = session::Settings().record();
    v[1] = -1; // the pitch
    v[5] = 4;
    v[6] = 7;
    session::Settings settings;
    settings.applyRecord(v);
    ASSERT_EQ(settings.parameters().sorfaleltolas, 7);
    const struct {
        int count, shift;
        bool wall;
        int position;
    } cases[] = {{4, -1, true, 7},  {4, 0, true, 7},    {4, 1, true, 1},
                 {4, 13, true, 13}, {0, 12, false, 12}, {-1, 0, false, 12}};
    for (const auto& c : cases) {
        v[5] = c.count;
        v[6] = c.shift;
        settings.applyRecord(v);
        EXPECT_EQ(settings.parameters().sorfal, c.wall) << c.count << " " << c.shift;
        EXPECT_EQ(settings.parameters().sorfaleltolas, c.position) << c.count << " " << c.shift;
    }
}

} // namespace
