#include "files/readfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, const PieceReader& piece) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all: it is refused as what it is.
        struct stat info {};
        if (error == ENXIO && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return {FileError::NotRegularFile, 0};
        return {errorFromErrno(error), error};
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) return {errorFromErrno(errno), errno};
    if (!S_ISREG(info.st_mode)) return {FileError::NotRegularFile, 0};
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return {FileError::TooLarge, 0};

    char buffer[4096];
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {errorFromErrno(errno), errno};
        }
        if (got == 0) return {};
        total += static_cast<std::size_t>(got);
        if (total > maxBytes) return {FileError::TooLarge, 0};
        if (!piece(std::string_view(buffer, static_cast<std::size_t>(got)))) return {};
    }
}

} // namespace files
