#include "files/diskio.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace files {

namespace {

// How many links in a row are followed before the name counts as a loop, as
// the system's own limit for a path.
constexpr int maxLinks = 40;

SaveOutcome failed(int errnoValue, bool whileWriting) {
    return {errorFromErrno(errnoValue), errnoValue, whileWriting};
}

// The folder that holds `path`, where the temporary file must live so that the
// final rename stays within one file system and is atomic.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Follows symbolic links from `path` to the name that is really written.
// Returns 0 with `target` and its lstat in `info` (`exists` false when nothing
// is there yet), or the errno that stops the save.
int resolveLinks(const std::string& path, std::string& target, struct stat& info, bool& exists) {
    target = path;
    for (int links = 0; links <= maxLinks; ++links) {
        if (::lstat(target.c_str(), &info) != 0) {
            exists = false;
            return errno == ENOENT ? 0 : errno;
        }
        exists = true;
        if (!S_ISLNK(info.st_mode)) return 0;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), buffer, sizeof buffer);
        if (length < 0) return errno;
        if (length == ssize_t(sizeof buffer)) return ENAMETOOLONG;
        std::string next(buffer, std::size_t(length));
        // A relative link is read from the folder that holds the link.
        if (next.empty() || next.front() != '/') next = folderOf(target) + "/" + next;
        target = std::move(next);
    }
    return ELOOP;
}

// The name of `path` within its folder.
std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Twelve random hexadecimal digits.
std::string randomDigits() {
    static thread_local std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<unsigned> hexDigit(0, 15);
    std::string digits;
    for (int i = 0; i < 12; ++i)
        digits += "0123456789abcdef"[hexDigit(random)];
    return digits;
}

// A temporary file of ours, held locked for as long as we hold it open, so a
// later save can tell one that a killed save left from one still being written.
void lockAsOurs(int fd) {
    ::flock(fd, LOCK_EX | LOCK_NB);
}

// Removes the temporary files of `prefix` in `folder` that no living save
// holds: those that a killed save left behind. Only regular files of this
// user or of `owner` (the saved file's, which a save by root gives them) are
// touched.
void removeStaleTemporaries(const std::string& folder, const std::string& prefix, uid_t owner) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() + 4 || name.substr(0, prefix.size()) != prefix ||
            name.substr(name.size() - 4) != ".tmp")
            continue;
        const std::string stale = folder + "/" + std::string(name);
        const int fd =
            ::open(stale.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            (info.st_uid == ::geteuid() || info.st_uid == owner) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(stale.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// Creates a new, empty file with an unused name in `folder`, of the pattern
// `prefix` + random digits + ".tmp". Returns the descriptor, or -1 with errno set.
int createNamedTemporary(const std::string& folder, const std::string& prefix, mode_t mode,
                         std::string& tempPath) {
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        tempPath = folder + "/" + prefix + randomDigits() + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) lockAsOurs(fd);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The new file of a replacing save, not yet in place.
struct NewFile {
    int fd = -1;
    std::string name; // empty while the file has none
};

// A file without a name in `folder`, which a kill simply takes away. Returns
// -1 with errno set where the file system cannot make one.
int createUnnamedTemporary(const std::string& folder, mode_t mode) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) lockAsOurs(fd);
    return fd;
}

// Gives an unnamed file a name of the temporary pattern, so it can be renamed
// over the target. Returns 0 or the errno of the failure.
int nameTemporary(NewFile& file, const std::string& folder, const std::string& prefix) {
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(file.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folder + "/" + prefix + randomDigits() + ".tmp";
        // AT_EMPTY_PATH needs a privilege that ordinary users lack; the link
        // under /proc does the same for everyone.
        if (::linkat(file.fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
            ::linkat(AT_FDCWD, byDescriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
            file.name = name;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Makes the rename itself durable. A failure here does not undo the save, which
// is already complete and visible, so it is not reported.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A device or a FIFO: opened without waiting for a reader, then written as a
// stream. Nothing is flushed to a disk, since there is none behind it.
SaveOutcome writeSpecialFile(const std::string& target, std::string_view data,
                             const WriteCall& writeCall) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(errno, false);
    // From here on a full pipe waits for its reader like any other stream.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int error = writeAll(fd, data, writeCall);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error == 0 ? SaveOutcome{} : failed(error, true);
}

// A regular file rewritten where it is, from the complete new file `copy`
// beside it: a kill while the old bytes are overwritten leaves the new content
// whole in the copy, which is removed only once the file holds it. The new
// size is reserved first, so a full disk is found before the old content is
// touched (where the file system can reserve space).
SaveOutcome rewriteFromCopy(const std::string& target, std::string_view data,
                            const WriteCall& writeCall, const std::string& copy) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(errno, false);
    if (!data.empty() && ::fallocate(fd, 0, 0, off_t(data.size())) != 0 && errno != EOPNOTSUPP) {
        const int error = errno;
        ::close(fd);
        return failed(error, false);
    }
    int error = writeAll(fd, data, writeCall);
    if (error == 0 && ::ftruncate(fd, off_t(data.size())) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    // On failure too: what is left of the old content is no use to keep the
    // copy for, and a later save writes the whole file again.
    if (error == 0) ::unlink(copy.c_str());
    return error == 0 ? SaveOutcome{} : failed(error, true);
}

// Gives the new file the extended attributes of the old one (its access
// control list among them). False when one of them cannot be given.
bool copyAttributes(const std::string& from, int to) {
    const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
    if (size == 0) return true;
    if (size < 0) return errno == ENOTSUP;
    std::vector<char> names(std::size_t(size) + 1, '\0');
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size() - 1);
    if (got < 0) return false;
    for (const char* name = names.data(); name < names.data() + got;
         name += std::strlen(name) + 1) {
        const ssize_t length = ::getxattr(from.c_str(), name, nullptr, 0);
        if (length < 0) return false;
        std::vector<char> value(std::size_t(length) + 1);
        const ssize_t read = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (read < 0 || ::fsetxattr(to, name, value.data(), std::size_t(read), 0) != 0)
            return false;
    }
    return true;
}

// Writes on one of our own standard streams, which stays open.
SaveOutcome writeOwnStream(int fd, std::string_view data, const WriteCall& writeCall) {
    const int error = writeAll(fd, data, writeCall);
    return error == 0 ? SaveOutcome{} : failed(error, true);
}

// Standard output or standard error, when `reached` is the file that one of
// them has open; otherwise -1.
int ownStreamOf(const struct stat& reached) {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (::fstat(fd, &stream) == 0 && stream.st_dev == reached.st_dev &&
            stream.st_ino == reached.st_ino) {
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY) return fd;
        }
    }
    return -1;
}

} // namespace

int writeAll(int fd, std::string_view data, const WriteCall& writeCall) {
    while (!data.empty()) {
        const ssize_t written = writeCall(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A file that takes nothing although bytes were offered will not take
        // them on a retry either.
        if (written == 0) return EIO;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

SaveOutcome saveFile(const std::string& path, std::string_view data) {
    return saveFile(path, data, [](int fd, const void* buffer, std::size_t size) {
        return ::write(fd, buffer, size);
    });
}

SaveOutcome saveFile(const std::string& path, std::string_view data, const WriteCall& writeCall) {
    return saveFile(path, data, writeCall, TemporaryFile::Unnamed);
}

bool reachesStandardOutput(const std::string& path) {
    struct stat reached {};
    return ::stat(path.c_str(), &reached) == 0 && ownStreamOf(reached) == STDOUT_FILENO;
}

std::string temporaryPrefix(const std::string& fileName) {
    // FNV-1a of the name: short and fixed in length, so a target whose name
    // is near the length limit still gets a temporary file.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : fileName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(".csavarlabda-") + digits + "-";
}

SaveOutcome saveFile(const std::string& path, std::string_view data, const WriteCall& writeCall,
                     TemporaryFile temporary) {
    // What the name finally reaches, through every link, also those under
    // /proc that name a pipe or a socket and cannot be read as a path.
    struct stat reached {};
    if (::stat(path.c_str(), &reached) == 0) {
        if (const int stream = ownStreamOf(reached); stream >= 0)
            return writeOwnStream(stream, data, writeCall);
        if (!S_ISREG(reached.st_mode) && !S_ISDIR(reached.st_mode))
            return writeSpecialFile(path, data, writeCall);
    }

    std::string target;
    struct stat info {};
    bool exists = false;
    if (const int error = resolveLinks(path, target, info, exists)) return failed(error, false);

    // A file that is rewritten in place rather than replaced: the new content
    // goes beside it first, and is copied over it only once it is complete.
    bool inPlace = false;
    if (exists) {
        if (S_ISDIR(info.st_mode)) return failed(EISDIR, false);
        if (!S_ISREG(info.st_mode)) return writeSpecialFile(target, data, writeCall);
        // Asked with the rights the open would use (the effective ones).
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return failed(errno, false);
        // Replacing one name of several would split it off from the others.
        inPlace = info.st_nlink > 1;
    }

    // Until it gets the old file's permissions the new file is this user's alone.
    const std::string folder = folderOf(target);
    const std::string prefix = temporaryPrefix(nameOf(target));
    const mode_t mode = exists ? 0600 : 0666;
    // A save killed while its file had a name left that file behind: this
    // save clears away any that an earlier one of this name left, also one
    // that had already been given the file's owner.
    removeStaleTemporaries(folder, prefix, exists ? info.st_uid : ::geteuid());
    NewFile file;
    // The copy for a rewrite in place has a name from the start: a kill while
    // the file is overwritten must leave it.
    if (temporary == TemporaryFile::Unnamed && !inPlace)
        file.fd = createUnnamedTemporary(folder, mode);
    if (file.fd < 0) file.fd = createNamedTemporary(folder, prefix, mode, file.name);
    if (file.fd < 0) {
        const int error = errno;
        // Without a new file beside it the old one could only be overwritten
        // where it is, and a save cut short would tear it: refused.
        if (exists && (error == EACCES || error == EPERM))
            return {FileError::NoSafeRewrite, error, false};
        return failed(error, false);
    }
    bool ownerGiven = false;
    const auto discard = [&] {
        // In a sticky folder only our own file may be removed again.
        if (ownerGiven) ::fchown(file.fd, ::geteuid(), ::getegid());
        ::close(file.fd);
        if (!file.name.empty()) ::unlink(file.name.c_str());
    };

    if (exists && !inPlace) {
        // The replaced file stays its owner's: a save by root does not take it
        // over. Where the owner cannot be kept, or an extended attribute (an
        // access control list) cannot be given to the new file, the file is
        // rewritten in place instead, keeping all it has.
        struct stat created {};
        if (::fstat(file.fd, &created) != 0) {
            inPlace = true;
        } else if (created.st_uid != info.st_uid || created.st_gid != info.st_gid) {
            if (::fchown(file.fd, info.st_uid, info.st_gid) != 0)
                inPlace = true;
            else
                ownerGiven = true;
        }
        if (!inPlace) {
            // After the owner: a change of owner clears the set-user-ID bits.
            // Before the attributes: an access control list sets the group's bits.
            ::fchmod(file.fd, info.st_mode & 07777);
            if (!copyAttributes(target, file.fd)) inPlace = true;
        }
    }

    int error = writeAll(file.fd, data, writeCall);
    // fsync may be the first to learn that the disk is full.
    if (error == 0 && ::fsync(file.fd) != 0) error = errno;
    if (error == 0 && file.name.empty() && nameTemporary(file, folder, prefix) != 0) {
        // Without /proc an unnamed file cannot be given a name: save again
        // the ordinary way.
        discard();
        return saveFile(path, data, writeCall, TemporaryFile::Named);
    }
    if (error == 0 && !inPlace && ::rename(file.name.c_str(), target.c_str()) != 0) {
        error = errno;
        // In a sticky folder only the file's owner may replace it, though
        // others may be allowed to write it.
        if (exists && (error == EPERM || error == EACCES)) {
            error = 0;
            inPlace = true;
        }
    }
    if (error != 0) {
        discard();
        return failed(error, true);
    }
    if (inPlace) {
        // The copy stays open, and so locked as a living save's, until it is
        // removed: no other save takes it for a killed one's meanwhile.
        // The copy is ours again: in a sticky folder only our own file may be removed.
        if (ownerGiven) ::fchown(file.fd, ::geteuid(), ::getegid());
        const SaveOutcome rewritten = rewriteFromCopy(target, data, writeCall, file.name);
        if (!rewritten.ok() && !rewritten.whileWriting)
            discard();
        else
            ::close(file.fd);
        return rewritten;
    }
    // Closed only now: the lock marks the named file as ours until it is in
    // place. Its bytes are flushed already, so a late error loses nothing.
    ::close(file.fd);
    syncFolder(folder);
    return {};
}

} // namespace files
