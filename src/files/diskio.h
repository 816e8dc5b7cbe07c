#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "files/fileerror.h"

namespace files {

// What a save did: nothing went wrong, or the kind of failure, the errno of
// the call that failed, and whether it failed while writing (the file was
// already open) rather than while creating or opening the file.
struct SaveOutcome {
    FileError error = FileError::None;
    int systemCode = 0;
    bool whileWriting = false;

    bool ok() const { return error == FileError::None; }
};

// Saves `data` under `path` and keeps what the user has set up around the file:
// - a symbolic link is followed: the file it points to is written (or created,
//   if the link dangles) and the link stays a link;
// - an existing file that this user may not write is refused (AccessDenied)
//   and stays as it was;
// - a regular file is replaced safely: the bytes go to a new file in the same
//   folder, are flushed to the disk, and only then is that file renamed over
//   the old one, which keeps its permission bits. A failed save leaves the old
//   file whole and no temporary file behind;
// - a writable file in a folder where no new file can be created is rewritten
//   in place, after its new size has been reserved on the disk;
// - what is not a regular file (a device, a FIFO) is never replaced: it is
//   written directly. It is opened without waiting, so a FIFO that nobody
//   reads is refused instead of blocking.
SaveOutcome saveFile(const std::string& path, std::string_view data);

// The same with the system's write(2) replaced, so tests can make the disk
// fill up or accept only a few bytes at a time. It is called like write(2):
// it returns the number of bytes taken, or -1 with errno set.
using WriteCall = std::function<ssize_t(int fd, const void* buffer, std::size_t size)>;
SaveOutcome saveFile(const std::string& path, std::string_view data, const WriteCall& writeCall);

// Hands every byte to `writeCall`, which may take fewer than asked for or be
// interrupted by a signal. Returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view data, const WriteCall& writeCall);

} // namespace files
