#include "files/fileerror.h"

#include <cerrno>

namespace files {

std::string errorMessage(FileError error, int systemCode) {
    switch (error) {
    case FileError::None:
        return {};
    case FileError::FileNotFound:
        return "File not found";
    case FileError::InvalidFilename:
        return "Invalid filename";
    case FileError::TooManyOpenFiles:
        return "Too many open files";
    case FileError::AccessDenied:
        return "File access denied";
    case FileError::DiskFull:
        return "Disk full";
    case FileError::InvalidNumericInput:
        return "Invalid numeric input";
    case FileError::NotRegularFile:
        return "Not a regular file: a folder, a device or a pipe cannot be read as settings";
    case FileError::TooLarge:
        return "File too large: a settings file is at most 1 MiB";
    case FileError::Other:
        break;
    }
    return "I/O error " + std::to_string(systemCode);
}

FileError errorFromErrno(int errnoValue) {
    switch (errnoValue) {
    case 0:
        return FileError::None;
    case ENOENT:
        return FileError::FileNotFound;
    // A name the file system cannot take: too long, malformed, or a path that
    // runs through something that is not a folder.
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ENOTDIR:
    case ELOOP:
        return FileError::InvalidFilename;
    case EMFILE:
    case ENFILE:
        return FileError::TooManyOpenFiles;
    // A folder chosen as the file is refused like a file without rights.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return FileError::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    default:
        return FileError::Other;
    }
}

} // namespace files
