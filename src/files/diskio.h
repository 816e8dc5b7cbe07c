#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "files/fileerror.h"

namespace files {

// Reads the whole file into `out`. On failure `out` is left empty and
// `systemCode` holds the errno of the call that failed (0 on success).
FileError readFileText(const std::string& path, std::string& out, int& systemCode);

// Saves `data` under `path` so that a failed save never leaves a partly
// written file and never damages the file it replaces: the bytes go to a new
// file in the same folder, are flushed to the disk, and only then is that file
// renamed over `path`. On failure the temporary file is removed, `path` is as
// it was, and `systemCode` holds the errno of the call that failed.
// A file that is replaced keeps its permission bits.
FileError writeFileAtomically(const std::string& path, std::string_view data, int& systemCode);

// The same with the system's write(2) replaced, so tests can make the disk
// fill up or accept only a few bytes at a time. It is called like write(2):
// it returns the number of bytes taken, or -1 with errno set.
using WriteCall = std::function<ssize_t(int fd, const void* buffer, std::size_t size)>;
FileError writeFileAtomically(const std::string& path, std::string_view data, int& systemCode,
                              const WriteCall& writeCall);

} // namespace files
