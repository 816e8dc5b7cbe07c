#pragma once

#include "files/fileerror.h"

#include <cstddef>
#include <string>

namespace files {

// The largest file of remembered preferences that is read at start. A real one
// holds a few lines.
inline constexpr std::size_t maxPreferencesFileSize = 1024 * 1024;

// Whether the preferences file at `path` may be read at start: None when it is
// a regular file of at most maxPreferencesFileSize bytes or is not there at
// all; NotRegularFile for a FIFO (whose reading would wait for ever), a device
// or a folder; TooLarge for a larger file. It only looks at the file (through
// links), never opens it.
FileError checkPreferencesFile(const std::string& path);

} // namespace files
