#pragma once

#include "files/fileerror.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace files {

// How a file given to be read is read, whatever it holds (settings, a measured
// table): it never waits and never reads without bound. The file is opened
// without blocking, so a FIFO without a writer opens at once; only a regular
// file is read (a folder, a device, a FIFO or a socket is NotRegularFile, before
// a byte is read), and a file over `maxBytes` is TooLarge, both by its size
// and while reading, for a file that grows or (like those under /proc) tells
// no size.
//
// `piece` is handed the bytes in order, a piece at a time; it returns false
// once it needs no more. Returns the failure (None when every byte wanted was
// read) and, for a failed system call, its errno in `systemCode`.
struct FileRead {
    FileError error = FileError::None;
    int systemCode = 0;
    bool ok() const { return error == FileError::None; }
};
using PieceReader = std::function<bool(std::string_view piece)>;
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, const PieceReader& piece);

} // namespace files
