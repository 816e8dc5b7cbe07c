#include "files/settingsfile.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace files {

namespace {

// Longest token the reader accepts. The writer never needs more than 11
// characters ("-2147483648"); a longer token is refused rather than cut at
// this length, which would turn "+0000...0001234" into 0.
constexpr std::size_t maxTokenLength = 32;

// Bytes 0..32 separate tokens. Compared as unsigned so that UTF-8 and other
// bytes above 127 count as text, not as blanks.
bool isSeparator(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// An optional sign followed by at least one decimal digit and nothing else,
// within the range of a signed 32-bit integer.
std::optional<std::int32_t> parseInteger(std::string_view token) {
    if (token.empty() || token.size() > maxTokenLength) return std::nullopt;
    bool negative = false;
    if (token.front() == '+' || token.front() == '-') {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    // The magnitude may reach 2^31 for a negative value; stop as soon as it
    // passes that so the sum never overflows.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    if (negative) return static_cast<std::int32_t>(-magnitude);
    if (magnitude == limit) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

// Skips to the start of the next line: past CR LF, LF, or a lone CR.
std::size_t skipRestOfLine(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r')
        ++pos;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return pos;
}

} // namespace

std::string formatSettings(const SettingValues& values) {
    std::string text;
    text.reserve(SettingValues::count * 13);
    for (int n = 1; n <= SettingValues::count; ++n) {
        char digits[16];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, values[n]);
        (void)ec; // 16 characters always hold a 32-bit integer
        text.append(digits, end);
        text += "\r\n";
    }
    return text;
}

ReadResult parseSettings(std::string_view content) {
    ReadResult result;
    std::size_t pos = 0;
    for (int n = 1; n <= SettingValues::count; ++n) {
        while (pos < content.size() && isSeparator(content[pos]))
            ++pos;
        if (pos == content.size()) continue; // a missing entry reads as 0
        const std::size_t start = pos;
        while (pos < content.size() && !isSeparator(content[pos]))
            ++pos;
        const auto value = parseInteger(content.substr(start, pos - start));
        if (!value) return {FileError::InvalidNumericInput, {}};
        result.values[n] = *value;
        pos = skipRestOfLine(content, pos);
    }
    return result;
}

} // namespace files
