#pragma once

class QLocale;

namespace panel {

// Qt's own texts (the buttons of message boxes, the file dialogs) in the
// window's language, from the translations that Qt installs with itself.
// Replaces what an earlier call installed; English needs none. Returns false
// when no translation for the language is installed (Qt's English stays).
bool useQtTranslations(const QLocale& language);

} // namespace panel
