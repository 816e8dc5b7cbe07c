// The "Fájl" menu: the settings file, the picture and the trajectory export.
// All three saves go the same way (files::saveFile): through links, obeying
// and keeping the file's rights, never replacing a device or a FIFO, and never
// leaving half a file where a whole one was. Every failure, saving or
// reading, is told in the one wording of filereports, naming the file.
#include "panel/tform1.h"

#include "filereports/filereports.h"
#include "files/diskio.h"
#include "files/extension.h"
#include "files/settingsfile.h"
#include "files/settingsreader.h"
#include "files/trajectorycsv.h"
#include "panel/ticktimer.h"
#include "view/imagecanvas.h"
#include "view/picturefile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <optional>
#include <string_view>

namespace panel {

namespace {

std::string localPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// The dialog's answer with the extension the file is saved with: a name that
// already ends with it (in any letter case) keeps it as typed.
std::string savedPath(const QString& name, const char* extension) {
    return files::withExtension(localPath(name), extension);
}

} // namespace

void TForm1::installFileSeams() {
    // The dialogs ask nothing about overwriting: the name gets its extension
    // only afterwards, so the question would be about another file.
    saveFileName = [this] {
        return QFileDialog::getSaveFileName(this, QString(), QString(), QString(), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    openFileName = [this] { return QFileDialog::getOpenFileName(this); };
    showError = [this](const QString& message) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Csavarlabda"), message,
                        QMessageBox::Ok, this);
        box.exec();
    };
    showNotice = [this](const QString& message) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Csavarlabda"), message,
                        QMessageBox::Ok, this);
        box.exec();
    };
}

void TForm1::connectFileCommands() {
    connect(kepmentes, &QAction::triggered, this, [this] { kepmentesClick(); });
    connect(palyaadatmentes, &QAction::triggered, this, [this] { palyaadatmentesClick(); });
    connect(adatmentes, &QAction::triggered, this, [this] { adatmentesClick(); });
    connect(adatbeolvasas, &QAction::triggered, this, [this] { adatbeolvasasClick(); });
}

void TForm1::reportFileFailure(const filereports::FileFailure& failure) {
    showError(filereports::failureText(failure, filereports::windowLanguage()));
}

namespace {

// Saves `data` under `name`; on failure, what went wrong.
std::optional<filereports::FileFailure> saveAs(const std::string& name, std::string_view data) {
    const files::SaveOutcome saved = files::saveFile(name, data);
    if (saved.ok()) return std::nullopt;
    return filereports::FileFailure{filereports::FileAction::Save, name, saved.error,
                                    saved.systemCode};
}

} // namespace

void TForm1::adatmentesClick() {
    stopClick();
    const QString name = saveFileName();
    if (name.isEmpty()) return;
    if (const auto failed =
            saveAs(savedPath(name, ".txt"), files::formatSettings(currentSettingValues())))
        reportFileFailure(*failed);
}

void TForm1::adatbeolvasasClick() {
    stopClick();
    const QString name = openFileName();
    if (name.isEmpty()) return;
    loadSettingsFile(localPath(name));
}

void TForm1::openSettingsFile(const QString& path) {
    openSettingsFile(localPath(path));
}

void TForm1::openSettingsFile(const std::string& path) {
    // Nothing runs yet, so there is no flight to stop.
    loadSettingsFile(path);
}

void TForm1::loadSettingsFile(const std::string& name) {
    const files::ReadResult read = files::readSettingsFile(name);
    if (!read.ok()) {
        // A file that does not read as a whole changes nothing.
        reportFileFailure({filereports::FileAction::Read, name, read.error, read.systemCode});
        return;
    }
    settingvalues = read.values;
    adatbeallitasok();
    // A short file is no failure: it is loaded, but the user learns that the
    // values it lacked were taken as 0.
    if (!read.complete())
        showNotice(
            filereports::shortFileText(name, read.valuesRead, filereports::windowLanguage()));
}

void TForm1::kepmentesClick() {
    const QString name = saveFileName();
    if (name.isEmpty() || !bitmap()) return;
    // A name ending with ".png" is saved as PNG, any other as BMP.
    const std::string file =
        view::isPngName(localPath(name)) ? localPath(name) : savedPath(name, ".bmp");
    // The whole bitmap, as the last frame left it, in 24-bit colour.
    const QByteArray bytes = view::pictureBytes(bitmap()->image(), file);
    if (const auto failed =
            saveAs(file, std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        reportFileFailure(*failed);
}

void TForm1::palyaadatmentesClick() {
    const QString name = saveFileName();
    if (name.isEmpty()) return;
    if (const auto failed =
            saveAs(savedPath(name, ".csv"),
                   files::trajectoryCsv(session_.tracks(), sim::unitspermetre(parameters()))))
        reportFileFailure(*failed);
}

} // namespace panel
