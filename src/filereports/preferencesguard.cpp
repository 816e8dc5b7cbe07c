/*
 * Checks the files behind QSettings before they are read, and turns a whole scope away from its
 * folders when one of them is refused. The candidate names are built per base folder, checked in
 * order up to the first refusal, and the user and system scopes are judged separately. The
 * redirection is global to the process but does not reach QSettings objects that already exist, so
 * the guard has to run before the first is made.
 */
#include "filereports/preferencesguard.h"

#include "files/preferencesfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>

namespace filereports {

namespace {

// A folder that can never exist (a path through a device): QSettings finds
// nothing there and cannot write there.
const QString nowhere = QStringLiteral("/dev/null/csavarlabda");

// The files that QSettings reads in the native format from the folder `base`,
// each with the lock file that it opens beside it before it writes (and whose
// content it reads when another holds the lock).
QStringList filesUnder(const QString& base) {
    // For base /etc/xdg, organisation O and application A the names are /etc/xdg/O/A.conf and
    // /etc/xdg/O.conf, each followed by its .lock. Without an application name only the
    // organisation's pair is left.
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QStringList settingsFiles;
    if (!application.isEmpty())
        settingsFiles << base + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
                             QStringLiteral(".conf");
    settingsFiles << base + QLatin1Char('/') + organisation + QStringLiteral(".conf");
    QStringList names;
    for (const QString& name : settingsFiles)
        names << name << name + QStringLiteral(".lock");
    return names;
}

// Stops at the first refusal: one is enough to redirect the scope, so the remaining files need no
// check.
std::optional<PreferencesRefusal> firstRefused(const QStringList& bases) {
    for (const QString& base : bases)
        for (const QString& name : filesUnder(base)) {
            // Kept as the bytes the system uses, so the refusal names exactly the file that was
            // checked.
            const std::string bytes = QFile::encodeName(name).toStdString();
            const files::FileError error = files::checkPreferencesFile(bytes);
            if (error != files::FileError::None) return PreferencesRefusal{bytes, error};
        }
    return std::nullopt;
}

} // namespace

std::optional<PreferencesRefusal> guardPreferences() {
    QStringList systemBases = {QLibraryInfo::path(QLibraryInfo::SettingsPath)};
    for (const QString& base : QStandardPaths::standardLocations(
             QStandardPaths::GenericConfigLocation))
        if (!systemBases.contains(base)) systemBases << base;
    const QString userBase = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The standard locations include the user's own folder. Left in, a refused user file would
    // switch off the system scope as well.
    systemBases.removeAll(userBase);

    // Both scopes are checked before either is redirected, so a refusal in one does not hide one
    // in the other.
    const std::optional<PreferencesRefusal> user = firstRefused({userBase});
    const std::optional<PreferencesRefusal> system = firstRefused(systemBases);
    // The path is stored per format and scope, so both formats need the change.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        if (user) QSettings::setPath(format, QSettings::UserScope, nowhere);
        if (system) QSettings::setPath(format, QSettings::SystemScope, nowhere);
    }
    // When both scopes are refused both are redirected, but only the user's file is reported.
    return user ? user : system;
}

QString preferencesText(const PreferencesRefusal& refusal, const Translate& language) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(refusal.name));
    // Any error other than TooLarge gets the words for a file that is not regular.
    const QString pattern =
        refusal.error == files::FileError::TooLarge
            ? language(QT_TRANSLATE_NOOP("files", "A megjegyzett beállítások fájlja („%1”) "
                                                   "nagyobb 1 MiB-nál, ezért nincs beolvasva. "
                                                   "A program az alapértékekkel indul, és most "
                                                   "semmit sem jegyez meg."))
            : language(QT_TRANSLATE_NOOP("files", "A megjegyzett beállítások fájlja („%1”) "
                                                   "nem közönséges fájl, ezért nincs beolvasva. "
                                                   "A program az alapértékekkel indul, és most "
                                                   "semmit sem jegyez meg."));
    return pattern.arg(name);
}

} // namespace filereports
