#include "files/settingsfile.h"

#include <algorithm>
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
    for (int i = 0; i < values.extraCount && i < SettingValues::extraCapacity; ++i) {
        char digits[16];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, values.extras[i]);
        (void)ec;
        text.append(digits, end);
        text += "\r\n";
    }
    return text;
}

bool SettingsParser::endToken() {
    const auto value =
        tokenTooLong_ ? std::nullopt : parseInteger(std::string_view(token_, tokenLength_));
    tokenLength_ = 0;
    if (entry_ > SettingValues::count) {
        // An entry after the 25th. Text there that is not such a number is not
        // ours (a note, an older program's tail): the 25 load as before, with
        // no extras.
        SettingValues& v = result_.values;
        if (!value) {
            v.extras = {};
            v.extraCount = 0;
            state_ = State::Done;
            return true;
        }
        v.extras[std::size_t(entry_ - SettingValues::count - 1)] = *value;
        v.extraCount = entry_ - SettingValues::count;
        if (++entry_ > SettingValues::count + SettingValues::extraCapacity) {
            state_ = State::Done; // text after the last extra is never read
            return true;
        }
        return false;
    }
    if (!value) {
        result_ = {FileError::InvalidNumericInput, {}, 0};
        state_ = State::Done;
        return true;
    }
    result_.values[entry_] = *value;
    ++entry_;
    return false;
}

bool SettingsParser::feed(std::string_view bytes) {
    for (const char c : bytes) {
        switch (state_) {
        case State::Done:
            return true;
        case State::Blanks:
            if (isSeparator(c)) break;
            state_ = State::Token;
            tokenTooLong_ = false;
            [[fallthrough]];
        case State::Token:
            if (!isSeparator(c)) {
                if (tokenLength_ < sizeof token_)
                    token_[tokenLength_++] = c;
                else
                    tokenTooLong_ = true;
                break;
            }
            if (endToken()) return true;
            // The rest of the token's line is ignored, its line break included
            // (CR LF, LF, or a lone CR).
            state_ = c == '\n' || c == '\r' ? State::Blanks : State::RestOfLine;
            break;
        case State::RestOfLine:
            if (c == '\n' || c == '\r') state_ = State::Blanks;
            break;
        }
    }
    return state_ == State::Done;
}

ReadResult SettingsParser::finish() {
    // A token that runs to the end of the text is the last entry read; the
    // entries after it read as 0.
    if (state_ == State::Token) endToken();
    state_ = State::Done;
    if (result_.ok()) result_.valuesRead = std::min(entry_ - 1, SettingValues::count);
    return result_;
}

ReadResult parseSettings(std::string_view content) {
    SettingsParser parser;
    parser.feed(content);
    return parser.finish();
}

} // namespace files
