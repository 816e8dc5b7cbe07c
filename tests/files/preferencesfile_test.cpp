#include "files/preferencesfile.h"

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
using files::checkPreferencesFile;
using files::FileError;

// Only a regular file of at most 1 MiB is read at start; the answer comes
// without opening the file, so a FIFO cannot hold it up.
TEST(PreferencesFile, OnlyASmallRegularFileIsRead) {
    std::string pattern = testing::TempDir() + "csl-prefs-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const auto at = [&](const char* name) { return (dir / name).string(); };
    std::ofstream(at("small.conf")) << "[General]\nnyelv=hu\n";
    fs::create_directory(at("folder.conf"));
    ASSERT_EQ(::mkfifo(at("fifo.conf").c_str(), 0600), 0);
    fs::create_symlink("fifo.conf", at("link.conf"));
    for (const auto& [name, size] : {std::pair{"largest.conf", files::maxPreferencesFileSize},
                                     std::pair{"huge.conf", files::maxPreferencesFileSize + 1}}) {
        std::ofstream(at(name));
        fs::resize_file(at(name), size); // sparse
    }
    const struct {
        std::string name;
        FileError error;
    } cases[] = {
        {at("missing.conf"), FileError::None},
        {at("small.conf"), FileError::None},
        {at("largest.conf"), FileError::None},
        {at("huge.conf"), FileError::TooLarge},
        {at("fifo.conf"), FileError::NotRegularFile},
        {at("link.conf"), FileError::NotRegularFile},
        {at("folder.conf"), FileError::NotRegularFile},
        {"/dev/zero", FileError::NotRegularFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkPreferencesFile(c.name), c.error) << c.name;
    fs::remove_all(dir);
}

} // namespace
