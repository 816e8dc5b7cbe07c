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
    NoSafeRewrite,  // a file that must be rewritten in place, in a folder that takes no new file
    IsFolder,       // a folder where a file was named
    NoReader,       // a FIFO or socket that nobody reads
    Other,
};

// The kind of a failed system call's errno.
FileError errorFromErrno(int errnoValue);

} // namespace files
