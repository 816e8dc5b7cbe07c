#include "files/diskio.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using files::FileError;
using files::readFileText;
using files::writeFileAtomically;

// A fresh folder per test, removed afterwards.
class DiskIo : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "csl-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        return found;
    }

    std::string contentOf(const std::string& name) const {
        std::string text;
        int code = 0;
        EXPECT_EQ(readFileText(path(name), text, code), FileError::None);
        return text;
    }

    fs::path folder;
};

const std::string settingsText = "-1\r\n25\r\n10\r\n";

TEST_F(DiskIo, WrittenBytesAreReadBackUnchanged) {
    const std::string bytes = settingsText + std::string("\0\xff\r\n", 4);
    int code = -1;
    ASSERT_EQ(writeFileAtomically(path("a.txt"), bytes, code), FileError::None);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contentOf("a.txt"), bytes);
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"}); // no temporary file left
}

TEST_F(DiskIo, ReplacingAFileKeepsItsPermissions) {
    int code = 0;
    ASSERT_EQ(writeFileAtomically(path("a.txt"), "a much longer old content\r\n", code),
              FileError::None);
    fs::permissions(path("a.txt"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(writeFileAtomically(path("a.txt"), settingsText, code), FileError::None);
    EXPECT_EQ(contentOf("a.txt"), settingsText);
    EXPECT_EQ(fs::status(path("a.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
}

TEST_F(DiskIo, ReadFailuresHaveTheirKinds) {
    fs::create_directory(folder / "sub");
    const struct {
        std::string name;
        FileError error;
        int code;
    } cases[] = {
        {"missing.txt", FileError::FileNotFound, ENOENT},
        {"sub", FileError::AccessDenied, EISDIR}, // a folder chosen as the file
        {std::string(300, 'n'), FileError::InvalidFilename, ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        std::string text = "stale";
        int code = 0;
        EXPECT_EQ(readFileText(path(c.name), text, code), c.error) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(text, "") << c.name;
    }
}

TEST_F(DiskIo, NameTooLongIsAnInvalidFilenameAndLeavesNothing) {
    int code = 0;
    EXPECT_EQ(writeFileAtomically(path(std::string(300, 'n')), settingsText, code),
              FileError::InvalidFilename);
    EXPECT_EQ(code, ENAMETOOLONG);
    EXPECT_TRUE(names().empty());
}

TEST_F(DiskIo, SavingIntoAMissingFolderFails) {
    int code = 0;
    EXPECT_EQ(writeFileAtomically(path("nowhere/a.txt"), settingsText, code),
              FileError::FileNotFound);
    EXPECT_TRUE(names().empty());
}

// A folder where creating a file is refused. A folder without write permission
// does not stop root, so there sysfs stands in, which refuses everyone.
std::optional<std::string> deniedFolder(const fs::path& own) {
    const fs::path locked = own / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    for (const fs::path& candidate : {locked, fs::path("/sys")}) {
        const std::string probe = (candidate / "csl-probe").string();
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            return candidate.string();
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    return std::nullopt;
}

TEST_F(DiskIo, FolderWithoutWritePermissionIsAccessDenied) {
    const auto denied = deniedFolder(folder);
    if (!denied) GTEST_SKIP() << "no folder here refuses new files to this user";
    int code = 0;
    const FileError error = writeFileAtomically(*denied + "/beallit.txt", settingsText, code);
    EXPECT_EQ(error, FileError::AccessDenied);
    EXPECT_EQ(files::errorMessage(error, code), "File access denied");
}

// Stands in for write(2): takes at most `perCall` bytes a call, is interrupted
// by a signal every other call, and fails with `failure` once `capacity` bytes
// are taken.
struct FlakyDisk {
    std::size_t perCall;
    std::size_t capacity;
    int failure;
    std::size_t taken = 0;
    int calls = 0;

    ssize_t operator()(int fd, const void* buffer, std::size_t size) {
        if (++calls % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        if (taken == capacity) {
            errno = failure;
            return -1;
        }
        const std::size_t n = std::min({size, perCall, capacity - taken});
        const ssize_t written = ::write(fd, buffer, n);
        if (written > 0) taken += std::size_t(written);
        return written;
    }
};

TEST_F(DiskIo, ShortAndInterruptedWritesStillSaveEverything) {
    FlakyDisk disk{3, std::size_t(-1), 0};
    int code = 0;
    ASSERT_EQ(writeFileAtomically(path("a.txt"), settingsText, code, std::ref(disk)),
              FileError::None);
    EXPECT_EQ(contentOf("a.txt"), settingsText);
}

TEST_F(DiskIo, FailedWriteKeepsTheOldFileWhole) {
    const std::string oldText = "1\r\n2\r\n3\r\n";
    int code = 0;
    ASSERT_EQ(writeFileAtomically(path("a.txt"), oldText, code), FileError::None);
    const struct {
        int failure;
        FileError error;
    } cases[] = {{ENOSPC, FileError::DiskFull}, {EIO, FileError::Other}};
    for (const auto& c : cases) {
        FlakyDisk disk{4, 5, c.failure};
        EXPECT_EQ(
            writeFileAtomically(path("a.txt"), settingsText + settingsText, code, std::ref(disk)),
            c.error);
        EXPECT_EQ(code, c.failure);
        EXPECT_EQ(contentOf("a.txt"), oldText);
        EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
    }
    EXPECT_EQ(files::errorMessage(FileError::Other, EIO), "I/O error 5");
}

// What the child of the real disk-full test reports through its exit status.
enum ChildResult {
    Passed = 0,
    FirstSaveFailed,
    NotDiskFull,
    OldFileChanged,
    TempFileLeft,
    NoSmallDisk = 77
};

bool writeSmallFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

// Mounts a 64 KiB tmpfs on `mountPoint`, visible only to this process: in a
// mount namespace of its own, made through a user namespace when not root.
bool mountSmallDisk(const std::string& mountPoint) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        writeSmallFile("/proc/self/setgroups", "deny");
        if (!writeSmallFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeSmallFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    // Keep the mount from spreading back into the parent's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("none", mountPoint.c_str(), "tmpfs", 0, "size=64k") == 0;
}

ChildResult fillSmallDisk(const fs::path& disk) {
    if (!mountSmallDisk(disk.string())) return NoSmallDisk;
    const std::string target = (disk / "beallit.txt").string();
    const std::string oldText = "-1\r\n25\r\n10\r\n";
    int code = 0;
    if (writeFileAtomically(target, oldText, code) != FileError::None) return FirstSaveFailed;
    if (writeFileAtomically(target, std::string(256 * 1024, '7'), code) != FileError::DiskFull ||
        code != ENOSPC)
        return NotDiskFull;
    std::string text;
    if (readFileText(target, text, code) != FileError::None || text != oldText)
        return OldFileChanged;
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk))
        ++count;
    return count == 1 ? Passed : TempFileLeft;
}

TEST_F(DiskIo, FullDiskIsDiskFullAndKeepsTheOldFile) {
    const fs::path disk = folder / "disk";
    fs::create_directory(disk);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(fillSmallDisk(disk));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoSmallDisk)
        GTEST_SKIP() << "cannot mount a small tmpfs here (no user or mount namespaces)";
    EXPECT_EQ(WEXITSTATUS(status), Passed)
        << "1 first save failed, 2 not reported as a full disk, 3 old file changed, "
           "4 temporary file left behind";
}

} // namespace
