// The "Fájl" menu: the settings file, the picture and the trajectory export.
// Every save goes to a temporary file beside the target that replaces it only
// once everything was written, so a failed save never leaves half a file.
#include "panel/tform1.h"

#include "files/diskio.h"
#include "files/settingsfile.h"
#include "files/trajectorycsv.h"
#include "panel/ticktimer.h"
#include "view/imagecanvas.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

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
    showError(QString::fromStdString(files::errorMessage(error, systemCode)) + QLatin1Char('.'));
}

void TForm1::adatmentesClick() {
    stopClick();
    const QString name = saveFileName();
    if (name.isEmpty()) return;
    int code = 0;
    const files::FileError error =
        files::writeFileAtomically(localPath(name + QStringLiteral(".txt")),
                                   files::formatSettings(currentSettingValues()), code);
    if (error != files::FileError::None) reportFileError(error, code);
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
    std::string content;
    int code = 0;
    const files::FileError error = files::readFileText(localPath(name), content, code);
    if (error != files::FileError::None) {
        reportFileError(error, code);
        return;
    }
    const files::ReadResult read = files::parseSettings(content);
    if (!read.ok()) {
        // A file that does not read as a whole changes nothing.
        reportFileError(read.error, 0);
        return;
    }
    settingvalues = read.values;
    adatbeallitasok();
}

void TForm1::kepmentesClick() {
    const QString name = saveFileName();
    if (name.isEmpty() || !bitmap()) return;
    const QString path = name + QStringLiteral(".bmp");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showError(QStringLiteral("Cannot create file \"%1\". %2.").arg(path, file.errorString()));
        return;
    }
    // The whole bitmap, as the last frame left it, in 24-bit colour.
    const QImage picture = bitmap()->image().convertToFormat(QImage::Format_RGB888);
    if (!picture.save(&file, "BMP") || !file.commit()) {
        file.cancelWriting();
        showError(QStringLiteral("Stream write error."));
    }
}

void TForm1::palyaadatmentesClick() {
    const QString name = saveFileName();
    if (name.isEmpty()) return;
    int code = 0;
    const files::FileError error = files::writeFileAtomically(
        localPath(name + QStringLiteral(".csv")),
        files::trajectoryCsv(*tracks_, sim::unitspermetre(parameters())), code);
    if (error != files::FileError::None) reportFileError(error, code);
}

} // namespace panel
