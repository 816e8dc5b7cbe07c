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

} // namespace
} // namespace files
