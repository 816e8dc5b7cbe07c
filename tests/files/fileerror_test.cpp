#include "files/fileerror.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

using files::errorFromErrno;
using files::errorMessage;
using files::FileError;

// The window shows these with a full stop appended, so none may end in one.
TEST(FileError, MessagesAreTheBoxTexts) {
    const struct {
        FileError error;
        const char* message;
    } cases[] = {
        {FileError::FileNotFound, "File not found"},
        {FileError::InvalidFilename, "Invalid filename"},
        {FileError::TooManyOpenFiles, "Too many open files"},
        {FileError::AccessDenied, "File access denied"},
        {FileError::DiskFull, "Disk full"},
        {FileError::InvalidNumericInput, "Invalid numeric input"},
        {FileError::NotRegularFile,
         "Not a regular file: a folder, a device or a pipe cannot be read as settings"},
        {FileError::TooLarge, "File too large: a settings file is at most 1 MiB"},
        {FileError::None, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorMessage(c.error, 28), c.message);
    EXPECT_EQ(errorMessage(FileError::Other, 5), "I/O error 5");
    EXPECT_EQ(errorMessage(FileError::Other, 121), "I/O error 121");
}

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
        {EISDIR, FileError::AccessDenied},
        {ENOSPC, FileError::DiskFull},
        {EDQUOT, FileError::DiskFull},
        {EIO, FileError::Other},
        {EFBIG, FileError::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorFromErrno(c.errnoValue), c.error) << c.errnoValue;
}

} // namespace
