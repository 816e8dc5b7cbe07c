#include "files/diskio.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

FileError fail(int errnoValue, int& systemCode) {
    systemCode = errnoValue;
    return errorFromErrno(errnoValue);
}

// The folder that holds `path`, where the temporary file must live so that the
// final rename stays within one file system and is atomic.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Creates a new, empty file with an unused name in `folder`. The name does not
// grow with the target's name, so a target whose name is near the length limit
// still gets a temporary file. Returns the descriptor, or -1 with errno set.
int createTemporaryFile(const std::string& folder, std::string& tempPath) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<unsigned> hexDigit(0, 15);
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string name = "/.csavarlabda-";
        for (int i = 0; i < 12; ++i)
            name += "0123456789abcdef"[hexDigit(random)];
        tempPath = folder + name + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Hands every byte to `writeCall`, which may take fewer than asked for or be
// interrupted by a signal. Returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view data, const WriteCall& writeCall) {
    while (!data.empty()) {
        const ssize_t written = writeCall(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A regular file that takes nothing although bytes were offered will
        // not take them on a retry either.
        if (written == 0) return EIO;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Makes the rename itself durable. A failure here does not undo the save, which
// is already complete and visible, so it is not reported.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileError readFileText(const std::string& path, std::string& out, int& systemCode) {
    out.clear();
    systemCode = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno, systemCode);
    int error = 0;
    try {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            if (got == 0) break;
            out.append(buffer, static_cast<std::size_t>(got));
        }
    } catch (const std::bad_alloc&) {
        error = ENOMEM; // a huge file picked by mistake
    }
    ::close(fd);
    if (error != 0) {
        out.clear();
        return fail(error, systemCode);
    }
    return FileError::None;
}

FileError writeFileAtomically(const std::string& path, std::string_view data, int& systemCode) {
    return writeFileAtomically(
        path, data, systemCode,
        [](int fd, const void* buffer, std::size_t size) { return ::write(fd, buffer, size); });
}

FileError writeFileAtomically(const std::string& path, std::string_view data, int& systemCode,
                              const WriteCall& writeCall) {
    systemCode = 0;
    const std::string folder = folderOf(path);
    std::string tempPath;
    const int fd = createTemporaryFile(folder, tempPath);
    if (fd < 0) return fail(errno, systemCode);

    // A replaced file keeps its permissions rather than taking the defaults.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);

    int error = writeAll(fd, data, writeCall);
    // fsync and close may be the first to learn that the disk is full.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return fail(error, systemCode);
    }
    syncFolder(folder);
    return FileError::None;
}

} // namespace files
