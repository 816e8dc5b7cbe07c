#include "files/fileerror.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

using files::errorFromErrno;
using files::FileError;

TEST(FileError, SystemErrorsMapToTheirKinds) {
    const struct {
        int errnoValue;
        FileError error;
    } cases[] = {
        {ENOENT, FileError::FileNotFound},
        {ENAMETOOLONG, FileError::InvalidFilename},
        {EINVAL, FileError::InvalidFilename},
        {ENOTDIR, FileError::InvalidFilename},
        {EMFILE, FileError::TooManyOpenFiles},
        {ENFILE, FileError::TooManyOpenFiles},
        {EACCES, FileError::AccessDenied},
        {EPERM, FileError::AccessDenied},
        {EROFS, FileError::AccessDenied},
        {EISDIR, FileError::IsFolder},
        {ENXIO, FileError::NoReader},
        {ENOSPC, FileError::DiskFull},
        {EDQUOT, FileError::DiskFull},
        {EIO, FileError::Other},
        {EFBIG, FileError::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorFromErrno(c.errnoValue), c.error) << c.errnoValue;
}

} // namespace
