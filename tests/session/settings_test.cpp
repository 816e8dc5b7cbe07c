// The settings model: a record's entries by their rules, and every example
// record through the model and back.
#include "session/examples.h"
#include "session/settings.h"

#include <gtest/gtest.h>

namespace {

using session::BarId;

// A box record with a wall and a target, every bar away from its default.
files::SettingValues boxRecord() {
    files::SettingValues v = session::exampleNamed("Térben 3")->values;
    v[5] = 6;  // six players
    v[6] = 13; // shifted
    v[23] = 111;
    v[24] = 122;
    v[25] = 133;
    return v;
}

TEST(SettingsRecord, EntriesNotAbove0FollowTheirRules) {
    // Entries with a rule for values not above 0, each with -1, 0 and a
    // positive value, over a model that held other positions before.
    struct Case {
        int entry;
        int value;
        bool space;
        // What the settings then are.
        bool pitch, wall, target;
        BarId bar;    // the bar the entry sets
        int position; // its position afterwards
    };
    const Case cases[] = {
        // 1: not above 0 is the pitch.
        {1, -1, false, true, true, false, BarId::sorfalszam, 6},
        {1, 0, false, true, true, false, BarId::sorfalszam, 6},
        {1, 1, false, false, true, true, BarId::sorfalszam, 6},
        // 5: not above 0 is no wall; the count bar keeps its place.
        {5, -1, false, true, false, false, BarId::sorfalszam, 6},
        {5, 0, false, true, false, false, BarId::sorfalszam, 6},
        {5, 4, false, true, true, false, BarId::sorfalszam, 4},
        // 6: not above 0 leaves the shift where it was.
        {6, -1, false, true, true, false, BarId::sorfaleltolas, 13},
        {6, 0, false, true, true, false, BarId::sorfaleltolas, 13},
        {6, 17, false, true, true, false, BarId::sorfaleltolas, 17},
        // 23 to 25 in the box: not above 0 leaves that bar where the box's
        // defaults put it (its centre, 200); the last entry decides the mark.
        {23, -1, true, false, true, true, BarId::x0cel, 200},
        {23, 0, true, false, true, true, BarId::x0cel, 200},
        {23, 300, true, false, true, true, BarId::x0cel, 300},
        {24, -1, true, false, true, true, BarId::y0cel, 200},
        {24, 0, true, false, true, true, BarId::y0cel, 200},
        {24, 300, true, false, true, true, BarId::y0cel, 300},
        {25, -1, true, false, true, false, BarId::z0cel, 200},
        {25, 0, true, false, true, false, BarId::z0cel, 200},
        {25, 300, true, false, true, true, BarId::z0cel, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " = " << c.value);
        // The model as a pitch record with a wall (or the box record) left it.
        files::SettingValues before = boxRecord();
        if (!c.space) before[1] = -1;
        session::Settings settings;
        settings.applyRecord(before);
        files::SettingValues v = before;
        v[c.entry] = c.value;
        settings.applyRecord(v);
        EXPECT_EQ(settings.pitch(), c.pitch);
        if (c.pitch) {
            EXPECT_EQ(settings.wall(), c.wall); // the wall is the pitch's
        }
        EXPECT_EQ(settings.target(), c.target);
        EXPECT_EQ(settings.position(c.bar), c.position);
        // The record written back says the same: -1 for a wall or target that is off.
        const files::SettingValues written = settings.record();
        EXPECT_EQ(written[1], c.pitch ? -1 : 1);
        if (c.pitch) {
            EXPECT_EQ(written[5] > 0, c.wall);
            EXPECT_EQ(written[6] > 0, c.wall);
        }
        EXPECT_EQ(written[25] > 0, c.target);
    }
}

TEST(SettingsRecord, EveryExampleGoesThroughTheModelUnchanged) {
    for (const session::Example& example : session::examples()) {
        SCOPED_TRACE(example.caption);
        session::Settings settings;
        settings.applyRecord(example.values);
        EXPECT_EQ(settings.record(), example.values);
        // Applied again, from whatever came before, it lands on the same settings.
        session::Settings again;
        again.applyRecord(session::examples().back().values);
        again.applyRecord(settings.record());
        EXPECT_EQ(again, settings);
        EXPECT_EQ(again.parameters(), settings.parameters());
    }
}

TEST(SettingsRecord, EveryBarOfTheRecordIsItsEntry) {
    // Entries 7 to 22 in the order of the record: launch, wind, medium, ball.
    const BarId order[] = {BarId::x0,           BarId::y0,           BarId::z0,     BarId::vx0,
                           BarId::vy0,          BarId::vz0,          BarId::w0x,    BarId::w0y,
                           BarId::w0z,          BarId::vszelx,       BarId::vszely, BarId::vszelz,
                           BarId::kozegsuruseg, BarId::labdasuruseg, BarId::sugar,  BarId::kmagnus};
    files::SettingValues v = session::exampleNamed("Térben 2")->values;
    // A different position for every bar, inside every range of the box (the
    // Magnus factor goes up to 10).
    const int positions[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1};
    for (int i = 0; i < 16; ++i)
        v[7 + i] = positions[i];
    session::Settings settings;
    settings.applyRecord(v);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(settings.position(order[i]), positions[i]) << session::barRow(order[i]).name;
    EXPECT_EQ(settings.position(BarId::idolepes), v[2]);
    EXPECT_EQ(settings.position(BarId::timerido), v[3]);
    EXPECT_EQ(settings.position(BarId::leptek), v[4]);
    EXPECT_EQ(settings.record(), v);
}

TEST(SettingsModel, AimAndFitMoveOnlyTheirBars) {
    session::Settings settings;
    sim::Parameters other = settings.parameters();
    other.vx0 = 60;
    other.w0z = 130;
    other.kozegsuruseg = 300;
    other.kmagnus = 7;
    other.x0 = 100;
    other.sugar = 30;
    other.leptek = 50;
    session::Settings aimed = settings;
    aimed.applyLaunch(other);
    EXPECT_EQ(aimed.position(BarId::vx0), 60);
    EXPECT_EQ(aimed.position(BarId::w0z), 130);
    EXPECT_EQ(aimed.position(BarId::kozegsuruseg), 129) << "the aim moves velocity and spin only";
    EXPECT_EQ(aimed.position(BarId::x0), 200);
    session::Settings fitted = settings;
    fitted.applyFitted(other);
    EXPECT_EQ(fitted.position(BarId::vx0), 60);
    EXPECT_EQ(fitted.position(BarId::kozegsuruseg), 300);
    EXPECT_EQ(fitted.position(BarId::kmagnus), 7);
    EXPECT_EQ(fitted.position(BarId::sugar), 11) << "the fit leaves the ball";
    EXPECT_EQ(fitted.position(BarId::leptek), 100);
}

} // namespace
