#include "files/fileerror.h"

#include <cerrno>

namespace files {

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
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileError::AccessDenied;
    case EISDIR:
        return FileError::IsFolder;
    // Opening a FIFO to write without waiting, when nobody reads it.
    case ENXIO:
        return FileError::NoReader;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    default:
        return FileError::Other;
    }
}

} // namespace files
