#pragma once

namespace files {

// What went wrong with a file, in the kinds the user is told about (the words
// are filereports' task).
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

// The kind of a failed system call's errno.
FileError errorFromErrno(int errnoValue);

} // namespace files
