#include "filereports/filereports.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

namespace {

using filereports::FileAction;
using filereports::FileFailure;
using files::FileError;

// The source texts as they are, the window's Hungarian.
const filereports::Translate asWritten = [](const char* source) {
    return QString::fromUtf8(source);
};

// A name is shown as the bytes given, also bytes that are no UTF-8, and a
// "%2" in it is a part of the name, not a place for the cause.
TEST(FileReports, TheNameIsKeptAsGiven) {
    const std::string name = "caf\xe9 %2 %1.txt";
    const FileFailure failure{FileAction::Save, name, FileError::DiskFull, ENOSPC};
    const std::string message = filereports::failureMessage(failure, asWritten);
    EXPECT_NE(message.find("\xe2\x80\x9e" + name + "\xe2\x80\x9d"), std::string::npos) << message;
    EXPECT_EQ(message.find("caf\xef\xbf\xbd"), std::string::npos) << "the name was decoded";

    const QString shown = filereports::failureText(failure, asWritten);
    EXPECT_TRUE(shown.contains(QStringLiteral(" %2 %1.txt\u201d"))) << shown.toStdString();
    EXPECT_TRUE(filereports::shortFileText("%2 %3.txt", 24, asWritten)
                    .startsWith(QStringLiteral("\u201e%2 %3.txt\u201d")));
    EXPECT_NE(filereports::shortFileMessage("caf\xe9.txt", 24, asWritten).find("caf\xe9.txt"),
              std::string::npos);
}

// One message a cause: what was done, the name, the cause in the program's
// words and, after a failed system call, the system's words for it.
TEST(FileReports, TheMessageNamesTheFileTheCauseAndTheSystemsWords) {
    const FileFailure io{FileAction::Save, "p.csv", FileError::Other, EIO};
    EXPECT_EQ(filereports::failureText(io, asWritten),
              QStringLiteral("\u201ep.csv\u201d nem menthet\u0151: 5. sz\u00e1m\u00fa I/O-hiba "
                             "(Input/output error)."));
    const FileFailure numbers{FileAction::Read, "a.txt", FileError::InvalidNumericInput, 0};
    EXPECT_EQ(filereports::failureText(numbers, asWritten),
              QStringLiteral("\u201ea.txt\u201d nem olvashat\u00f3 be: \u00c9rv\u00e9nytelen "
                             "sz\u00e1madat."));
    // The bytes and the screen's text say the same.
    EXPECT_EQ(filereports::failureMessage(io, asWritten),
              filereports::failureText(io, asWritten).toStdString());
    // Every kind has words of its own.
    QStringList seen;
    for (const FileError error :
         {FileError::FileNotFound, FileError::InvalidFilename, FileError::TooManyOpenFiles,
          FileError::AccessDenied, FileError::DiskFull, FileError::InvalidNumericInput,
          FileError::NotRegularFile, FileError::TooLarge, FileError::NoSafeRewrite,
          FileError::IsFolder, FileError::NoReader, FileError::Other}) {
        const QString text = filereports::failureText({FileAction::Read, "a", error, 0}, asWritten);
        EXPECT_FALSE(seen.contains(text)) << text.toStdString();
        seen << text;
    }
}

// English has the words of the program's first English messages.
TEST(FileReports, EnglishHasTheProgramsEnglishWords) {
    const filereports::Translate english = filereports::english();
    const struct {
        FileFailure failure;
        const char* message;
    } cases[] = {
        {{FileAction::Read, "a.txt", FileError::FileNotFound, ENOENT},
         "Cannot read \"a.txt\": File not found (No such file or directory)."},
        {{FileAction::Read, "a.txt", FileError::InvalidNumericInput, 0},
         "Cannot read \"a.txt\": Invalid numeric input."},
        {{FileAction::Save, "b.csv", FileError::AccessDenied, EACCES},
         "Cannot save \"b.csv\": File access denied (Permission denied)."},
        {{FileAction::Save, "b.csv", FileError::DiskFull, ENOSPC},
         "Cannot save \"b.csv\": Disk full (No space left on device)."},
        {{FileAction::Save, "p", FileError::NoReader, ENXIO},
         "Cannot save \"p\": Nobody reads the pipe, or it is a socket (No such device or "
         "address)."},
        {{FileAction::Save, "d.mp4", FileError::IsFolder, EISDIR},
         "Cannot save \"d.mp4\": It is a folder, not a file (Is a directory)."},
        // A measured table's line at fault: the cause in the caller's words.
        {{FileAction::Read, "m.csv", FileError::InvalidNumericInput, 0, "line 3: no t column"},
         "Cannot read \"m.csv\": line 3: no t column."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filereports::failureMessage(c.failure, english), c.message);
    EXPECT_EQ(filereports::shortFileMessage("a.txt", 24, english),
              "\"a.txt\" held only 24 of the 25 values; the missing ones read as 0.");
}

} // namespace
