#pragma once

#include "filereports/filereports.h"

#include <optional>
#include <string>

namespace filereports {

// A file of remembered preferences that is not read, and why.
struct PreferencesRefusal {
    std::string name;
    files::FileError error = files::FileError::None; // NotRegularFile or TooLarge
};

// To be called once the application's organisation and name are set and
// before anything reads QSettings. Looks at every file that QSettings would
// read for them (the application's and the organisation's, the user's and the
// system's) without opening any. Where one is no regular file of at most
// 1 MiB (a FIFO would hold the start for ever, a huge file would be read
// whole), its scope is pointed at a place where there is nothing: the program
// starts with its defaults and remembers nothing this time. Returns the first
// refused file.
std::optional<PreferencesRefusal> guardPreferences();

// What the user is told, once, about a refused file.
QString preferencesText(const PreferencesRefusal& refusal, const Translate& language);

} // namespace filereports
