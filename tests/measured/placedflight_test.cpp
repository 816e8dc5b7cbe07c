#include "measured/placedflight.h"

#include "sim/world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace measured {
namespace {

// A ball filmed at 500 frames a second moving straight at 3 m/s along box x,
// 20 m/s along box y and 5 m/s up: more rows than a slot holds.
Displacements straightFlight(int rows) {
    Displacements d;
    for (int i = 0; i < rows; ++i) {
        const double t = i * 0.002;
        d.time.push_back(t);
        d.metres.push_back({3 * t, 20 * t, 5 * t});
        d.lines.push_back(i + 2);
    }
    return d;
}

sim::Parameters launchAlongX() {
    sim::Parameters p;
    p.x0 = 120, p.y0 = 250, p.z0 = 10;
    p.leptek = 80; // 5 box units a metre
    p.vx0 = 50 + 25, p.vy0 = 50, p.vz0 = 50 + 8;
    return p;
}

TEST(PlacedFlight, ALongFlightIsThinnedToASlotKeepingItsEndsAndItsSpeeds) {
    PlacedFlight shown;
    shown.flight = straightFlight(3 * sim::maxPoints);
    const sim::Parameters p = launchAlongX();
    place(shown, p);

    const sim::Slot& s = *shown.asFlight;
    EXPECT_LE(s.stepcount, sim::maxPoints);
    EXPECT_GE(s.stepcount, sim::maxPoints / 2) << "thinned further than a slot needs";
    const double upm = sim::unitspermetre(p);
    // The first point at the launch point, the last at the last row.
    EXPECT_DOUBLE_EQ(s.trackx[1], 120);
    EXPECT_DOUBLE_EQ(s.tracky[1], 250);
    EXPECT_DOUBLE_EQ(s.trackz[1], 10);
    const double end = shown.flight.time.back();
    EXPECT_DOUBLE_EQ(s.time[s.stepcount], end);
    EXPECT_NEAR(s.trackx[s.stepcount], 120 + 3 * end * upm, 1e-9);
    EXPECT_NEAR(s.tracky[s.stepcount], 250 + 20 * end * upm, 1e-9);
    EXPECT_NEAR(s.trackz[s.stepcount], 10 + 5 * end * upm, 1e-9);
    // Speeds in m/s from the neighbouring rows.
    for (int k = 2; k <= s.stepcount; k += 97) {
        EXPECT_NEAR(s.velx[k], 3, 1e-6) << k;
        EXPECT_NEAR(s.vely[k], 20, 1e-6) << k;
        EXPECT_NEAR(s.velz[k], 5, 1e-6) << k;
    }
    // The first point's horizontal velocity keeps the measured speed along the
    // launch's horizontal direction (box x here), so that the plots measure
    // both flights along one line.
    EXPECT_NEAR(s.velx[1], std::hypot(3.0, 20.0), 1e-6);
    EXPECT_NEAR(s.vely[1], 0, 1e-12);
    EXPECT_NEAR(s.velz[1], 5, 1e-6);
}

TEST(PlacedFlight, PlacedAgainOnlyWhenTheLaunchPointScaleOrDirectionChanges) {
    PlacedFlight shown;
    shown.flight = straightFlight(10);
    sim::Parameters p = launchAlongX();
    place(shown, p);
    const int first = shown.stamp;

    p.kozegsuruseg += 20; // the medium moves no measured point
    p.w0z += 5;
    place(shown, p);
    EXPECT_EQ(shown.stamp, first);

    struct Case {
        const char* name;
        void (*change)(sim::Parameters&);
    } cases[] = {
        {"launch point", [](sim::Parameters& q) { q.y0 += 10; }},
        {"scale", [](sim::Parameters& q) { q.leptek += 20; }},
        {"horizontal direction", [](sim::Parameters& q) { q.vy0 += 5; }},
    };
    for (const Case& c : cases) {
        const int before = shown.stamp;
        c.change(p);
        place(shown, p);
        EXPECT_NE(shown.stamp, before) << c.name;
        EXPECT_DOUBLE_EQ(shown.placed.front().y, p.y0) << c.name;
    }
}

TEST(PlacedFlight, EveryInputOfThePlacementPlacesItAnew) {
    // The points stand at the launch point, in the scale's box units, and the
    // plots' frame turns with the launch's horizontal direction: each of
    // these six inputs, and the first row's offset from the launch point,
    // places the flight anew; what moves no measured point
    // (the vertical velocity, the spin, the medium, the view) does not.
    struct Case {
        const char* name;
        int sim::Parameters::*input;
        bool placesAnew;
    } cases[] = {
        {"x0", &sim::Parameters::x0, true},
        {"y0", &sim::Parameters::y0, true},
        {"z0", &sim::Parameters::z0, true},
        {"leptek", &sim::Parameters::leptek, true},
        {"vx0", &sim::Parameters::vx0, true},
        {"vy0", &sim::Parameters::vy0, true},
        {"vz0", &sim::Parameters::vz0, false},
        {"w0x", &sim::Parameters::w0x, false},
        {"kmagnus", &sim::Parameters::kmagnus, false},
        {"Zbeta", &sim::Parameters::Zbeta, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedFlight shown;
        shown.flight = straightFlight(10);
        sim::Parameters p = launchAlongX();
        place(shown, p);
        const int before = shown.stamp;
        p.*c.input += 3;
        place(shown, p);
        EXPECT_EQ(shown.stamp != before, c.placesAnew);
        // Wherever it was placed, it starts at the launch point in the scale's units.
        EXPECT_DOUBLE_EQ(shown.placed.front().x, p.x0);
        EXPECT_DOUBLE_EQ(shown.placed.front().y, p.y0);
        EXPECT_DOUBLE_EQ(shown.placed.front().z, p.z0);
        EXPECT_NEAR(shown.placed.back().x - shown.placed.front().x,
                    shown.flight.metres.back().x * sim::unitspermetre(p), 1e-9);
    }
    // The seventh: where the first row lies from the launch point, which a fit finds.
    PlacedFlight shown;
    shown.flight = straightFlight(10);
    const sim::Parameters p = launchAlongX();
    place(shown, p);
    const int before = shown.stamp;
    shown.flight.origin = {0.5, -0.25, 0.75};
    place(shown, p);
    EXPECT_NE(shown.stamp, before) << "a fitted origin";
    const double upm = sim::unitspermetre(p);
    EXPECT_DOUBLE_EQ(shown.placed.front().x, p.x0 + 0.5 * upm);
    EXPECT_DOUBLE_EQ(shown.placed.front().y, p.y0 - 0.25 * upm);
    EXPECT_DOUBLE_EQ(shown.placed.front().z, p.z0 + 0.75 * upm);
}

} // namespace
} // namespace measured
