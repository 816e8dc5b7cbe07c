#pragma once

#include "files/fileerror.h"

#include <QString>

namespace panel {

// A file error's message as the window shows it, in the current language,
// without the full stop. The Hungarian window keeps the run time's English
// words; a translation may give its own.
QString fileErrorText(files::FileError error, int systemCode);

} // namespace panel
