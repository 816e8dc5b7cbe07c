#include "sim/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sim {

namespace {

// The decimal digits of |value| rounded to `digits` significant digits, and the
// decimal exponent of the first one: value ~ d.ddd x 10^exponent.
struct Decimal {
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
};

Decimal toDecimal(double value, int digits) {
    Decimal out;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(value));
    const char* e = std::strchr(buf, 'e');
    for (const char* c = buf; c != e; ++c)
        if (*c >= '0' && *c <= '9') out.digits[out.count++] = *c;
    out.exponent = std::atoi(e + 1);
    return out;
}

// Rounds the decimal digits to their first `kept`, half up, looking at the
// digit after them (the digits are exact, so a 5 there means a half or more).
// A carry out of the first digit turns the digits into 1 followed by `kept`
// zeros and returns 1: the number gained a digit before the separator.
int roundHalfUp(char* digits, int kept) {
    if (digits[kept] < '5') return 0;
    for (int i = kept - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return 0;
        }
        digits[i] = '0';
    }
    digits[0] = '1';
    digits[kept] = '0';
    return 1;
}

std::size_t copyOut(const char* text, std::size_t length, char* out, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
    return n;
}

} // namespace

std::size_t formatReadout(double value, char decimalSeparator, char* out, std::size_t size) {
    if (std::isnan(value)) return copyOut("NAN", 3, out, size);
    if (std::isinf(value)) return copyOut("INF", 3, out, size);

    // The exact decimal digits of |value|: the integer part in full, then 30
    // decimals. A double that is not itself a half at the rounding place lies
    // more than 1e-19 away from it, so the 30th decimal never makes a false tie.
    char exact[360];
    const std::to_chars_result written = std::to_chars(
        exact, exact + sizeof exact - 1, std::fabs(value), std::chars_format::fixed, 30);
    *written.ptr = '\0';
    char digits[360];
    int count = 0;
    int integerDigits = 0;
    for (const char* c = exact; *c != '\0'; ++c) {
        if (*c == '.') {
            integerDigits = count;
            continue;
        }
        digits[count++] = *c;
    }
    if (integerDigits == 1 && digits[0] == '0') { // no leading zero in the digit count
        integerDigits = 0;
        for (int i = 0; i + 1 < count; ++i)
            digits[i] = digits[i + 1];
        --count;
    }

    // Rounded once, at the coarser of the two limits: below 1000 that is one
    // decimal, from 1000 on the fourth significant digit.
    const int kept = integerDigits <= 3 ? integerDigits + 1 : 4;
    const int exponent = integerDigits - 1 + roundHalfUp(digits, kept); // of the first kept digit

    char text[40];
    std::size_t n = 0;
    if (value < 0) text[n++] = '-';
    if (exponent >= 4) {
        // Five or more digits before the separator: scientific, mantissa without
        // trailing zeros, exponent without a plus sign.
        int last = 3;
        while (last > 0 && digits[last] == '0')
            --last;
        text[n++] = digits[0];
        if (last > 0) {
            text[n++] = decimalSeparator;
            for (int i = 1; i <= last; ++i)
                text[n++] = digits[i];
        }
        n += std::snprintf(text + n, sizeof text - n, "E%d", exponent);
        return copyOut(text, n, out, size);
    }

    // Fixed, with exactly one decimal: the kept digits stand for tenths, plus a
    // ",0" where they reach only the units (1000 and above).
    const int units = exponent + 1; // digits before the separator, 0 below 1
    const int keptNow = units <= 3 ? units + 1 : 4;
    bool zero = true;
    for (int i = 0; i < keptNow; ++i)
        zero = zero && digits[i] == '0';
    if (zero) n = 0; // no "-0,0"
    if (units <= 0) text[n++] = '0';
    for (int i = 0; i < units; ++i)
        text[n++] = digits[i];
    text[n++] = decimalSeparator;
    text[n++] = units <= 3 ? digits[units] : '0';
    return copyOut(text, n, out, size);
}

std::string readoutNumber(double value, char decimalSeparator) {
    char buf[40];
    const std::size_t n = formatReadout(value, decimalSeparator, buf, sizeof buf);
    return std::string(buf, n);
}

std::string hintDecimal(double value, char decimalSeparator) {
    if (value == 0) value = 0; // no "-0"
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");

    // Up to 15 significant digits, written out in full without an exponent.
    const Decimal dec = toDecimal(value, 15);
    int last = dec.count - 1;
    while (last > 0 && dec.digits[last] == '0')
        --last;
    const int significant = last + 1;

    std::string text;
    if (value < 0) text += '-';
    if (dec.exponent < 0) {
        text += '0';
        text += decimalSeparator;
        text.append(std::size_t(-dec.exponent - 1), '0');
        text.append(dec.digits, std::size_t(significant));
        return text;
    }
    const int integerDigits = dec.exponent + 1;
    for (int i = 0; i < integerDigits; ++i)
        text += i < significant ? dec.digits[i] : '0';
    if (significant > integerDigits) {
        text += decimalSeparator;
        text.append(dec.digits + integerDigits, std::size_t(significant - integerDigits));
    }
    return text;
}

std::string fixedDecimals(double value, int decimals, char decimalSeparator) {
    char text[400]; // the longest double written out in full, with its decimals
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return {};
    std::string out(text, written.ptr);
    for (char& c : out)
        if (c == '.') c = decimalSeparator;
    return out;
}

int decimalsForUncertainty(double uncertainty) {
    if (!std::isfinite(uncertainty) || uncertainty <= 0) return 3;
    // Rounded to two digits first: 0,0996 is written 0,10, with two decimals.
    const int exponent = int(std::floor(std::log10(uncertainty)));
    const double scale = std::pow(10.0, 1 - exponent);
    const double rounded = std::round(uncertainty * scale) / scale;
    const int digits = 1 - int(std::floor(std::log10(rounded)));
    return std::clamp(digits, 0, 6);
}

std::string withUncertainty(double value, double uncertainty, char decimalSeparator,
                            std::string_view between) {
    const int decimals = decimalsForUncertainty(uncertainty);
    return fixedDecimals(value, decimals, decimalSeparator) + std::string(between) +
           fixedDecimals(uncertainty, decimals, decimalSeparator);
}

std::string twoSignificant(double value, char decimalSeparator) {
    return fixedDecimals(value, decimalsForUncertainty(std::fabs(value)), decimalSeparator);
}

std::string hintInteger(int value) {
    return std::to_string(value);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::string number;
    constexpr std::string_view minusSign = "\xE2\x88\x92"; // U+2212
    if (text.substr(0, minusSign.size()) == minusSign) {
        number = "-";
        text.remove_prefix(minusSign.size());
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    for (char c : text)
        number += c == ',' ? '.' : c;
    return parseOptionNumber(number);
}

std::optional<double> parseOptionNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1); // from_chars takes no plus sign
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace sim
