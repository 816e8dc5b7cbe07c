#include "files/diskio.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

// Creates a new, empty file with an unused name in `folder`. The name does not
// grow with the target's name, so a target whose name is near the length limit
// still gets a temporary file. Returns the descriptor, or -1 with errno set.
int createTemporaryFile(const std::string& folder, mode_t mode, std::string& tempPath) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<unsigned> hexDigit(0, 15);
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string name = "/.csavarlabda-";
        for (int i = 0; i < 12; ++i)
            name += "0123456789abcdef"[hexDigit(random)];
        tempPath = folder + name + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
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

// A regular file rewritten where it is, for a folder that takes no new file.
// The new size is reserved first, so a full disk is found before the old
// content is touched (where the file system can reserve space).
SaveOutcome rewriteInPlace(const std::string& target, std::string_view data,
                           const WriteCall& writeCall) {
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
    return error == 0 ? SaveOutcome{} : failed(error, true);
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
    std::string target;
    struct stat info {};
    bool exists = false;
    if (const int error = resolveLinks(path, target, info, exists)) return failed(error, false);

    if (exists) {
        if (S_ISDIR(info.st_mode)) return failed(EISDIR, false);
        if (!S_ISREG(info.st_mode)) return writeSpecialFile(target, data, writeCall);
        // Asked with the rights the open would use (the effective ones).
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return failed(errno, false);
    }

    // Until it gets the old file's permissions the new file is this user's alone.
    const std::string folder = folderOf(target);
    std::string tempPath;
    const int fd = createTemporaryFile(folder, exists ? 0600 : 0666, tempPath);
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return rewriteInPlace(target, data, writeCall);
        return failed(error, false);
    }
    if (exists) ::fchmod(fd, info.st_mode & 07777);

    int error = writeAll(fd, data, writeCall);
    // fsync and close may be the first to learn that the disk is full.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return failed(error, true);
    }
    syncFolder(folder);
    return {};
}

} // namespace files
