#include "panel/errortexts.h"

#include <QCoreApplication>

namespace panel {

namespace {

// The messages of files::errorMessage, for the translation: the message is
// looked up as that function words it, so the two never drift apart.
[[maybe_unused]] constexpr const char* messages[] = {
    QT_TRANSLATE_NOOP("files", "File not found"),
    QT_TRANSLATE_NOOP("files", "Invalid filename"),
    QT_TRANSLATE_NOOP("files", "Too many open files"),
    QT_TRANSLATE_NOOP("files", "File access denied"),
    QT_TRANSLATE_NOOP("files", "Disk full"),
    QT_TRANSLATE_NOOP("files", "Invalid numeric input"),
};

} // namespace

QString fileErrorText(files::FileError error, int systemCode) {
    if (error == files::FileError::Other)
        return QCoreApplication::translate("files", "I/O error %1").arg(systemCode);
    return QCoreApplication::translate("files", files::errorMessage(error, systemCode).c_str());
}

} // namespace panel
