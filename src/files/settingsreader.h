#pragma once

#include "files/settingsfile.h"

#include <cstddef>
#include <string>

namespace files {

// The largest settings file that is read. A saved one is about 100 bytes; a
// hand-edited one with comments after its numbers is still far below this.
inline constexpr std::size_t maxSettingsFileSize = 1024 * 1024;

// Reads a settings file from the disk. It never waits and never reads without
// bound: the file is opened without blocking, and only a regular file of at
// most maxSettingsFileSize bytes is read (a folder, a device or a FIFO is
// NotRegularFile, a larger file TooLarge, both before a byte is read). The
// bytes are read a small piece at a time, only as far as the entries need.
// On failure the values are all zero and `systemCode` holds the errno of a
// failed system call.
ReadResult readSettingsFile(const std::string& path);

} // namespace files
