#include "files/trajectorycsv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace files {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

double parse(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST(TrajectoryCsv, OneLineAPointOfTheKeptSlotsWithExactNumbers) {
    // A decimal-comma locale must not change the file.
    const char* previous = std::setlocale(LC_NUMERIC, "hu_HU.UTF-8");
    (void)previous;

    auto tracks = std::make_unique<sim::TrackStore>();
    tracks->track = 2;
    sim::Slot& first = tracks->slots[1];
    first.stepcount = 2;
    first.trackx[1] = 210;
    first.tracky[1] = 280;
    first.trackz[1] = 200;
    first.velx[1] = -12;
    first.vely[1] = 40;
    first.velz[1] = 10;
    first.spinz[1] = 15;
    first.trackx[2] = 209.7 + 0.1 / 3; // no short decimal form
    first.time[2] = 0.025;
    tracks->slots[2].stepcount = 1;
    tracks->slots[3].stepcount = 5; // beyond track: not exported

    const std::string csv = trajectoryCsv(*tracks, 4.0);
    std::setlocale(LC_NUMERIC, "C");
    const std::vector<std::string> lines = split(csv, '\n');
    ASSERT_EQ(lines.size(), 4u);
    // The physical columns in the window's names: X is the box's y.
    EXPECT_EQ(lines[0], "slot,point,t_s,x,y,z,X_m,Y_m,Z_m,vX,vY,vZ,wX,wY,wZ,v_ms");
    EXPECT_EQ(lines[1].substr(0, lines[1].rfind(',')),
              "1,1,0,210,280,200,20,2.5,0,40,-12,10,0,0,15");
    const std::vector<std::string> point1 = split(lines[1], ',');
    ASSERT_EQ(point1.size(), 16u);
    EXPECT_DOUBLE_EQ(parse(point1[15]), std::sqrt(12.0 * 12 + 40 * 40 + 10 * 10));
    const std::vector<std::string> point2 = split(lines[2], ',');
    EXPECT_EQ(point2[0], "1");
    EXPECT_EQ(point2[1], "2");
    EXPECT_EQ(parse(point2[2]), 0.025);
    EXPECT_EQ(parse(point2[3]), first.trackx[2]) << "17 significant digits read back exactly";
    EXPECT_EQ(lines[3].substr(0, 4), "2,1,");
}

// Each physical column holds its own component in the window's axes (X along
// the box's y, Y along the box's x, Z up), in metres of the scale in force:
// every component of the point differs from every other and from 0, so a
// swapped axis or a dropped sign shows.
TEST(TrajectoryCsv, EveryPhysicalColumnHoldsItsOwnComponentInTheWindowsAxes) {
    auto tracks = std::make_unique<sim::TrackStore>();
    tracks->track = 1;
    sim::Slot& slot = tracks->slots[1];
    slot.stepcount = 1;
    slot.trackx[1] = 206, slot.tracky[1] = 290, slot.trackz[1] = 230;
    slot.velx[1] = -3.5, slot.vely[1] = 21.25, slot.velz[1] = 6.75;
    slot.spinx[1] = -40.5, slot.spiny[1] = 12.5, slot.spinz[1] = 88;
    const double unitsPerMetre = 2; // a box of 200 m

    const std::vector<std::string> lines = split(trajectoryCsv(*tracks, unitsPerMetre), '\n');
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> names = split(lines[0], ',');
    const std::vector<std::string> values = split(lines[1], ',');
    ASSERT_EQ(names.size(), values.size());
    const auto column = [&](const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return parse(values[i]);
        ADD_FAILURE() << "no column " << name;
        return std::nan("");
    };
    const struct {
        const char* name;
        double value;
    } expected[] = {
        {"x", 206},    {"y", 290},   {"z", 230},   // box units as recorded
        {"X_m", 45},   {"Y_m", 3},   {"Z_m", 15},  // (box - 200) / 2
        {"vX", 21.25}, {"vY", -3.5}, {"vZ", 6.75}, {"wX", 12.5},
        {"wY", -40.5}, {"wZ", 88},
        {"v_ms", std::sqrt(3.5 * 3.5 + 21.25 * 21.25 + 6.75 * 6.75)},
    };
    for (const auto& e : expected)
        EXPECT_DOUBLE_EQ(column(e.name), e.value) << e.name;
}

} // namespace
} // namespace files
