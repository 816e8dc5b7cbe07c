#include "files/diskio.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/capability.h>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "plainrights.h"

namespace {

namespace fs = std::filesystem;
using files::FileError;
using files::saveFile;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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

    std::string contentOf(const std::string& name) const { return fileText(path(name)); }

    fs::path folder;
};

const std::string settingsText = "-1\r\n25\r\n10\r\n";

TEST_F(DiskIo, WrittenBytesAreReadBackUnchanged) {
    const std::string bytes = settingsText + std::string("\0\xff\r\n", 4);
    const files::SaveOutcome saved = saveFile(path("a.txt"), bytes);
    ASSERT_EQ(saved.error, FileError::None);
    EXPECT_EQ(saved.systemCode, 0);
    EXPECT_EQ(contentOf("a.txt"), bytes);
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"}); // no temporary file left
}

TEST_F(DiskIo, ReplacingAFileKeepsItsPermissions) {
    ASSERT_TRUE(saveFile(path("a.txt"), "a much longer old content\r\n").ok());
    fs::permissions(path("a.txt"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(saveFile(path("a.txt"), settingsText).ok());
    EXPECT_EQ(contentOf("a.txt"), settingsText);
    EXPECT_EQ(fs::status(path("a.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
}

TEST_F(DiskIo, NameTooLongIsAnInvalidFilenameAndLeavesNothing) {
    const files::SaveOutcome saved = saveFile(path(std::string(300, 'n')), settingsText);
    EXPECT_EQ(saved.error, FileError::InvalidFilename);
    EXPECT_EQ(saved.systemCode, ENAMETOOLONG);
    EXPECT_TRUE(names().empty());
}

TEST_F(DiskIo, SavingIntoAMissingFolderFails) {
    EXPECT_EQ(saveFile(path("nowhere/a.txt"), settingsText).error, FileError::FileNotFound);
    EXPECT_TRUE(names().empty());
}

// A folder where creating a file is refused. A folder without write permission
// stops root only while root's rights are laid down; where that cannot be done,
// sysfs stands in, which refuses everyone.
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
    const testsupport::PlainFileRights plain;
    const auto denied = deniedFolder(folder);
    if (!denied) GTEST_SKIP() << "no folder here refuses new files to this user";
    const files::SaveOutcome saved = saveFile(*denied + "/beallit.txt", settingsText);
    EXPECT_EQ(saved.error, FileError::AccessDenied);
}

// What a save must leave around the file, situation by situation: links stay
// links, rights are obeyed and kept, and what is not a regular file is never
// replaced. Every case saves "new" over a file that held "old content".
struct Situation {
    const char* name;
    // Lays out the situation in `dir` and returns the name to save under.
    std::string (*setUp)(const fs::path& dir);
    FileError error;
    // The file whose content is checked afterwards, and the content expected.
    const char* checked;
    const char* content;
    // What must still hold of the names in the folder afterwards.
    bool (*holds)(const fs::path& dir);
};

constexpr const char* oldContent = "old content\r\n";

void put(const fs::path& file, const char* text) {
    std::ofstream(file, std::ios::binary) << text;
}

bool onlyNames(const fs::path& dir, std::vector<std::string> expected) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    return found == expected;
}

const Situation situations[] = {
    {"link to a file",
     [](const fs::path& d) {
         put(d / "real.txt", oldContent);
         fs::create_symlink("real.txt", d / "link.txt");
         return (d / "link.txt").string();
     },
     FileError::None, "real.txt", "new",
     [](const fs::path& d) {
         return fs::is_symlink(d / "link.txt") && onlyNames(d, {"link.txt", "real.txt"});
     }},
    {"link into another folder",
     [](const fs::path& d) {
         fs::create_directory(d / "sub");
         put(d / "sub" / "real.txt", oldContent);
         fs::create_symlink("sub/real.txt", d / "link.txt");
         return (d / "link.txt").string();
     },
     FileError::None, "sub/real.txt", "new",
     [](const fs::path& d) {
         return fs::is_symlink(d / "link.txt") && onlyNames(d / "sub", {"real.txt"});
     }},
    {"link to a file not yet there",
     [](const fs::path& d) {
         fs::create_symlink("later.txt", d / "link.txt");
         return (d / "link.txt").string();
     },
     FileError::None, "later.txt", "new",
     [](const fs::path& d) {
         return fs::is_symlink(d / "link.txt") && onlyNames(d, {"link.txt", "later.txt"});
     }},
    {"read-only file",
     [](const fs::path& d) {
         put(d / "a.txt", oldContent);
         fs::permissions(d / "a.txt", fs::perms::owner_read | fs::perms::group_read);
         return (d / "a.txt").string();
     },
     FileError::AccessDenied, "a.txt", oldContent,
     [](const fs::path& d) {
         return fs::status(d / "a.txt").permissions() ==
                    (fs::perms::owner_read | fs::perms::group_read) &&
                onlyNames(d, {"a.txt"});
     }},
    // Nothing can be written beside it, so a save could only overwrite it
    // where it is, and a kill meanwhile would tear it: refused, kept whole.
    {"writable file in a read-only folder",
     [](const fs::path& d) {
         fs::create_directory(d / "ro");
         put(d / "ro" / "a.txt", oldContent);
         fs::permissions(d / "ro" / "a.txt",
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
         fs::permissions(d / "ro", fs::perms::owner_read | fs::perms::owner_exec);
         return (d / "ro" / "a.txt").string();
     },
     FileError::NoSafeRewrite, "ro/a.txt", oldContent,
     [](const fs::path& d) {
         return fs::status(d / "ro" / "a.txt").permissions() ==
                    (fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read) &&
                onlyNames(d / "ro", {"a.txt"});
     }},
    {"new file in a read-only folder",
     [](const fs::path& d) {
         fs::create_directory(d / "ro");
         fs::permissions(d / "ro", fs::perms::owner_read | fs::perms::owner_exec);
         return (d / "ro" / "a.txt").string();
     },
     FileError::AccessDenied, nullptr, nullptr,
     [](const fs::path& d) { return onlyNames(d / "ro", {}); }},
    {"folder",
     [](const fs::path& d) {
         fs::create_directory(d / "a.txt");
         return (d / "a.txt").string();
     },
     FileError::IsFolder, nullptr, nullptr,
     [](const fs::path& d) { return fs::is_directory(d / "a.txt") && onlyNames(d, {"a.txt"}); }},
    {"FIFO that nobody reads", // refused at once rather than waiting for a reader
     [](const fs::path& d) {
         ::mkfifo((d / "pipe").c_str(), 0600);
         return (d / "pipe").string();
     },
     FileError::NoReader, nullptr, nullptr,
     [](const fs::path& d) { return fs::is_fifo(d / "pipe") && onlyNames(d, {"pipe"}); }},
};

void PrintTo(const Situation& k, std::ostream* out) {
    *out << k.name;
}

class SaveSituation : public ::testing::TestWithParam<Situation> {};

TEST_P(SaveSituation, KeepsWhatIsAroundTheFile) {
    const Situation& k = GetParam();
    std::string pattern = testing::TempDir() + "csl-save-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    {
        // Rights bind as they would for an ordinary user, also when the tests run as root.
        const testsupport::PlainFileRights plain;
        if (!plain.active()) {
            fs::remove_all(dir);
            GTEST_SKIP() << "running as root and cannot lay down root's rights over files";
        }
        const std::string name = k.setUp(dir);
        const files::SaveOutcome saved = saveFile(name, "new");
        EXPECT_EQ(saved.error, k.error) << saved.systemCode;
        if (k.checked) {
            EXPECT_EQ(fileText((dir / k.checked).string()), k.content);
        }
        EXPECT_TRUE(k.holds(dir));
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveSituation, ::testing::ValuesIn(situations),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// What is not a regular file is written, never replaced: a FIFO with a reader
// gets the bytes, and a device node stays a device node.
TEST_F(DiskIo, SpecialFilesAreWrittenDirectly) {
    const std::string pipe = path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(saveFile(pipe, settingsText).ok());
    char buffer[64] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), ssize_t(settingsText.size()));
    EXPECT_EQ(std::string(buffer), settingsText);
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));

    // A null device of our own (making one needs root): the real /dev/null is
    // never put at risk.
    const std::string null = path("null");
    if (::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here (not root)";
    EXPECT_TRUE(saveFile(null, settingsText).ok());
    EXPECT_TRUE(fs::is_character_file(null));
    EXPECT_EQ(names().size(), 2u); // nothing left beside them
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
    ASSERT_TRUE(saveFile(path("a.txt"), settingsText, std::ref(disk)).ok());
    EXPECT_EQ(contentOf("a.txt"), settingsText);
}

TEST_F(DiskIo, FailedWriteKeepsTheOldFileWhole) {
    const std::string oldText = "1\r\n2\r\n3\r\n";
    ASSERT_TRUE(saveFile(path("a.txt"), oldText).ok());
    const struct {
        int failure;
        FileError error;
    } cases[] = {{ENOSPC, FileError::DiskFull}, {EIO, FileError::Other}};
    for (const auto& c : cases) {
        FlakyDisk disk{4, 5, c.failure};
        const files::SaveOutcome saved =
            saveFile(path("a.txt"), settingsText + settingsText, std::ref(disk));
        EXPECT_EQ(saved.error, c.error);
        EXPECT_EQ(saved.systemCode, c.failure);
        EXPECT_TRUE(saved.whileWriting);
        EXPECT_EQ(contentOf("a.txt"), oldText);
        EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
    }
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
    if (!saveFile(target, oldText).ok()) return FirstSaveFailed;
    const files::SaveOutcome full = saveFile(target, std::string(256 * 1024, '7'));
    if (full.error != FileError::DiskFull || full.systemCode != ENOSPC) return NotDiskFull;
    if (fileText(target) != oldText) return OldFileChanged;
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


// Runs `body` in a child process and returns its exit status (-1 when it was
// killed): for what changes the process's own streams, or kills it.
int inChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -2;
    if (child == 0) ::_exit(body());
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAllFrom(int fd) {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    return text;
}

// A name that reaches our own standard output or standard error, whatever that
// is (a pipe, a socket, a file the shell opened), is written on that stream:
// the link text of a pipe ("pipe:[N]") is no path, and a file that we have
// open as standard output must stay the file we write on.
TEST_F(DiskIo, NamesOfOurOwnStreamsWriteOnTheStream) {
    const struct {
        const char* name;
        int stream;
    } names[] = {
        {"/dev/stdout", STDOUT_FILENO},
        {"/proc/self/fd/1", STDOUT_FILENO},
        {"/dev/fd/1", STDOUT_FILENO},
        {"/dev/stderr", STDERR_FILENO},
    };
    for (const auto& n : names) {
        // A pipe and a socket: what the child saves arrives at the other end.
        for (const bool socket : {false, true}) {
            int ends[2];
            ASSERT_EQ(socket ? ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) : ::pipe(ends), 0);
            const int status = inChild([&] {
                ::close(ends[0]);
                ::dup2(ends[1], n.stream);
                return saveFile(n.name, settingsText).ok() ? 0 : 1;
            });
            ::close(ends[1]);
            EXPECT_EQ(status, 0) << n.name << (socket ? " socket" : " pipe");
            EXPECT_EQ(readAllFrom(ends[0]), settingsText) << n.name << (socket ? " socket" : " pipe");
            ::close(ends[0]);
        }
    }

    // A file that the shell opened as standard output (`> out.csv`): it is
    // written where the stream stands and never replaced, so what is printed
    // afterwards follows in the same file. Reached through /dev/stdout and by
    // its own name alike.
    for (const std::string& name : {std::string("/dev/stdout"), path("out.csv")}) {
        put(path("out.csv"), "stale content that the shell truncates");
        const int out = ::open(path("out.csv").c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(out, 0);
        struct stat before {};
        ASSERT_EQ(::fstat(out, &before), 0);
        const int status = inChild([&] {
            ::dup2(out, STDOUT_FILENO);
            if (!saveFile(name, "csv\n").ok()) return 1;
            return ::write(STDOUT_FILENO, "report\n", 7) == 7 ? 0 : 2;
        });
        ::close(out);
        EXPECT_EQ(status, 0) << name;
        EXPECT_EQ(contentOf("out.csv"), "csv\nreport\n") << name;
        struct stat after {};
        ASSERT_EQ(::stat(path("out.csv").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << name << ": the file was replaced";
    }
}

// A pipe reached through a link that is not one of our streams is written
// directly too, not taken for a path.
TEST_F(DiskIo, APipeReachedThroughALinkIsWrittenDirectly) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    fs::create_symlink("/proc/self/fd/" + std::to_string(ends[1]), path("link"));
    EXPECT_TRUE(saveFile("/proc/self/fd/" + std::to_string(ends[1]), "one\n").ok());
    EXPECT_TRUE(saveFile(path("link"), "two\n").ok());
    ::close(ends[1]);
    EXPECT_EQ(readAllFrom(ends[0]), "one\ntwo\n");
    ::close(ends[0]);
    EXPECT_TRUE(fs::is_symlink(path("link")));
}

// Hard links stay one file: a save through either name changes both, and
// the file keeps its inode.
TEST_F(DiskIo, AFileWithHardLinksIsRewrittenInPlace) {
    put(path("a.txt"), "a much longer old content\r\n");
    fs::create_hard_link(path("a.txt"), path("b.txt"));
    const auto inode = [](const std::string& p) {
        struct stat info {};
        ::stat(p.c_str(), &info);
        return info.st_ino;
    };
    const auto before = inode(path("a.txt"));
    ASSERT_TRUE(saveFile(path("a.txt"), settingsText).ok());
    EXPECT_EQ(contentOf("a.txt"), settingsText);
    EXPECT_EQ(contentOf("b.txt"), settingsText);
    EXPECT_EQ(inode(path("a.txt")), before);
    EXPECT_EQ(fs::hard_link_count(path("b.txt")), 2u);
    EXPECT_EQ(names().size(), 2u);
}

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

// Root saving another user's file gives the new file that user's owner, group
// and mode: the owner can still read it.
TEST_F(DiskIo, ReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    put(path("a.txt"), oldContent);
    ASSERT_EQ(::chown(path("a.txt").c_str(), nobody, nogroup), 0);
    ASSERT_EQ(::chmod(path("a.txt").c_str(), 0640), 0);
    ASSERT_TRUE(saveFile(path("a.txt"), settingsText).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path("a.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nogroup);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(contentOf("a.txt"), settingsText);
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
}

// In a sticky folder (like /tmp) only a file's owner may replace it, but
// others may be allowed to write it: such a save is written in place.
TEST_F(DiskIo, AnothersWritableFileInAStickyFolderIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    const fs::path sticky = folder / "sticky";
    fs::create_directory(sticky);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(::chown(sticky.c_str(), nobody, nogroup), 0);
    const std::string file = (sticky / "a.txt").string();
    put(file, oldContent);
    ASSERT_EQ(::chown(file.c_str(), nobody, nogroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    {
        // Neither the file's nor the folder's owner, and without root's rights.
        const testsupport::PlainFileRights plain;
        if (!plain.active()) GTEST_SKIP() << "cannot lay down root's rights over files";
        const files::SaveOutcome saved = saveFile(file, settingsText);
        EXPECT_EQ(saved.error, FileError::None) << saved.systemCode;
    }
    EXPECT_EQ(fileText(file), settingsText);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_TRUE(onlyNames(sticky, {"a.txt"}));
}

// A save killed halfway leaves nothing beside its target where the file system
// has unnamed files; where it has not, the next save of that name clears away
// what the killed one left, and nothing else.
TEST_F(DiskIo, AKilledSaveLeavesNothingBehind) {
    const auto killedSave = [&](files::TemporaryFile temporary) {
        return inChild([&] {
            const auto dieHalfway = [](int fd, const void* buffer, std::size_t size) {
                const ssize_t written = ::write(fd, buffer, size / 2);
                ::kill(::getpid(), SIGKILL);
                return written;
            };
            saveFile(path("a.txt"), std::string(100000, '7'), dieHalfway, temporary);
            return 0;
        });
    };
    put(path("a.txt"), oldContent);

    const int probe = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe >= 0) {
        ::close(probe);
        EXPECT_EQ(killedSave(files::TemporaryFile::Unnamed), -1);
        EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
        EXPECT_EQ(contentOf("a.txt"), oldContent);
    }

    EXPECT_EQ(killedSave(files::TemporaryFile::Named), -1);
    EXPECT_EQ(names().size(), 2u) << "the killed save's file is left";
    EXPECT_EQ(contentOf("a.txt"), oldContent);
    // Not its to remove: a temporary file of another name's saves, and one of
    // this name that a living save holds.
    const std::string others = files::temporaryPrefix("b.txt") + "000000000000.tmp";
    put(path(others), "b");
    const std::string living = files::temporaryPrefix("a.txt") + "000000000000.tmp";
    put(path(living), "a");
    const int held = ::open(path(living).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(saveFile(path("a.txt"), settingsText, [](int fd, const void* b, std::size_t n) {
                    return ::write(fd, b, n);
                }, files::TemporaryFile::Named).ok());
    ::close(held);
    EXPECT_EQ(contentOf("a.txt"), settingsText);
    std::vector<std::string> left = names();
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {"a.txt", others, living};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// Drops, for the rest of this (child) process, the capabilities that let root
// write any file, act as any file's owner and give files away. False where
// they cannot be dropped.
bool dropRootRights() {
    if (::geteuid() != 0) return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

// A file that is rewritten in place, each way it comes to be: a kill while
// its old bytes are overwritten leaves the new content whole beside it, and
// the next save leaves the folder as it was.
struct InPlaceCase {
    const char* name;
    bool needsRoot;
    // Lays out the folder and returns the file to save.
    std::string (*setUp)(const fs::path& dir);
};

const InPlaceCase inPlaceCases[] = {
    {"hard links", false,
     [](const fs::path& d) {
         put(d / "a.txt", oldContent);
         fs::create_hard_link(d / "a.txt", d / "b.txt");
         return (d / "a.txt").string();
     }},
    {"another's file in a sticky folder", true,
     [](const fs::path& d) {
         const fs::path sticky = d / "sticky";
         fs::create_directory(sticky);
         ::chmod(sticky.c_str(), 01777);
         ::chown(sticky.c_str(), nobody, nogroup);
         put(sticky / "a.txt", oldContent);
         ::chown((sticky / "a.txt").c_str(), nobody, nogroup);
         ::chmod((sticky / "a.txt").c_str(), 0666);
         return (sticky / "a.txt").string();
     }},
    {"an owner that cannot be kept", true,
     [](const fs::path& d) {
         put(d / "a.txt", oldContent);
         ::chown((d / "a.txt").c_str(), nobody, nogroup);
         ::chmod((d / "a.txt").c_str(), 0666);
         return (d / "a.txt").string();
     }},
};

class InPlaceSave : public DiskIo, public testing::WithParamInterface<InPlaceCase> {};

TEST_P(InPlaceSave, AKillWhileOverwritingLeavesTheNewContentWhole) {
    const InPlaceCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another user";
    const std::string target = c.setUp(folder);
    const fs::path dir = fs::path(target).parent_path();
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    const std::string newContent(200000, '7');

    // Killed halfway through the writing into the file itself.
    const int status = inChild([&] {
        if (!dropRootRights()) return 3;
        const auto dieInTheFile = [&](int fd, const void* buffer, std::size_t size) -> ssize_t {
            struct stat written {};
            if (::fstat(fd, &written) == 0 && written.st_ino == before.st_ino) {
                [[maybe_unused]] const ssize_t half = ::write(fd, buffer, size / 2);
                ::kill(::getpid(), SIGKILL);
            }
            return ::write(fd, buffer, size);
        };
        const files::SaveOutcome saved = saveFile(target, newContent, dieInTheFile);
        return saved.ok() ? 2 : 1; // the file was replaced, not overwritten
    });
    if (status == 3) GTEST_SKIP() << "cannot lay down root's rights";
    ASSERT_EQ(status, -1) << "the save never wrote into the file itself";
    const std::string left = fileText(target);
    bool whole = left == oldContent || left == newContent;
    for (const auto& entry : fs::directory_iterator(dir))
        whole = whole || fileText(entry.path().string()) == newContent;
    EXPECT_TRUE(whole) << "neither the old nor the new content is whole anywhere";

    // The next save completes the file and clears away the killed one's copy.
    std::vector<std::string> namesBefore;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(".csavarlabda-", 0) != 0)
            namesBefore.push_back(entry.path().filename().string());
    EXPECT_EQ(inChild([&] {
                  if (!dropRootRights()) return 3;
                  return saveFile(target, settingsText).ok() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(fileText(target), settingsText);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_TRUE(onlyNames(dir, namesBefore));
}

INSTANTIATE_TEST_SUITE_P(Saves, InPlaceSave, ::testing::ValuesIn(inPlaceCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A save by root of another user's file that was killed after its new file
// had been given that user leaves a file of that user behind: root's next
// save of the file removes it all the same.
TEST_F(DiskIo, RootsNextSaveRemovesWhatAKilledSaveOfAnothersFileLeft) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    put(path("a.txt"), oldContent);
    ASSERT_EQ(::chown(path("a.txt").c_str(), nobody, nogroup), 0);
    EXPECT_EQ(inChild([&] {
                  const auto dieHalfway = [](int fd, const void* buffer, std::size_t size) {
                      const ssize_t written = ::write(fd, buffer, size / 2);
                      ::kill(::getpid(), SIGKILL);
                      return written;
                  };
                  saveFile(path("a.txt"), std::string(1000, '7'), dieHalfway,
                           files::TemporaryFile::Named);
                  return 0;
              }),
              -1);
    ASSERT_EQ(names().size(), 2u) << "the killed save's file is left";
    ASSERT_TRUE(saveFile(path("a.txt"), settingsText).ok());
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(contentOf("a.txt"), settingsText);
}

// A raw POSIX access control list: the owner rw-, the user nobody rw-, the
// group r--, the mask rw-, others r--.
std::string accessList() {
    std::string acl;
    const auto u16 = [&](unsigned v) {
        acl += char(v & 0xff);
        acl += char(v >> 8);
    };
    const auto u32 = [&](unsigned v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    u32(2); // the format's version
    const unsigned entries[][3] = {{0x01, 6, 0xffffffff},
                                   {0x02, 6, nobody},
                                   {0x04, 4, 0xffffffff},
                                   {0x10, 6, 0xffffffff},
                                   {0x20, 4, 0xffffffff}};
    for (const auto& e : entries) {
        u16(e[0]);
        u16(e[1]);
        u32(e[2]);
    }
    return acl;
}

// The file's access control list and its other extended attributes stay
// with it, and its group gains no rights.
TEST_F(DiskIo, ASaveKeepsTheAccessControlListAndExtendedAttributes) {
    put(path("f.csv"), oldContent);
    ::chmod(path("f.csv").c_str(), 0644);
    const std::string acl = accessList();
    if (::setxattr(path("f.csv").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) !=
        0)
        GTEST_SKIP() << "this file system keeps no access control lists";
    const bool userAttributes = ::setxattr(path("f.csv").c_str(), "user.csl", "kept", 4, 0) == 0;
    struct stat before {};
    ASSERT_EQ(::stat(path("f.csv").c_str(), &before), 0);

    ASSERT_TRUE(saveFile(path("f.csv"), settingsText).ok());
    EXPECT_EQ(contentOf("f.csv"), settingsText);
    char value[256];
    const ssize_t length =
        ::getxattr(path("f.csv").c_str(), "system.posix_acl_access", value, sizeof value);
    ASSERT_GT(length, 0) << "the access control list is gone";
    EXPECT_EQ(std::string(value, std::size_t(length)), acl);
    if (userAttributes) {
        const ssize_t got = ::getxattr(path("f.csv").c_str(), "user.csl", value, sizeof value);
        EXPECT_EQ(std::string(value, std::size_t(std::max<ssize_t>(got, 0))), "kept");
    }
    struct stat after {};
    ASSERT_EQ(::stat(path("f.csv").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(names(), std::vector<std::string>{"f.csv"});
}

// The sound behaviours of the ordinary save hold with named temporary files too.
TEST_F(DiskIo, NamedTemporaryFilesKeepTheOldFileOnFailure) {
    const std::string oldText = "1\r\n2\r\n3\r\n";
    put(path("a.txt"), oldText.c_str());
    FlakyDisk disk{4, 5, ENOSPC};
    const files::SaveOutcome saved =
        saveFile(path("a.txt"), settingsText + settingsText, std::ref(disk),
                 files::TemporaryFile::Named);
    EXPECT_EQ(saved.error, FileError::DiskFull);
    EXPECT_EQ(contentOf("a.txt"), oldText);
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
}

} // namespace
