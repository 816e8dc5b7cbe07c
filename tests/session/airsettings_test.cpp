// The air's settings in the settings model: declared once, recorded after the
// 25 entries, applied from records with or without them.
#include "session/airsettings.h"
#include "session/examples.h"
#include "session/flightsession.h"
#include "session/settings.h"
#include "sim/flight.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using session::AirSettingId;
using session::BarId;

TEST(AirSettings, TheTextbookIsTheStartAndItsRecordHasOnlyThe25Entries) {
    const session::Settings s;
    const sim::Parameters p = s.parameters();
    EXPECT_EQ(p.air, sim::AirModel::Textbook);
    EXPECT_EQ(p.ball, sim::BallType::Football5);
    EXPECT_EQ(p.temperature, 15); // sea level at 15 degrees
    EXPECT_EQ(p.pressure, 1013);
    EXPECT_EQ(s.record().extraCount, 0);
}

TEST(AirSettings, ARealBallsRecordReadsBackWhole) {
    session::Settings s;
    s.applyRecord(session::exampleNamed("Foci 2")->values);
    s.setAir(AirSettingId::air, 1);
    s.setAir(AirSettingId::ball, int(sim::BallType::Volleyball));
    s.setAir(AirSettingId::temperature, 30);
    s.setAir(AirSettingId::pressure, 795);
    s.setAir(AirSettingId::humidity, 60);
    s.setAir(AirSettingId::spinDecay, 0);
    const files::SettingValues record = s.record();
    EXPECT_EQ(record.extraCount, 6);

    session::Settings loaded;
    loaded.applyRecord(record);
    EXPECT_EQ(loaded, s);
    const sim::Parameters p = loaded.parameters();
    EXPECT_EQ(p.air, sim::AirModel::Real);
    EXPECT_EQ(p.ball, sim::BallType::Volleyball);
    EXPECT_EQ(p.humidity, 60);
    EXPECT_FALSE(p.spinDecay);
}

TEST(AirSettings, ARecordWithoutThemLeavesTheChoiceAndLoadsItsBarsAsBefore) {
    session::Settings s;
    s.setAir(AirSettingId::air, 1);
    s.setAir(AirSettingId::ball, int(sim::BallType::Tennis));
    const files::SettingValues old = session::exampleNamed("Foci 1")->values;
    s.applyRecord(old);
    session::Settings before;
    before.applyRecord(old);
    for (const session::BarRow& bar : session::barTable())
        EXPECT_EQ(s.position(bar.id), before.position(bar.id)) << bar.name;
    EXPECT_EQ(s.air(AirSettingId::air), 1);
    EXPECT_EQ(s.air(AirSettingId::ball), int(sim::BallType::Tennis));
}

TEST(AirSettings, TheBallsBarsFollowTheChosenKind) {
    // The kinds' radius (cm) and density (kg/m3) from the rules of the games:
    // a tennis ball of 57.7 g and 6.7 cm, a size 5 football of 430 g and 22 cm.
    const struct {
        sim::BallType type;
        int sugar, labdasuruseg;
    } cases[] = {
        {sim::BallType::Tennis, 3, 366},
        {sim::BallType::Football5, 11, 77},
        {sim::BallType::TableTennis, 2, 81},
    };
    session::Settings s;
    s.setAir(AirSettingId::air, 1);
    for (const auto& c : cases) {
        s.setAir(AirSettingId::ball, int(c.type));
        EXPECT_EQ(s.position(BarId::sugar), c.sugar) << int(c.type);
        EXPECT_EQ(s.position(BarId::labdasuruseg), c.labdasuruseg) << int(c.type);
    }
}

TEST(AirSettings, ValuesOutsideTheirRangeAreClampedAndWordsNameChoices) {
    session::Settings s;
    s.setAir(AirSettingId::humidity, 140);
    EXPECT_EQ(s.air(AirSettingId::humidity), 100);
    s.setAir(AirSettingId::ball, 99);
    EXPECT_EQ(s.air(AirSettingId::ball), sim::ballTypeCount - 1);
    const session::AirSetting* ball = session::airSettingNamed("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(session::airSettingWord(*ball, "handball"), int(sim::BallType::Handball));
    EXPECT_EQ(session::airSettingWord(*ball, "rugby"), -1);
    EXPECT_EQ(session::airSettingWord(*session::airSettingNamed("air"), "real"), 1);
}

} // namespace

namespace {

TEST(RealBallComparison, FliesTheLaunchWithARealBallBesideATextbookFlightOnly) {
    session::Settings s;
    s.applyRecord(session::exampleNamed("Foci 3")->values);
    sim::Parameters p = s.parameters();
    session::FlightSession flight;
    flight.load(p);
    flight.flyToEnd(p);
    flight.updateComparisons(p, false, false, true);
    const sim::Slot* real = flight.comparisons(false, false, true).realBall;
    ASSERT_NE(real, nullptr);
    // The same launch as the real ball flies it on its own.
    auto own = std::make_unique<sim::Slot>();
    const sim::FlightOutcome out = sim::flyWholeFlight(sim::withRealBall(p), *own);
    ASSERT_EQ(real->stepcount, out.points);
    EXPECT_EQ(real->tracky[out.points], own->tracky[out.points]);
    EXPECT_NE(real->tracky[out.points], flight.tracks().current().tracky[out.points]);
    // Not asked for: none.
    EXPECT_EQ(flight.comparisons(false, false, false).realBall, nullptr);
    // Beside a real ball's own flight it would be the same flight: none.
    p.air = sim::AirModel::Real;
    flight.load(p);
    flight.flyToEnd(p);
    flight.updateComparisons(p, false, false, true);
    EXPECT_EQ(flight.comparisons(false, false, true).realBall, nullptr);
}

} // namespace
