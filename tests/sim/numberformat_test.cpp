#include "sim/numberformat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace sim {
namespace {

struct ReadoutCase {
    double value;
    const char* text;
};

TEST(NumberFormat, ReadoutForm) {
    const ReadoutCase cases[] = {
        {9.81, "9,8"},
        {0, "0,0"},
        {123.46, "123,5"},
        {1234.56, "1235,0"},
        {5300000, "5,3E6"},
        {10, "10,0"},
        {9.96, "10,0"},
        {0.04, "0,0"},
        {0.05, "0,1"},
        {9999.4, "9999,0"},
        {9999.6, "1E4"},
        {10000, "1E4"},
        {12346, "1,235E4"},
        {1e20, "1E20"},
        {50, "50,0"},
        {0.96, "1,0"},
        {1.25, "1,3"},
        {1e-9, "0,0"},
        {999.95, "1000,0"},
        {17.3205, "17,3"},
        // Rounded once, at one decimal: never first to 4 digits and then again.
        {12.34996, "12,3"},
        {1.24996, "1,2"},
        {0.0499999, "0,0"},
        {99.94996, "99,9"},
        // Around the places where the number gains a digit before the separator.
        {9.9499, "9,9"},
        {9.95001, "10,0"},
        {99.9499, "99,9"},
        {99.95001, "100,0"},
        {999.9499, "999,9"},
        {999.95001, "1000,0"},
        {9999.4999, "9999,0"},
        {9999.5, "1E4"},
        {99994.99, "9,999E4"},
        {99995, "1E5"},
        // Exact halves (representable in binary) go up.
        {0.25, "0,3"},
        {1234.5, "1235,0"},
        {12345, "1,235E4"},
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

TEST(NumberFormat, TypedNumbers) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {"  -3 ", -3.0},
        {"\xE2\x88\x92"
         "3,5",
         -3.5}, // the minus sign U+2212
        {"+4", 4.0},
        {"1e2", 100.0},
        {",5", 0.5},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"5 m", std::nullopt},
        {"+-4", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"\xE2\x88\x92", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(c.text), c.value) << c.text;
}

// The runner's options: a decimal point only, nothing around the number, and
// the same under a decimal-comma C locale.
TEST(NumberFormat, OptionNumbers) {
    const char* previous = std::setlocale(LC_NUMERIC, "hu_HU.UTF-8");
    (void)previous;
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0.25", 0.25},
        {"+1", 1.0},
        {"-3.75", -3.75},
        {"2e-1", 0.2},
        {"30", 30.0},
        {"1,5", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
        {"+-1", std::nullopt},
        {"\xE2\x88\x92"
         "1",
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseOptionNumber(c.text), c.value) << c.text;
    std::setlocale(LC_NUMERIC, "C");
}

// The simulated time's form: exactly so many decimals, the separator given,
// whatever the C locale says.
TEST(NumberFormat, FixedDecimalsForm) {
    const char* previous = std::setlocale(LC_NUMERIC, "hu_HU.UTF-8");
    (void)previous;
    struct Case {
        double value;
        int decimals;
        char separator;
        const char* text;
    } cases[] = {
        {1.175, 3, ',', "1,175"},  {0, 3, ',', "0,000"},      {2.5, 3, '.', "2.500"},
        {1.2544, 3, ',', "1,254"}, {1.2546, 3, ',', "1,255"}, {12.96, 1, ',', "13,0"},
        {7.4, 0, ',', "7"},        {0.25, 2, '.', "0.25"},    {-3.14159, 2, ',', "-3,14"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedDecimals(c.value, c.decimals, c.separator), c.text) << c.value;
    std::setlocale(LC_NUMERIC, "C");
}

// A value is written to the digit where its uncertainty's second significant
// digit stands: "−1,20 ± 0,94", "24,3 ± 1,2", "123 ± 12".
TEST(NumberFormat, DecimalsForUncertaintyGiveItTwoSignificantDigits) {
    const struct {
        double uncertainty;
        int decimals;
    } cases[] = {
        {0.94, 2},  {1.2, 1},    {12, 0},           {150, 0},
        {0.012, 3}, {0.0996, 2}, // rounds to 0,10: two digits with two decimals
        {9.96, 0},               // rounds to 10
        {1e-9, 6},               // no more than six decimals
        {0, 3},     {-1, 3},     {std::nan(""), 3}, {INFINITY, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalsForUncertainty(c.uncertainty), c.decimals) << c.uncertainty;
}

// A value with its uncertainty, and a number to two significant digits, as
// the fit's dialog writes them.
TEST(NumberFormat, ValueWithUncertaintyAndTwoSignificantDigits) {
    EXPECT_EQ(withUncertainty(-1.2049, 0.9449, ','), "-1,20 \u00b1 0,94");
    EXPECT_EQ(withUncertainty(24.31, 1.23, '.'), "24.3 \u00b1 1.2");
    EXPECT_EQ(withUncertainty(123.4, 12.3, ','), "123 \u00b1 12");
    EXPECT_EQ(twoSignificant(0.01234, ','), "0,012");
    EXPECT_EQ(twoSignificant(-1.234, ','), "-1,2");
    EXPECT_EQ(twoSignificant(1234, ','), "1234");
}

} // namespace
} // namespace sim
