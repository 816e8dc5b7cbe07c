// The "Fájl" menu: the settings file, the picture and the trajectory export.
// All three saves go the same way (files::saveFile): through links, obeying
// and keeping the file's rights, never replacing a device or a FIFO, and never
// leaving half a file where a whole one was.
#include "panel/tform1.h"

#include "files/diskio.h"
#include "files/settingsfile.h"
#include "files/settingsreader.h"
#include "files/trajectorycsv.h"
#include "panel/errortexts.h"
#include "panel/ticktimer.h"
#include "view/bmpfile.h"
#include "view/imagecanvas.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <cstring>

namespace panel {

namespace {

std::string localPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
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
}

void TForm1::connectFileCommands() {
    connect(kepmentes, &QAction::triggered, this, [this] { kepmentesClick(); });
    connect(palyaadatmentes, &QAction::triggered, this, [this] { palyaadatmentesClick(); });
    connect(adatmentes, &QAction::triggered, this, [this] { adatmentesClick(); });
    connect(adatbeolvasas, &QAction::triggered, this, [this] { adatbeolvasasClick(); });
}

void TForm1::reportFileError(files::FileError error, int systemCode) {
    showError(fileErrorText(error, systemCode) + QLatin1Char('.'));
}

void TForm1::adatmentesClick() {
    stopClick();
    const QString name = saveFileName();
    if (name.isEmpty()) return;
    const files::SaveOutcome saved = files::saveFile(localPath(name + QStringLiteral(".txt")),
                                                     files::formatSettings(currentSettingValues()));
    if (!saved.ok()) reportFileError(saved.error, saved.systemCode);
}

void TForm1::adatbeolvasasClick() {
    stopClick();
    const QString name = openFileName();
    if (name.isEmpty()) return;
    loadSettingsFile(name);
}

void TForm1::openSettingsFile(const QString& path) {
    // Nothing runs yet, so there is no flight to stop.
    loadSettingsFile(path);
}

void TForm1::loadSettingsFile(const QString& name) {
    const files::ReadResult read = files::readSettingsFile(localPath(name));
    if (!read.ok()) {
        // A file that does not read as a whole changes nothing.
        reportFileError(read.error, read.systemCode);
        return;
    }
    settingvalues = read.values;
    adatbeallitasok();
}

void TForm1::kepmentesClick() {
    const QString name = saveFileName();
    if (name.isEmpty() || !bitmap()) return;
    const QString path = name + QStringLiteral(".bmp");
    // The whole bitmap, as the last frame left it, in 24-bit colour.
    const QByteArray bytes = view::bmpBytes(bitmap()->image());
    const files::SaveOutcome saved =
        files::saveFile(localPath(path), std::string_view(bytes.constData(), bytes.size()));
    if (saved.ok()) return;
    if (saved.whileWriting)
        showError(tr("Stream write error."));
    else
        showError(tr("Cannot create file \"%1\". %2.")
                      .arg(path, QString::fromLocal8Bit(std::strerror(saved.systemCode))));
}

void TForm1::palyaadatmentesClick() {
    const QString name = saveFileName();
    if (name.isEmpty()) return;
    const files::SaveOutcome saved =
        files::saveFile(localPath(name + QStringLiteral(".csv")),
                        files::trajectoryCsv(session_.tracks(), sim::unitspermetre(parameters())));
    if (!saved.ok()) reportFileError(saved.error, saved.systemCode);
}

} // namespace panel
