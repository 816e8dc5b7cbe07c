#pragma once

#include <QStringList>

class QObject;

namespace panel {

// Sets `property` of `object` ("text", "toolTip", "title", "windowTitle" …) to
// the translation of `source` in the current language, and remembers the source
// on the object, so that retranslateTexts can show it anew in another language
// (unless the program has written another text there since).
// `context` and `source` are the keys that QT_TR_NOOP / QT_TRANSLATE_NOOP mark
// for lupdate. `arguments` fill the translation's %1, %2 …; they must read the
// same in every language (counts, not decimals).
void setTranslated(QObject* object, const char* property, const char* context, const char* source,
                   const QStringList& arguments = {});

// Forgets the remembered source of `property`, for a text that the program
// writes itself from now on.
void forgetTranslated(QObject* object, const char* property);

// Rewrites every remembered text of `root` and of everything below it in the
// current language.
void retranslateTexts(QObject* root);

} // namespace panel
