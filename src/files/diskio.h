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
// - a name that reaches one of our own standard output streams (standard
//   output or standard error, directly or through a link such as /dev/stdout)
//   is written on that stream, never replaced, so what is written after it
//   still lands in the same file;
// - what is not a regular file (a device, a FIFO, a terminal, a socket), reached
//   directly or through a link, is never replaced: it is written directly. It is
//   opened without waiting, so a FIFO that nobody reads is refused instead of
//   blocking;
// - a symbolic link is followed: the file it points to is written (or created,
//   if the link dangles) and the link stays a link;
// - an existing file that this user may not write is refused (AccessDenied)
//   and stays as it was;
// - a regular file is replaced safely: the bytes go to a new file in the same
//   folder, are flushed to the disk, and only then is that file renamed over
//   the old one, which keeps its permission bits, its owner and its group. A
//   failed save leaves the old file whole and no temporary file behind. Where
//   the file system allows it, the new file has no name until it is complete,
//   so even a killed save leaves nothing; elsewhere a later save of the same
//   name removes what a killed one left;
// - a file is rewritten in place where replacing it would lose something or is
//   refused: in a sticky folder (such as /tmp) where only the file's owner may
//   replace it, when its owner or group or one of its extended attributes
//   (such as an access control list) could not be given to the new file, and
//   when it has further hard links (which then stay one file). The new content
//   is first written whole to a new file beside it, and only then copied over
//   the old (after its size is reserved on the disk); the copy is removed once
//   the file holds it. A save killed at any moment leaves the old content in
//   the file, or the new content whole in the file or in the copy beside it,
//   which the next save of that name removes;
// - in a folder where no new file can be made, an existing file is not saved
//   (NoSafeRewrite): overwriting it where it is, with nothing beside it, could
//   tear it.
SaveOutcome saveFile(const std::string& path, std::string_view data);

// The same with the system's write(2) replaced, so tests can make the disk
// fill up or accept only a few bytes at a time. It is called like write(2):
// it returns the number of bytes taken, or -1 with errno set.
using WriteCall = std::function<ssize_t(int fd, const void* buffer, std::size_t size)>;
SaveOutcome saveFile(const std::string& path, std::string_view data, const WriteCall& writeCall);

// How the new file of a replacing save is made: without a name until it is
// complete where the file system allows it, or always under a name, as on a
// file system without O_TMPFILE (for tests of that path).
enum class TemporaryFile { Unnamed, Named };
SaveOutcome saveFile(const std::string& path, std::string_view data, const WriteCall& writeCall,
                     TemporaryFile temporary);

// Whether `path` reaches the file that our standard output has open (such as
// /dev/stdout, or the file that standard output was sent to): a save there
// writes on standard output.
bool reachesStandardOutput(const std::string& path);

// The prefix of the names of the temporary files that a save of the file
// named `fileName` (without its folder) makes beside it. It is the same for
// every save of that name, so a later save finds what a killed one left.
std::string temporaryPrefix(const std::string& fileName);

// Hands every byte to `writeCall`, which may take fewer than asked for or be
// interrupted by a signal. Returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view data, const WriteCall& writeCall);

} // namespace files
