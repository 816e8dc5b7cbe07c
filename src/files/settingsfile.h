#pragma once

#include <string>
#include <string_view>

#include "files/fileerror.h"
#include "files/settingvalues.h"

namespace files {

// The settings file as text: exactly 25 lines, entry n on line n, each an
// ASCII decimal integer with a leading "-" when negative, ended by CR LF.
std::string formatSettings(const SettingValues& values);

struct ReadResult {
    FileError error = FileError::None; // None or InvalidNumericInput
    SettingValues values;              // all zero unless the read succeeded

    bool ok() const { return error == FileError::None; }
};

// Reads the 25 entries from a settings file's text. For each entry: bytes of
// code 32 or less (blanks, tabs, line breaks, so empty lines too) are skipped;
// at the end of the text the entry is 0, which is no error; otherwise the next
// token, up to the next byte of code 32 or less, must be an optional sign and
// decimal digits within the 32-bit range, and the rest of its line is ignored.
// A token that is no such number, or is longer than 32 characters, fails the
// whole read with InvalidNumericInput. Text after the 25th entry is never read.
ReadResult parseSettings(std::string_view content);

} // namespace files
