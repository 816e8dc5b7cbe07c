#include "sim/numberformat.h"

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

    char text[40];
    std::size_t n = 0;
    if (value < 0) text[n++] = '-';

    // First to four significant digits...
    const Decimal dec = toDecimal(value, 4);
    if (dec.exponent >= 4) {
        // ...and five or more digits before the separator: scientific, mantissa
        // without trailing zeros, exponent without a plus sign.
        int last = dec.count - 1;
        while (last > 0 && dec.digits[last] == '0')
            --last;
        text[n++] = dec.digits[0];
        if (last > 0) {
            text[n++] = decimalSeparator;
            for (int i = 1; i <= last; ++i)
                text[n++] = dec.digits[i];
        }
        n += std::snprintf(text + n, sizeof text - n, "E%d", dec.exponent);
        return copyOut(text, n, out, size);
    }

    // ...then to one decimal, rounding the decimal digits half up. The four
    // digits m stand for m x 10^(exponent - 3), so tenths = m x 10^(exponent - 2).
    long long m = std::atoll(dec.digits);
    long long tenths = 0;
    const int shift = dec.exponent - 2;
    if (shift >= 0) {
        tenths = m;
        for (int i = 0; i < shift; ++i)
            tenths *= 10;
    } else if (shift > -6) {
        long long divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        tenths = (m + divisor / 2) / divisor;
    }
    if (tenths == 0) n = 0; // no "-0,0"
    n += std::snprintf(text + n, sizeof text - n, "%lld%c%lld", tenths / 10, decimalSeparator,
                       tenths % 10);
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

std::string hintInteger(int value) {
    return std::to_string(value);
}

} // namespace sim
