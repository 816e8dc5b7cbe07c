#include "files/settingsfile.h"
#include "startfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using files::FileError;
using files::formatSettings;
using files::parseSettings;
using files::SettingValues;

SettingValues record(const std::vector<std::int32_t>& firstEntries) {
    SettingValues values;
    for (std::size_t i = 0; i < firstEntries.size(); ++i)
        values[int(i) + 1] = firstEntries[i];
    return values;
}

// The record right after "Beállítások": pitch mode, the bars' start positions.
const SettingValues startRecord =
    record({-1,  25,  10, 100, -1, -1,  200, 200, 200, 50, 50, 50, 100,
            100, 100, 50, 50,  50, 129, 75,  11,  5,   -1, -1, -1});


TEST(SettingsFile, StartRecordIsWrittenByteForByte) {
    EXPECT_EQ(formatSettings(startRecord), startFile);
}

TEST(SettingsFile, ExtremeValuesAreWrittenInFullAndReadBack) {
    SettingValues values;
    values[1] = std::numeric_limits<std::int32_t>::min();
    values[2] = std::numeric_limits<std::int32_t>::max();
    values[3] = 0;
    values[25] = -7;
    const std::string text = formatSettings(values);
    EXPECT_EQ(text.substr(0, 28), "-2147483648\r\n2147483647\r\n0\r\n");
    EXPECT_EQ(text.substr(text.size() - 4), "-7\r\n");
    const auto result = parseSettings(text);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.values, values);
}

TEST(SettingsFile, EveryRecordSurvivesARoundTrip) {
    std::mt19937 random(20240605);
    std::uniform_int_distribution<std::int32_t> anyValue(std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> barValue(-1, 400);
    for (int round = 0; round < 500; ++round) {
        SettingValues values;
        for (int n = 1; n <= SettingValues::count; ++n)
            values[n] = round % 2 ? anyValue(random) : barValue(random);
        const auto result = parseSettings(formatSettings(values));
        ASSERT_TRUE(result.ok()) << formatSettings(values);
        ASSERT_EQ(result.values, values) << formatSettings(values);
    }
}

// The start file with line `line` replaced by `text`.
std::string startFileWithLine(int line, const std::string& text) {
    std::string file;
    for (int n = 1; n <= SettingValues::count; ++n)
        file += (n == line ? text : std::to_string(startRecord[n])) + "\r\n";
    return file;
}

struct ReadCase {
    const char* name;
    std::string content;
    // Expected entries from entry 1 on; the rest must be 0. Empty when the read fails.
    std::vector<std::int32_t> entries;
    bool ok;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class Reader : public testing::TestWithParam<ReadCase> {};

// The text in one piece, and fed a byte at a time as a file read in small
// pieces may cut it anywhere: inside a token, between CR and LF.
TEST_P(Reader, ReadsOrRefuses) {
    const ReadCase& c = GetParam();
    files::SettingsParser bytewise;
    for (const char byte : c.content)
        if (bytewise.feed(std::string_view(&byte, 1))) break;
    for (const auto& result : {parseSettings(c.content), bytewise.finish()}) {
        if (!c.ok) {
            EXPECT_EQ(result.error, FileError::InvalidNumericInput);
            continue;
        }
        ASSERT_EQ(result.error, FileError::None);
        EXPECT_EQ(result.values, record(c.entries));
    }
}

const std::string zeros32(32, '0');

INSTANTIATE_TEST_SUITE_P(
    Cases, Reader,
    testing::Values(
        ReadCase{
            "StartFile", startFile, {startRecord.entries.begin(), startRecord.entries.end()}, true},
        ReadCase{"DecimalCommaInDensity", startFileWithLine(19, "1,29"), {}, false},
        ReadCase{"DecimalPoint", "1.5\r\n", {}, false},
        ReadCase{"NumberThenBlankAndText", "12 players\r\n7\r\n", {12, 7}, true},
        ReadCase{"NumberThenTabAndText", "12\tabc\r\n7\r\n", {12, 7}, true},
        ReadCase{"SecondNumberOnALineIsIgnored", "5 6\r\n7\r\n", {5, 7}, true},
        ReadCase{"LettersRightAfterNumber", "12abc\r\n", {}, false},
        ReadCase{"FailureAfterGoodLines", "1\r\n2\r\nx\r\n", {}, false},
        ReadCase{"EmptyLinesAreSkipped", "\r\n\r\n5\r\n\r\n \t\r\n6\r\n", {5, 6}, true},
        ReadCase{"LeadingBlanks", "   -3\r\n\t+4\r\n", {-3, 4}, true},
        ReadCase{"ThreeLines", "1\r\n25\r\n10\r\n", {1, 25, 10}, true},
        ReadCase{"EmptyFile", "", {}, true},
        ReadCase{"LastLineWithoutBreak", "8\r\n9", {8, 9}, true},
        ReadCase{"LineFeedOnly", "1\n2\n3\n", {1, 2, 3}, true},
        ReadCase{"CarriageReturnOnly", "1 x\r2 y\r3\r", {1, 2, 3}, true},
        ReadCase{"LargestValue", "2147483647", {2147483647}, true},
        ReadCase{"BeyondLargestValue", "2147483648", {}, false},
        ReadCase{"SmallestValue", "-2147483648", {std::numeric_limits<std::int32_t>::min()}, true},
        ReadCase{"BeyondSmallestValue", "-2147483649", {}, false},
        ReadCase{"FarBeyondRange", "99999999999999999999", {}, false},
        ReadCase{"SignAlone", "-\r\n", {}, false}, ReadCase{"DoubleSign", "--1\r\n", {}, false},
        ReadCase{"SignAfterDigits", "1-\r\n", {}, false},
        ReadCase{"Hexadecimal", "0x10\r\n", {}, false},
        ReadCase{"PascalHexadecimal", "$10\r\n", {}, false},
        ReadCase{"Exponent", "1e3\r\n", {}, false},
        ReadCase{"ThirtyTwoCharacterToken", zeros32.substr(2) + "42\r\n", {42}, true},
        ReadCase{"OverlongTokenIsNotCut", "+" + zeros32 + "1234\r\n", {}, false},
        // Bytes above 127 are text, not blanks, even where char is signed.
        ReadCase{"NonAsciiAfterNumber", "5\xC2\xA0\r\n", {}, false},
        ReadCase{"NonAsciiToken", "\xC3\xA9\r\n", {}, false},
        ReadCase{"ControlBytesAreBlanks", std::string("\0\x1a\x7", 3) + "7\r\n", {7}, true},
        ReadCase{"NothingAfterTheLastEntryIsRead",
                 std::string(startFile) + "garbage\r\n",
                 {startRecord.entries.begin(), startRecord.entries.end()},
                 true}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Random input either fails with the one format error or gives a record that
// the writer reproduces; nothing is read outside the text (checked under the
// sanitizers). A third of the inputs are random bytes, a third random number
// characters, and a third saved records with a few bytes changed, so that the
// reader often gets deep into the record before it meets a fault.
TEST(SettingsFile, RandomInputNeverCrashes) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::int32_t> anyValue(std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::size_t> length(0, 300);
    const std::string numberish = "0123456789+- \t\r\n\r\n";
    std::uniform_int_distribution<std::size_t> pick(0, numberish.size() - 1);
    int loaded = 0;
    for (int round = 0; round < 6000; ++round) {
        std::string bytes;
        if (round % 3 == 0) {
            bytes.resize(length(random));
            for (char& c : bytes)
                c = char(anyByte(random));
        } else if (round % 3 == 1) {
            bytes.resize(length(random));
            for (char& c : bytes)
                c = numberish[pick(random)];
        } else {
            SettingValues values;
            for (int n = 1; n <= SettingValues::count; ++n)
                values[n] = anyValue(random);
            bytes = formatSettings(values);
            for (int change = anyByte(random) % 4; change > 0; --change) {
                std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
                switch (anyByte(random) % 3) {
                case 0:
                    bytes[at(random)] = char(anyByte(random));
                    break;
                case 1:
                    bytes.erase(at(random), 1);
                    break;
                default:
                    bytes.insert(at(random), 1, numberish[pick(random)]);
                    break;
                }
            }
            bytes.resize(bytes.size() - std::min(bytes.size(), std::size_t(anyByte(random) % 8)));
        }
        // A copy of exactly the right size, so that any read past its end is caught.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        const auto result = parseSettings(std::string_view(exact.data(), exact.size()));
        if (!result.ok()) {
            ASSERT_EQ(result.error, FileError::InvalidNumericInput);
            continue;
        }
        ++loaded;
        const auto again = parseSettings(formatSettings(result.values));
        ASSERT_TRUE(again.ok());
        ASSERT_EQ(again.values, result.values);
    }
    EXPECT_GT(loaded, 600); // the generator does reach the success path
}

} // namespace
