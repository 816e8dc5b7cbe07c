#pragma once

#include <string>
#include <string_view>

#include "files/fileerror.h"
#include "files/settingvalues.h"

namespace files {

// The settings file as text: 25 lines, entry n on line n, each an ASCII
// decimal integer with a leading "-" when negative, ended by CR LF; then the
// record's extras (entries 26 on), one a line, when it holds any.
std::string formatSettings(const SettingValues& values);

struct ReadResult {
    FileError error = FileError::None; // None, InvalidNumericInput, or why the file did not open
    SettingValues values;              // all zero unless the read succeeded
    int systemCode = 0;                // the errno of a failed system call
    // How many entries the text held before it ended: 25 for a whole file,
    // fewer for a short one, whose missing entries read as 0.
    int valuesRead = 0;

    bool complete() const { return ok() && valuesRead == SettingValues::count; }

    bool ok() const { return error == FileError::None; }
};

// The reader below, fed piece by piece as the bytes arrive, so that a file is
// read only as far as the entries need and never held whole.
class SettingsParser {
  public:
    // Takes the next bytes of the text. Returns true once the result is
    // settled (every entry read, or a token refused): nothing more is needed.
    bool feed(std::string_view bytes);
    // The result, with the entries that the text did not reach as 0.
    ReadResult finish();

  private:
    bool endToken();

    enum class State { Blanks, Token, RestOfLine, Done };
    State state_ = State::Blanks;
    int entry_ = 1;
    // One byte more than the longest token accepted, so a longer one is seen.
    char token_[33] = {};
    std::size_t tokenLength_ = 0;
    bool tokenTooLong_ = false;
    ReadResult result_;
};

// Reads the 25 entries from a settings file's text. For each entry: bytes of
// code 32 or less (blanks, tabs, line breaks, so empty lines too) are skipped;
// at the end of the text the entry is 0, which is no error; otherwise the next
// token, up to the next byte of code 32 or less, must be an optional sign and
// decimal digits within the 32-bit range, and the rest of its line is ignored.
// A token that is no such number, or is longer than 32 characters, fails the
// whole read with InvalidNumericInput. After the 25th entry up to
// SettingValues::extraCapacity more are read the same way into the extras; a
// token there that is no such number drops the extras (the 25 stand), and text
// after the last extra is never read.
ReadResult parseSettings(std::string_view content);

} // namespace files
