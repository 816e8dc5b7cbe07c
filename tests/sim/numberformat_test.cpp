#include "sim/numberformat.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

struct ReadoutCase {
    double value;
    const char* text;
};

TEST(NumberFormat, ReadoutForm) {
    const ReadoutCase cases[] = {
        {9.81, "9,8"},      {0, "0,0"},         {123.46, "123,5"},  {1234.56, "1235,0"},
        {5300000, "5,3E6"}, {10, "10,0"},       {9.96, "10,0"},     {0.04, "0,0"},
        {0.05, "0,1"},      {9999.4, "9999,0"}, {9999.6, "1E4"},    {10000, "1E4"},
        {12346, "1,235E4"}, {1e20, "1E20"},     {50, "50,0"},       {0.96, "1,0"},
        {1.25, "1,3"},      {1e-9, "0,0"},      {999.95, "1000,0"}, {17.3205, "17,3"},
    };
    for (const ReadoutCase& c : cases)
        EXPECT_EQ(readoutNumber(c.value, ','), c.text) << c.value;
    EXPECT_EQ(readoutNumber(9.81, '.'), "9.8");
}

struct HintCase {
    double value;
    const char* text;
};

TEST(NumberFormat, HintDecimalForm) {
    const HintCase cases[] = {
        {(13 - 10) * 0.3, "0,9"},
        {(0 - 10) * 0.3, "-3"},
        {(20 - 10) * 0.3, "3"},
        {0, "0"},
        {-0.0, "0"},
        {129 / 100.0, "1,29"},
        {1000 / 100.0, "10"},
        {(201 - 200) / 400.0, "0,0025"},
        {(210 - 200) / 4.0, "2,5"},
        {(0 - 200) / 4.0, "-50"},
        {(201 - 200) / (400.0 / 3), "0,0075"},
        {123456.5, "123456,5"},
        {1e15, "1000000000000000"},
        {1e-7, "0,0000001"},
    };
    for (const HintCase& c : cases)
        EXPECT_EQ(hintDecimal(c.value, ','), c.text) << c.value;
    EXPECT_EQ(hintDecimal(1.29, '.'), "1.29");
}

TEST(NumberFormat, HintIntegerForm) {
    EXPECT_EQ(hintInteger(0), "0");
    EXPECT_EQ(hintInteger(-50), "-50");
    EXPECT_EQ(hintInteger(400), "400");
}

} // namespace
} // namespace sim
