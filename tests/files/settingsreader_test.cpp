#include "files/settingsreader.h"
#include "startfile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using files::FileError;
using files::readSettingsFile;


class SettingsReader : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "csl-reader-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    void put(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    fs::path folder;
};

TEST_F(SettingsReader, ReadsWhatTheTextReaderReads) {
    put("a.txt", startFile);
    const files::ReadResult read = readSettingsFile(path("a.txt"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.values, files::parseSettings(startFile).values);
    EXPECT_EQ(read.values[19], 129);

    // Entries that straddle the reader's pieces, at every offset around 4 KiB,
    // and a file of exactly the largest size: 25 numbers, then blanks.
    for (std::size_t lead = 4090; lead <= 4100; ++lead) {
        put("b.txt", std::string(lead, ' ') + startFile);
        EXPECT_EQ(readSettingsFile(path("b.txt")).values, read.values) << lead;
    }
    std::string largest = startFile;
    largest.resize(files::maxSettingsFileSize, ' ');
    put("c.txt", largest);
    EXPECT_EQ(readSettingsFile(path("c.txt")).values, read.values);
}

// Every refusal comes at once (a FIFO without a writer would block a plain
// open for ever) and before a byte is read.
TEST_F(SettingsReader, RefusesWhatIsNoSettingsFile) {
    fs::create_directory(folder / "sub");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    put("big.txt", std::string(startFile) + std::string(files::maxSettingsFileSize, ' '));
    // A sparse gigabyte: no disk used, but a reader that took it whole would
    // allocate it all.
    {
        const int fd = ::open(path("sparse.txt").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t(1) << 30), 0);
        ::close(fd);
    }
    const struct {
        std::string name;
        FileError error;
        int code;
    } cases[] = {
        {path("missing.txt"), FileError::FileNotFound, ENOENT},
        {path(std::string(300, 'n')), FileError::InvalidFilename, ENAMETOOLONG},
        {path("sub"), FileError::NotRegularFile, 0},
        {path("pipe"), FileError::NotRegularFile, 0},
        {"/dev/zero", FileError::NotRegularFile, 0},
        {"/dev/urandom", FileError::NotRegularFile, 0},
        {path("big.txt"), FileError::TooLarge, 0},
        {path("sparse.txt"), FileError::TooLarge, 0},
    };
    for (const auto& c : cases) {
        const files::ReadResult read = readSettingsFile(c.name);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.systemCode, c.code) << c.name;
        EXPECT_EQ(read.values, files::SettingValues{}) << c.name;
    }
}

// A short file loads with its missing values as 0, as before, and says how
// many values it held, so the user can be told.
TEST_F(SettingsReader, CountsTheValuesAShortFileHeld) {
    std::string lines24;
    for (int n = 1; n <= 24; ++n)
        lines24 += std::to_string(n) + "\r\n";
    const struct {
        const char* name;
        std::string content;
        int valuesRead;
    } cases[] = {
        {"empty", "", 0},
        {"blanks only, the largest size", std::string(files::maxSettingsFileSize, ' '), 0},
        {"three values among text and empty lines", "1\n\n 20 seconds\n3\n", 3},
        {"24 lines", lines24, 24},
        {"a last value without a line break", lines24 + "25", 25},
        {"a whole file", startFile, 25},
        {"more than 25 lines", std::string(startFile) + "26\r\n27\r\n", 25},
    };
    for (const auto& c : cases) {
        put("a.txt", c.content);
        const files::ReadResult read = readSettingsFile(path("a.txt"));
        ASSERT_TRUE(read.ok()) << c.name;
        EXPECT_EQ(read.valuesRead, c.valuesRead) << c.name;
        EXPECT_EQ(read.complete(), c.valuesRead == 25) << c.name;
        for (int n = c.valuesRead + 1; n <= 25; ++n)
            EXPECT_EQ(read.values[n], 0) << c.name << ", entry " << n;
    }
    EXPECT_EQ(readSettingsFile(path("a.txt")).values[24], -1);
}

} // namespace
