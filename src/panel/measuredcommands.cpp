// A measured flight beside the model: "Mért pálya betöltése…", "Mért pálya
// törlése" and "Illesztés…" in the "Fájl" menu, the messages about a table
// that cannot be read, and setting fitted values on the bars.
#include "panel/tform1.h"

#include "measured/placedflight.h"
#include "panel/fitdialog.h"
#include "panel/picturepresenter.h"
#include "panel/plotsdock.h"
#include "panel/ticktimer.h"
#include "panel/translatedtexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>

#include <array>

namespace panel {

namespace {

// The message about a table that cannot be read, naming the file and the line.
QString readProblemText(const measured::ReadProblem& problem, const QString& file) {
    const QString line = QString::number(problem.line);
    const QString field = QString::fromUtf8(problem.text.c_str());
    switch (problem.error) {
    case measured::ReadError::None:
        break;
    case measured::ReadError::CannotOpen:
        return QCoreApplication::translate("panel::TForm1", "A(z) „%1” fájl nem nyitható meg.")
            .arg(file);
    case measured::ReadError::NotRegularFile:
        return QCoreApplication::translate(
                   "panel::TForm1", "A(z) „%1” nem közönséges fájl (mappa, FIFO vagy eszköz).")
            .arg(file);
    case measured::ReadError::TooLarge:
        return QCoreApplication::translate("panel::TForm1", "A(z) „%1” fájl nagyobb 16 MiB-nál.")
            .arg(file);
    case measured::ReadError::ReadFailed:
        return QCoreApplication::translate("panel::TForm1", "A(z) „%1” fájl nem olvasható.")
            .arg(file);
    case measured::ReadError::NoRows:
        return QCoreApplication::translate("panel::TForm1",
                                           "A(z) „%1” fájlban nincs számokból álló sor.")
            .arg(file);
    case measured::ReadError::OneRow:
        return QCoreApplication::translate(
                   "panel::TForm1",
                   "„%1”, %2. sor: egyetlen mért pont, egy pályához legalább kettő kell.")
            .arg(file, line);
    case measured::ReadError::TooManyRows:
        return QCoreApplication::translate("panel::TForm1", "„%1”, %2. sor: több mint 100 000 sor.")
            .arg(file, line);
    case measured::ReadError::NotANumber:
        return QCoreApplication::translate("panel::TForm1",
                                           "„%1”, %2. sor: szám helyett szöveg: „%3”.")
            .arg(file, line, field);
    case measured::ReadError::NotFinite:
        return QCoreApplication::translate("panel::TForm1", "„%1”, %2. sor: nem véges szám: „%3”.")
            .arg(file, line, field);
    case measured::ReadError::MissingColumn:
        return QCoreApplication::translate("panel::TForm1", "„%1”, %2. sor: hiányzik egy oszlop.")
            .arg(file, line);
    case measured::ReadError::NoTimeColumn:
        return QCoreApplication::translate("panel::TForm1", "„%1”, %2. sor: nincs t oszlop.")
            .arg(file, line);
    case measured::ReadError::TimeNotForward:
        return QCoreApplication::translate("panel::TForm1",
                                           "„%1”, %2. sor: az idő nem nagyobb, mint az előző soré.")
            .arg(file, line);
    }
    return {};
}

} // namespace

void TForm1::createMeasuredCommands() {
    fajlMenu->addSeparator();
    merespalyabetoltes = new QAction(this);
    setTranslated(merespalyabetoltes, "text", staticMetaObject.className(),
                  QT_TR_NOOP("Mért pálya betöltése…"));
    merespalyabetoltes->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    merespalyatorles = new QAction(this);
    setTranslated(merespalyatorles, "text", staticMetaObject.className(),
                  QT_TR_NOOP("Mért pálya törlése"));
    illesztes = new QAction(this);
    setTranslated(illesztes, "text", staticMetaObject.className(), QT_TR_NOOP("Illesztés…"));
    illesztes->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    fajlMenu->addActions({merespalyabetoltes, merespalyatorles, illesztes});
    connect(merespalyabetoltes, &QAction::triggered, this, [this] { merespalyabetoltesClick(); });
    connect(merespalyatorles, &QAction::triggered, this, [this] { merespalyatorlesClick(); });
    connect(illesztes, &QAction::triggered, this, [this] { illesztesClick(); });
    // The fit is there whenever a measured flight is loaded and no flight runs
    // (applied, it reloads the launch and shows the settings).
    connect(fajl, &QAction::changed, this, [this] { updateMeasuredCommands(); });
    askPlane = [this]() -> std::optional<measured::Plane> {
        const QStringList planes = {tr("Oldalnézet (a lövés iránya, X, és a magasság)"),
                                    tr("Felülnézet (a lövés iránya, X, és oldalirány, Y)")};
        bool ok = false;
        const QString chosen = QInputDialog::getItem(
            this, tr("Mért pálya betöltése…"),
            tr("Kétdimenziós mérés: melyik síkban készült a felvétel?"), planes, 0, false, &ok);
        if (!ok) return std::nullopt;
        return chosen == planes[1] ? measured::Plane::Top : measured::Plane::Side;
    };
    updateMeasuredCommands();
}

void TForm1::updateMeasuredCommands() {
    merespalyatorles->setEnabled(measured_ != nullptr);
    illesztes->setEnabled(measured_ != nullptr && fajl->isEnabled() && !Timer1->isEnabled());
}

void TForm1::merespalyabetoltesClick() {
    const QString name = openFileName();
    if (!name.isEmpty()) loadMeasuredFile(name);
}

bool TForm1::loadMeasuredFile(const QString& path) {
    const measured::ReadResult read = measured::readTable(QFile::encodeName(path).toStdString());
    if (!read.ok()) {
        showError(readProblemText(read.problem, path));
        return false;
    }
    measured::Plane plane = measured::Plane::Space;
    if (!read.table.threeD) {
        const std::optional<measured::Plane> asked = askPlane();
        if (!asked) return false;
        plane = *asked;
    }
    picture_->takeFrameDrawnAside(); // a frame in hand may be reading the old points
    auto shown = std::make_unique<measured::PlacedFlight>();
    shown->flight = measured::displacements(read.table, plane);
    measured::place(*shown, parameters());
    measured_ = std::move(shown);
    updateMeasuredCommands();
    rajzolasvezerlo();
    plotsDock->refresh();
    return true;
}

void TForm1::merespalyatorlesClick() {
    if (!measured_) return;
    picture_->takeFrameDrawnAside();
    measured_.reset();
    updateMeasuredCommands();
    rajzolasvezerlo();
    plotsDock->refresh();
}

const measured::Displacements* TForm1::measuredFlight() const {
    return measured_ ? &measured_->flight : nullptr;
}

void TForm1::illesztesClick() {
    if (!measured_ || Timer1->isEnabled()) return;
    if (!fitDialog) fitDialog = new FitDialog(*this);
    fitDialog->prepare();
    fitDialog->open();
}

void TForm1::applyFittedBars(const sim::Parameters& fitted) {
    {
        DrawingBatch batch(*this);
        const std::array<std::pair<QScrollBar*, int>, 8> bars = {{
            {settings->vx0, fitted.vx0},
            {settings->vy0, fitted.vy0},
            {settings->vz0, fitted.vz0},
            {settings->w0x, fitted.w0x},
            {settings->w0y, fitted.w0y},
            {settings->w0z, fitted.w0z},
            {settings->kozegsuruseg, fitted.kozegsuruseg},
            {settings->kmagnus, fitted.kmagnus},
        }};
        for (const auto& [bar, position] : bars)
            setBar(bar, position);
    }
    startClick();
}

} // namespace panel
