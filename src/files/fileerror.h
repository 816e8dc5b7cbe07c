#pragma once

#include <string>

namespace files {

// What went wrong with a settings or picture file, in the kinds the user is
// told about.
enum class FileError {
    None,
    FileNotFound,
    InvalidFilename,
    TooManyOpenFiles,
    AccessDenied,
    DiskFull,
    InvalidNumericInput,
    NotRegularFile, // a folder, a device or a FIFO where a settings file was expected
    TooLarge,       // a settings file larger than any real one
    Other,
};

// The message of the error box, without the full stop that the window appends.
// `systemCode` is shown only for Other ("I/O error 5"). None gives "".
std::string errorMessage(FileError error, int systemCode);

// The kind of a failed system call's errno.
FileError errorFromErrno(int errnoValue);

} // namespace files
