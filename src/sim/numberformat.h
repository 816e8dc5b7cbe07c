#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The readout form: the value rounded once, half up, at the coarser of two
// limits, 4 significant digits and 1 decimal (so one decimal below 1000, whole
// units from 1000 on), and written with exactly one decimal (9,8 / 0,0 / 123,5 /
// 1235,0); 10 000 and above in the shortest scientific form with at most 4
// significant digits (5,3E6).
// Writes into `out` (at least 16 bytes) without allocating; returns the length.
std::size_t formatReadout(double value, char decimalSeparator, char* out, std::size_t size);
std::string readoutNumber(double value, char decimalSeparator);

// The hints' decimal form: the shortest text with at most 15 significant digits,
// no trailing zeros, no exponent (0,9 for (13 - 10) x 0.3, not 0,8999...).
std::string hintDecimal(double value, char decimalSeparator);

// A number with exactly `decimals` decimals, rounded to the nearest on its
// exact binary value, with the given separator ("1,250" for the simulated
// time). The locale plays no part.
std::string fixedDecimals(double value, int decimals, char decimalSeparator);

// How many decimals a value and its uncertainty are written with: as many as
// give the uncertainty two significant digits (0,94 → 2, 0,012 → 3, 12 → 0),
// at most 6; 3 when the uncertainty is not a positive number.
int decimalsForUncertainty(double uncertainty);
// A value and its uncertainty to that digit: "-1,20 ± 0,94", "24,3 ± 1,2";
// `between` stands between them (the runner's plain " +- ").
std::string withUncertainty(double value, double uncertainty, char decimalSeparator,
                            std::string_view between = " \u00b1 ");
// A number to two significant digits by the same rule, its whole units kept
// ("0,012", "1,2", "12", "1234").
std::string twoSignificant(double value, char decimalSeparator);

// The hints' integer form: decimal digits with a leading "-" when negative.
std::string hintInteger(int value);

// A number as a person types it (UTF-8): a decimal comma or point, an optional
// sign (the hyphen or the minus sign U+2212), an optional exponent, blanks
// around it. Empty for anything else, and for infinities and NaN.
std::optional<double> parseNumber(std::string_view text);

// A number as the runner's options take it: a decimal point only (a comma
// separates values there), an optional sign and exponent, nothing before or
// after it. Empty for anything else, and for infinities and NaN. The locale
// plays no part.
std::optional<double> parseOptionNumber(std::string_view text);

} // namespace sim
