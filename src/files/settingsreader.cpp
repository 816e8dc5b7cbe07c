#include "files/settingsreader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

ReadResult failed(FileError error, int systemCode) {
    ReadResult result;
    result.error = error;
    result.systemCode = systemCode;
    return result;
}

} // namespace

ReadResult readSettingsFile(const std::string& path) {
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and is
    // then refused below like every other file that is not a regular one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(errorFromErrno(errno), errno);

    ReadResult result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = failed(errorFromErrno(errno), errno);
    } else if (!S_ISREG(info.st_mode)) {
        result = failed(FileError::NotRegularFile, 0);
    } else if (static_cast<unsigned long long>(info.st_size) > maxSettingsFileSize) {
        result = failed(FileError::TooLarge, 0);
    } else {
        SettingsParser parser;
        char buffer[4096];
        // The size is checked again while reading, for a file that grows or
        // (like those under /proc) tells no size.
        std::size_t total = 0;
        bool settled = false;
        int error = 0;
        while (!settled) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            if (got == 0) break;
            total += static_cast<std::size_t>(got);
            if (total > maxSettingsFileSize) {
                result = failed(FileError::TooLarge, 0);
                break;
            }
            settled = parser.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
        }
        if (error != 0)
            result = failed(errorFromErrno(error), error);
        else if (result.ok())
            result = parser.finish();
    }
    ::close(fd);
    return result;
}

} // namespace files
