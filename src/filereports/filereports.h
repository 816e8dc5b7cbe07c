#pragma once

#include "files/fileerror.h"

#include <QString>

#include <functional>
#include <string>

class QTranslator;

namespace filereports {

// Turns a source text of the "files" context into the language it is shown in.
using Translate = std::function<QString(const char* source)>;

// The window's language, as the application's translators give it.
Translate windowLanguage();
// The language of `translator`; a text it lacks stays as written.
Translate languageOf(const QTranslator& translator);
// English, whatever the window's language: the batch runner's language.
Translate english();

// What was being done with the file when it failed.
enum class FileAction { Save, Read };

// A file that could not be saved or read: the file's name exactly as it was
// given (bytes), why, and the errno of the failed system call (0 for none).
struct FileFailure {
    FileAction action = FileAction::Save;
    std::string name;
    files::FileError error = files::FileError::Other;
    int systemCode = 0;
    // The cause in words (UTF-8, already in the language shown) where the
    // file's content is at fault, such as a measured table's line; it stands
    // instead of the error's words.
    std::string cause{};
};

// The one message for a failure, whatever the file is for (settings, CSV,
// picture, plots) and whether the window or the batch runner reports it:
// what failed, the file's name, the cause in the program's words and, where a
// system call failed, the system's own words for it, ending in a full stop:
//   Cannot save "a.csv": Disk full (No space left on device).
// As bytes (UTF-8 around the name, the name's bytes as given), for a terminal.
std::string failureMessage(const FileFailure& failure, const Translate& language);
// The same for the screen, the name decoded as the system decodes file names.
QString failureText(const FileFailure& failure, const Translate& language);

// A settings file that ended before its 25th value: it is loaded, the missing
// values as 0, and the user is told how many it held.
std::string shortFileMessage(const std::string& name, int valuesRead, const Translate& language);
QString shortFileText(const std::string& name, int valuesRead, const Translate& language);

} // namespace filereports
