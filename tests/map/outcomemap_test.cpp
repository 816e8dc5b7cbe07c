#include "map/outcomemap.h"

#include "session/examples.h"
#include "session/settings.h"
#include "sim/flight.h"
#include "sim/outcome.h"
#include "sim/trackstore.h"
#include "sim/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace {

using map::Ending;

sim::Parameters example(const char* caption) {
    session::Settings settings;
    settings.applyRecord(session::exampleNamed(caption)->values);
    return settings.parameters();
}

// The cell's flight on its own, through the one-flight path.
struct Single {
    sim::FlightOutcome outcome;
    sim::Vec3 last;
    double time = 0;
};
Single flyCell(const sim::Parameters& p, const map::MapRequest& request, int column, int row) {
    const sim::BatchLaunch launch = map::cellLaunch(p, request, column, row);
    sim::Parameters own = p;
    own.x0 = launch.x0;
    own.y0 = launch.y0;
    own.z0 = launch.z0;
    auto slot = std::make_unique<sim::Slot>();
    Single s;
    s.outcome = sim::flyWholeFlight(own, launch.launch, *slot);
    const int n = s.outcome.points;
    s.last = {slot->trackx[n], slot->tracky[n], slot->trackz[n]};
    s.time = slot->time[n];
    return s;
}

// On the pitch the player's words name the same endings.
Ending pitchEnding(sim::Outcome o) {
    switch (o) {
    case sim::Outcome::Goal:
        return Ending::Goal;
    case sim::Outcome::Wide:
        return Ending::Wide;
    case sim::Outcome::Over:
        return Ending::Over;
    case sim::Outcome::Wall:
        return Ending::Wall;
    case sim::Outcome::AtRest:
        return Ending::AtRest;
    case sim::Outcome::Out:
        return Ending::Out;
    case sim::Outcome::Hit:
        return Ending::Hit;
    case sim::Outcome::None:
        break;
    }
    return Ending::None;
}

// A cell whose two values lie on bar positions is the kick of the settings
// with those two bars there, for every launch bar: the same launch point,
// velocity and spin.
TEST(OutcomeMap, ACellOnBarPositionsIsTheKickOfThoseBars) {
    sim::Parameters p = example("Térben1");
    p.leptek = 40; // 10 box units a metre
    const auto value = [&](session::BarId bar, int position) {
        return session::barValue(bar, position, p.leptek);
    };
    EXPECT_EQ(map::mapBars().size(), 9u) << "the launch point, velocity and spin";
    for (const session::BarId bar : map::mapBars()) {
        const session::BarRow& row = session::barRow(bar);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.group, session::BarGroup::Launch);
        const session::BarId other =
            bar == session::BarId::w0x ? session::BarId::vz0 : session::BarId::w0x;
        const session::BarRange& range = session::sceneRange(bar, sim::Scene::Space);
        // Away from the position the example holds and from the middle.
        const int at = range.min + (range.max - range.min) / 3 + 1, otherAt = 73;
        const map::MapRequest request{{bar, value(bar, at), value(bar, at + 2)},
                                      {other, value(other, otherAt - 1), value(other, otherAt)},
                                      3,
                                      2};
        ASSERT_EQ(map::checkRequest(p, request), "");
        for (const auto& [column, cellRow] : {std::pair{0, 1}, std::pair{2, 0}}) {
            sim::Parameters bars = p;
            bars.*row.field = at + column;
            bars.*session::barRow(other).field = otherAt - 1 + cellRow;
            const sim::BatchLaunch want = sim::batchLaunch(bars);
            const sim::BatchLaunch got = map::cellLaunch(p, request, column, cellRow);
            EXPECT_EQ(got.x0, want.x0);
            EXPECT_EQ(got.y0, want.y0);
            EXPECT_EQ(got.z0, want.z0);
            EXPECT_TRUE(got.launch.velocity == want.launch.velocity);
            EXPECT_TRUE(got.launch.spin == want.launch.spin);
            EXPECT_EQ(map::launchedValue(p, request.across, column, 3), value(bar, at + column));
        }
    }
}

TEST(OutcomeMap, FreeKickCellsEndAsTheirOwnFlightsWithEveryEndingOfAFreeKick) {
    sim::Parameters p = example("Foci 1"); // the wall stands
    const map::MapRequest request{
        {session::BarId::vx0, -20, 10}, {session::BarId::vz0, 0, 20}, 23, 17};
    ASSERT_EQ(map::checkRequest(p, request), "");
    const std::optional<std::vector<map::Cell>> cells = map::computeMap(p, request);
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 23u * 17u);
    std::set<Ending> seen;
    const double upm = sim::unitspermetre(p);
    for (int row = 0; row < request.rows; ++row)
        for (int column = 0; column < request.columns; ++column) {
            SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
            const map::Cell& cell = (*cells)[std::size_t(row * request.columns + column)];
            const Single s = flyCell(p, request, column, row);
            const sim::Outcome said = s.outcome.pointLimit
                                          ? sim::Outcome::None
                                          : sim::flightOutcome(p, s.outcome.end, s.last);
            EXPECT_TRUE(cell.flown);
            EXPECT_EQ(cell.ending, pitchEnding(said));
            // The window's X runs along the box's y, towards the goal.
            EXPECT_DOUBLE_EQ(cell.end.X, (s.last.y - sim::center) / upm);
            EXPECT_DOUBLE_EQ(cell.end.Y, (s.last.x - sim::center) / upm);
            EXPECT_DOUBLE_EQ(cell.end.Z, (s.last.z - sim::center) / upm);
            EXPECT_EQ(cell.time, s.time);
            seen.insert(cell.ending);
        }
    // Flat kicks at the wall stop in it, steep ones go over, the ones between in or wide.
    for (Ending e : {Ending::Goal, Ending::Wide, Ending::Over, Ending::Wall})
        EXPECT_TRUE(seen.count(e)) << map::endingEnglish(e);
}

// Every cell of a box map against its own flight: the target, or the face
// its last point lies on. Returns the endings met.
std::set<Ending> expectBoxCellsAsTheirFlights(const sim::Parameters& p,
                                              const map::MapRequest& request) {
    std::set<Ending> seen;
    EXPECT_EQ(map::checkRequest(p, request), "");
    const auto cells = map::computeMap(p, request);
    if (!cells) {
        ADD_FAILURE() << "no map";
        return seen;
    }
    for (int row = 0; row < request.rows; ++row)
        for (int column = 0; column < request.columns; ++column) {
            SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
            const map::Cell& cell = (*cells)[std::size_t(row * request.columns + column)];
            const Single s = flyCell(p, request, column, row);
            seen.insert(cell.ending);
            EXPECT_EQ(cell.time, s.time);
            switch (cell.ending) {
            case Ending::Hit:
                EXPECT_EQ(s.outcome.end, sim::FlightEnd::Target);
                break;
            case Ending::FaceXLow:
                EXPECT_EQ(s.last.y, 0);
                break;
            case Ending::FaceXHigh:
                EXPECT_EQ(s.last.y, sim::boxSize);
                break;
            case Ending::FaceYLow:
                EXPECT_EQ(s.last.x, 0);
                break;
            case Ending::FaceYHigh:
                EXPECT_EQ(s.last.x, sim::boxSize);
                break;
            case Ending::Floor:
                EXPECT_EQ(s.last.z, 0);
                break;
            case Ending::Top:
                EXPECT_EQ(s.last.z, sim::boxSize);
                break;
            default:
                ADD_FAILURE() << "a box flight ended as " << map::endingEnglish(cell.ending);
            }
            if (cell.ending >= Ending::FaceXLow) {
                EXPECT_EQ(s.outcome.end, sim::FlightEnd::BoxFace);
            }
        }
    return seen;
}

TEST(OutcomeMap, BoxCellsNameTheTargetOrTheFaceTheBallLeftBy) {
    sim::Parameters p = example("Térben1");
    p.celpont = true;
    // The target where the example's own flight passes after a while.
    {
        auto slot = std::make_unique<sim::Slot>();
        const sim::FlightOutcome flown = sim::flyWholeFlight(p, *slot);
        const int k = flown.points / 2;
        p.x0cel = int(std::lround(slot->trackx[k]));
        p.y0cel = int(std::lround(slot->tracky[k]));
        p.z0cel = int(std::lround(slot->trackz[k]));
    }
    const sim::BatchLaunch own = sim::batchLaunch(p);
    // Around the example's own velocity along the box's x and z: the middle cell is its own kick.
    const map::MapRequest request{
        {session::BarId::vx0, own.launch.velocity.x - 20, own.launch.velocity.x + 20},
        {session::BarId::vz0, own.launch.velocity.z - 20, own.launch.velocity.z + 20},
        21,
        21};
    const std::set<Ending> seen = expectBoxCellsAsTheirFlights(p, request);
    EXPECT_TRUE(seen.count(Ending::Hit));
    EXPECT_GE(seen.size(), 3u);
}

// From the box's centre, level: fast kicks leave by the four side faces,
// slow ones fall to the floor.
TEST(OutcomeMap, BoxCellsNameEachSideFaceAndTheFloor) {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    const map::MapRequest request{
        {session::BarId::vx0, -40, 40}, {session::BarId::vy0, -40, 40}, 9, 9};
    const std::set<Ending> seen = expectBoxCellsAsTheirFlights(p, request);
    EXPECT_EQ(seen, (std::set<Ending>{Ending::FaceXLow, Ending::FaceXHigh, Ending::FaceYLow,
                                      Ending::FaceYHigh, Ending::Floor}));
}

TEST(OutcomeMap, FillsCoarseToFineWithProgressAndStopsWhenCancelled) {
    const sim::Parameters p = example("Foci 1");
    const map::MapRequest request{
        {session::BarId::vy0, 5, 35}, {session::BarId::w0z, -60, 60}, 50, 30};
    std::vector<long> flownPerPass;
    long lastDone = 0, lastTotal = 0;
    map::MapControl control;
    control.threads = 2;
    std::mutex heard;
    control.progress = [&](long done, long total) {
        // From the worker threads.
        const std::lock_guard lock(heard);
        lastDone = std::max(lastDone, done);
        lastTotal = total;
    };
    control.pass = [&](const std::vector<map::Cell>& cells) {
        long n = 0;
        for (const map::Cell& c : cells)
            n += c.flown;
        flownPerPass.push_back(n);
    };
    ASSERT_TRUE(map::computeMap(p, request, control));
    // Every 8th cell of every 8th row, then every 4th, 2nd and all.
    EXPECT_EQ(flownPerPass, (std::vector<long>{7 * 4, 13 * 8, 25 * 15, 50 * 30}));
    EXPECT_EQ(lastDone, 1500);
    EXPECT_EQ(lastTotal, 1500);

    map::MapControl cancelling;
    cancelling.threads = 1;
    bool stop = false;
    cancelling.cancelled = [&stop] { return stop; };
    cancelling.pass = [&stop](const std::vector<map::Cell>&) { stop = true; };
    const map::MapRequest big{
        {session::BarId::vy0, 5, 35}, {session::BarId::w0z, -60, 60}, 1000, 1000};
    EXPECT_FALSE(map::computeMap(p, big, cancelling));
}

TEST(OutcomeMap, RefusesRangesAndGridsItCannotFly) {
    const sim::Parameters p = example("Foci 1");
    struct Case {
        map::MapRequest request;
        const char* says;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {{{session::BarId::vy0, 10, 5}, {session::BarId::w0z, -60, 60}, 10, 10},
         "low end must be below"},
        {{{session::BarId::vy0, 5, 5}, {session::BarId::w0z, -60, 60}, 10, 10},
         "low end must be below"},
        {{{session::BarId::vy0, nan, 5}, {session::BarId::w0z, -60, 60}, 10, 10},
         "must be numbers"},
        {{{session::BarId::vy0, 5, 51}, {session::BarId::w0z, -60, 60}, 10, 10},
         "within -50 to 50 m/s"},
        // On the pitch the ball is not kicked into the ground.
        {{{session::BarId::vz0, -5, 5}, {session::BarId::w0z, -60, 60}, 10, 10},
         "within 0 to 50 m/s"},
        {{{session::BarId::w0z, -60, 60}, {session::BarId::w0z, -60, 60}, 10, 10}, "two different"},
        {{{session::BarId::vy0, 5, 35}, {session::BarId::w0z, -60, 60}, 0, 10}, "1 to 1000 cells"},
        {{{session::BarId::vy0, 5, 35}, {session::BarId::w0z, -60, 60}, 10, 1001},
         "1 to 1000 cells"},
    };
    for (const Case& c : cases)
        EXPECT_NE(map::checkRequest(p, c.request).find(c.says), std::string::npos)
            << map::checkRequest(p, c.request);
    // The pitch's launch point reaches from 40 to 360 box units across: 40 m either side.
    EXPECT_EQ(
        map::checkRequest(p, {{session::BarId::x0, -40, 40}, {session::BarId::y0, -50, 50}, 5, 5}),
        "");
    EXPECT_NE(
        map::checkRequest(p, {{session::BarId::x0, -41, 40}, {session::BarId::y0, -50, 50}, 5, 5}),
        "");
}

TEST(OutcomeMap, CsvHasOneRowPerCellWithTheLaunchedValues) {
    const sim::Parameters p = example("Foci 1");
    // Launch points fall on whole box units: a quarter of a metre on the pitch.
    const map::MapRequest request{{session::BarId::x0, -1, 1}, {session::BarId::vz0, 5, 15}, 3, 2};
    const auto cells = map::computeMap(p, request);
    ASSERT_TRUE(cells);
    const std::string csv = map::mapCsv(p, request, *cells);
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = csv.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(csv.substr(from, at - from));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "x0 (m),vz0 (m/s),ending,end X (m),end Y (m),end Z (m),time (s)");
    EXPECT_EQ(lines[1].substr(0, 4), "-1,5");
    EXPECT_EQ(lines[2].substr(0, 3), "0,5");
    EXPECT_EQ(lines[6].substr(0, 5), "1,15,");
    EXPECT_EQ(map::launchedValue(p, request.across, 0, 3), -1);
    EXPECT_EQ(map::launchedValue(p, {session::BarId::x0, -1.1, 1}, 0, 3), -1); // -4.4 units: -4
}

} // namespace
