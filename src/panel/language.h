#pragma once

#include <QLocale>
#include <QString>

namespace panel {

// The languages of the window. Hungarian is the language of the source texts,
// so it needs no translation of its own and is what shows when a translation
// cannot be loaded.
enum class Language { Hungarian, English };

// The language that the system's locale asks for: Hungarian for "hu", English
// for everything else.
Language systemLanguage(const QLocale& locale);

// The language the program starts in: the one the user chose last time, or
// else the system's.
Language startLanguage();

// Keeps the user's choice for the next start.
void rememberLanguage(Language language);

// The locale of a language's numbers (decimal comma in Hungarian, decimal
// point in English).
QLocale numberLocale(Language language);

// The embedded English translation.
inline const QString englishTranslationFile = QStringLiteral(":/i18n/csavarlabda_en.qm");

// Switches the application to `language`: the window's translation (read from
// `translationFile` for English), Qt's own dialogs and the locale of numbers.
// The widgets are told by a LanguageChange event. A translation that is missing
// or damaged is not used: the window stays in Hungarian, its source language,
// and false is returned.
bool installLanguage(Language language, const QString& translationFile = englishTranslationFile);

// The language that the window shows now.
Language currentLanguage();

} // namespace panel
