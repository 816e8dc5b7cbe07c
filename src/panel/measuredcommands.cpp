// A measured flight beside the model: "Mért pálya betöltése…", "Mért pálya
// törlése" and "Illesztés…" in the "Fájl" menu, the messages about a table
// that cannot be read, and setting fitted values on the bars.
#include "panel/tform1.h"

#include "filereports/filereports.h"
#include "measured/placedflight.h"
#include "panel/fitdialog.h"
#include "panel/language.h"
#include "panel/picturepresenter.h"
#include "panel/plotsdock.h"
#include "panel/ticktimer.h"
#include "panel/translatedtexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <atomic>
#include <thread>

namespace panel {

namespace {

// The message about a table that cannot be read, naming the file and why,
// as every file that cannot be read is told.
QString readProblemText(const measured::ReadProblem& problem) {
    filereports::FileFailure failure{filereports::FileAction::Read, problem.file,
                                     files::errorFromErrno(problem.systemCode), problem.systemCode};
    if (problem.systemCode == 0) {
        failure.error = files::FileError::InvalidNumericInput;
        failure.cause = measured::problemWords(problem, currentLanguage() == Language::English
                                                            ? sim::TextLanguage::English
                                                            : sim::TextLanguage::Hungarian);
    }
    return filereports::failureText(failure, filereports::windowLanguage());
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
    const measured::ReadResult read = readMeasuredTable(path);
    if (read.problem.error == measured::ReadError::Cancelled) return false;
    if (!read.ok()) {
        showError(readProblemText(read.problem));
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

measured::ReadResult TForm1::readMeasuredTable(const QString& path) {
    // Read on a thread of its own: a large table takes seconds, and the window
    // keeps drawing meanwhile. The progress shows (with a way to cancel) when
    // it takes longer than a moment; the window takes no other command until
    // the table is read.
    const std::string name = QFile::encodeName(path).toStdString();
    std::atomic<bool> cancel{false};
    std::atomic<int> permille{0};
    measured::ReadResult read;
    QProgressDialog progress(tr("Mért pálya beolvasása…"), tr("Mégse"), 0, 1000, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QEventLoop loop;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, &progress, [&] { progress.setValue(permille.load()); });
    connect(&progress, &QProgressDialog::canceled, &loop, [&] { cancel = true; });
    std::thread reader([&] {
        read = measured::readTable(name, [&](double done) {
            permille = int(done * 1000);
            return !cancel.load();
        });
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    watch.start();
    loop.exec();
    reader.join();
    return read;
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

void TForm1::applyFittedBars(const sim::Parameters& fitted, sim::Vec3 origin) {
    if (measured_ && !(measured_->flight.origin == origin)) {
        picture_->takeFrameDrawnAside(); // a frame in hand may be reading the old points
        measured_->flight.origin = origin;
        measured::place(*measured_, parameters());
    }
    {
        DrawingBatch batch(*this);
        session::Settings next = model_;
        next.applyFitted(fitted);
        if (!(next == model_)) rememberSettings();
        bars_->take(next);
    }
    startClick();
}

} // namespace panel
