/*
 * Builds the sentences that report a failed save or read, or a settings file that came up short,
 * in a language chosen by the caller. A Translate function turns the Hungarian source texts into
 * that language; the cause is worded first and then put with the file's name into a translated
 * pattern. The message functions return UTF-8 with the name's bytes untouched, the text functions
 * a QString with the name decoded, and both draw on the same patterns, so the two forms keep the
 * same wording.
 */
#include "filereports/filereports.h"

#include "files/settingvalues.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cstring>

namespace filereports {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP calls, which need a literal: the
// lookups at run time use this one, and with another value they would find no translation and
// leave the Hungarian.
constexpr const char* context = "files";

// The cause of a failure, in the program's words.
QString causeText(files::FileError error, int systemCode, const Translate& language) {
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // new error without words here. Other leaves the switch for the numbered text below.
    switch (error) {
    case files::FileError::None:
        return {};
    case files::FileError::FileNotFound:
        return language(QT_TRANSLATE_NOOP("files", "A fájl nem található"));
    case files::FileError::InvalidFilename:
        return language(QT_TRANSLATE_NOOP("files", "Érvénytelen fájlnév"));
    case files::FileError::TooManyOpenFiles:
        return language(QT_TRANSLATE_NOOP("files", "Túl sok a megnyitott fájl"));
    case files::FileError::AccessDenied:
        return language(QT_TRANSLATE_NOOP("files", "Nincs hozzáférés a fájlhoz"));
    case files::FileError::DiskFull:
        return language(QT_TRANSLATE_NOOP("files", "Megtelt a lemez"));
    case files::FileError::InvalidNumericInput:
        return language(QT_TRANSLATE_NOOP("files", "Érvénytelen számadat"));
    case files::FileError::NotRegularFile:
        return language(QT_TRANSLATE_NOOP(
            "files",
            "Nem közönséges fájl: mappa, eszköz vagy csővezeték nem olvasható be beállításként"));
    case files::FileError::TooLarge:
        return language(
            QT_TRANSLATE_NOOP("files", "Túl nagy fájl: egy beállításfájl legfeljebb 1 MiB"));
    case files::FileError::NoSafeRewrite:
        return language(QT_TRANSLATE_NOOP(
            "files", "A mappában nem hozható létre új fájl, ezért a fájl nem írható felül "
                     "biztonságosan: egy félbeszakadt mentés kettévágná"));
    case files::FileError::IsFolder:
        return language(QT_TRANSLATE_NOOP("files", "Ez mappa, nem fájl"));
    case files::FileError::NoReader:
        return language(
            QT_TRANSLATE_NOOP("files", "A csővezetéket senki sem olvassa, vagy foglalat"));
    case files::FileError::Other:
        break;
    }
    // The number is the errno: a systemCode of 5 gives "5. számú I/O-hiba" before translation.
    return language(QT_TRANSLATE_NOOP("files", "%1. számú I/O-hiba")).arg(systemCode);
}

// `pattern` with %1 the file's name and the rest filled by `fill`, as UTF-8
// with the name's bytes put in unchanged.
std::string withNameBytes(const QString& pattern, const std::string& name,
                          const std::function<QString(const QString&, const QString&)>& fill) {
    // A character that no translation contains marks where the name goes.
    const QString marker(QChar(0xFDD0));
    // The name itself never passes through a QString, where bytes that are not valid UTF-8 would
    // be lost; only the marker does, and it becomes three bytes here.
    const QByteArray text = fill(pattern, marker).toUtf8();
    const QByteArray markerBytes = marker.toUtf8();
    std::string message;
    qsizetype from = 0;
    // Copies the text before each marker, then the name, and goes on after the marker. With „
    // (three bytes) in front, the first marker is at 3 and the search resumes at 6. A translation
    // may thus place the name anywhere, or more than once.
    for (qsizetype at; (at = text.indexOf(markerBytes, from)) >= 0; from = at + markerBytes.size()) {
        message.append(text.constData() + from, std::size_t(at - from));
        message += name;
    }
    message.append(text.constData() + from, std::size_t(text.size() - from));
    return message;
}

// In both patterns %1 is the name and %2 the cause. The full stop belongs to the pattern, so the
// causes are written without one.
QString failurePattern(const FileFailure& failure, const Translate& language) {
    return failure.action == FileAction::Save
               ? language(QT_TRANSLATE_NOOP("files", "„%1” nem menthető: %2."))
               : language(QT_TRANSLATE_NOOP("files", "„%1” nem olvasható be: %2."));
}

QString causeWithDetail(const FileFailure& failure, const Translate& language) {
    // A cause given by the caller replaces the system's words too, even when systemCode is set.
    if (!failure.cause.empty()) return QString::fromStdString(failure.cause);
    QString cause = causeText(failure.error, failure.systemCode, language);
    // The system's own words, in the language of the C library's messages.
    if (failure.systemCode != 0)
        cause += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(failure.systemCode)));
    return cause;
}

QString shortPattern(const Translate& language) {
    // %1 is the name, %2 the number of values read and %3 the number expected; a translation may
    // reorder them.
    return language(QT_TRANSLATE_NOOP(
        "files", "„%1” csak %2 értéket tartalmazott a %3 közül; a hiányzók 0 értéket kaptak."));
}

} // namespace

Translate windowLanguage() {
    // The translators are asked at each call, not when the function is made, so a Translate that
    // is kept follows a later change of the installed translators.
    return [](const char* source) { return QCoreApplication::translate(context, source); };
}

Translate languageOf(const QTranslator& translator) {
    // Holds a reference, not a copy: the translator must outlive the returned function and every
    // copy of it.
    return [&translator](const char* source) {
        const QString translated = translator.translate(context, source);
        // QTranslator gives an empty string for a text it lacks, which would otherwise leave a
        // hole in the message.
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
}

Translate english() {
    // Static because the returned function refers to it after this call ends; the static flag
    // below makes the load run once, on the first call.
    static QTranslator translator;
    // Without it the texts stay in Hungarian, which still says what failed.
    [[maybe_unused]] static const bool loaded =
        translator.load(QStringLiteral(":/filereports/csavarlabda_en.qm"));
    return languageOf(translator);
}

std::string failureMessage(const FileFailure& failure, const Translate& language) {
    const QString cause = causeWithDetail(failure, language);
    return withNameBytes(failurePattern(failure, language), failure.name,
                         [&](const QString& pattern, const QString& name) {
                             // Both values go in with one arg call, so a "%1" inside the cause
                             // stays as it is; chained calls could replace it.
                             return pattern.arg(name, cause);
                         });
}

QString failureText(const FileFailure& failure, const Translate& language) {
    // Decoding may change bytes that are invalid in the system's encoding, so this form is for
    // showing, not for opening the file again.
    return failurePattern(failure, language)
        .arg(QFile::decodeName(QByteArray::fromStdString(failure.name)),
             causeWithDetail(failure, language));
}

std::string shortFileMessage(const std::string& name, int valuesRead, const Translate& language) {
    return withNameBytes(shortPattern(language), name,
                         [&](const QString& pattern, const QString& marker) {
                             return pattern.arg(marker, QString::number(valuesRead),
                                                QString::number(files::SettingValues::count));
                         });
}

QString shortFileText(const std::string& name, int valuesRead, const Translate& language) {
    // One pass, so a "%2" in the file's name stays as it is.
    return shortPattern(language).arg(QFile::decodeName(QByteArray::fromStdString(name)),
                                       QString::number(valuesRead),
                                       QString::number(files::SettingValues::count));
}

} // namespace filereports
