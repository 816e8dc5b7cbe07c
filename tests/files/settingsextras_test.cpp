// The settings file's entries after the 25th: the air's model, the ball and
// the weather, which an older reader never reaches.
#include "files/settingsfile.h"

#include "startfile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using files::SettingValues;

TEST(SettingsExtras, AFileWithoutThemReadsAsBefore) {
    const files::ReadResult read = files::parseSettings(startFile);
    ASSERT_TRUE(read.complete());
    EXPECT_EQ(read.values.extraCount, 0);
    EXPECT_EQ(files::formatSettings(read.values), startFile);
}

TEST(SettingsExtras, TheyFollowThe25EntriesAndReadBack) {
    files::ReadResult base = files::parseSettings(startFile);
    SettingValues v = base.values;
    v.extras = {1, 6, 30, 795, 40, 0};
    v.extraCount = 6;
    const std::string text = files::formatSettings(v);
    // An older reader's 25 lines are the file it knew, unchanged.
    EXPECT_EQ(text.substr(0, std::string(startFile).size()), startFile);
    EXPECT_EQ(text.substr(std::string(startFile).size()), "1\r\n6\r\n30\r\n795\r\n40\r\n0\r\n");
    const files::ReadResult read = files::parseSettings(text);
    ASSERT_TRUE(read.complete());
    EXPECT_EQ(read.valuesRead, 25);
    EXPECT_EQ(read.values, v);
}

TEST(SettingsExtras, ATailThatIsNotOursLeavesThe25Standing) {
    const struct {
        const char* name;
        std::string tail;
        int extraCount;
    } cases[] = {
        {"a note after the file", "saved by hand\r\n", 0},
        {"two extras, then a note", "1\r\n6\r\nnote\r\n", 0},
        {"two extras only", "1\r\n6\r\n", 2},
        {"more lines than there are extras", "1\r\n6\r\n30\r\n795\r\n40\r\n0\r\n99\r\n", 6},
    };
    for (const auto& c : cases) {
        const files::ReadResult read = files::parseSettings(std::string(startFile) + c.tail);
        ASSERT_TRUE(read.complete()) << c.name;
        EXPECT_EQ(read.values.entries, files::parseSettings(startFile).values.entries) << c.name;
        EXPECT_EQ(read.values.extraCount, c.extraCount) << c.name;
    }
}

} // namespace
