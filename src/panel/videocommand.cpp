// "Animáció mentése…": the flight as MP4, WebM or GIF, made off the window's thread.
#include "panel/videocommand.h"

#include "filereports/filereports.h"
#include "panel/numberbox.h"
#include "panel/panelwidgets.h"
#include "panel/playbackspeed.h"
#include "panel/tform1.h"
#include "panel/translatedtexts.h"
#include "view/imagecanvas.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>

namespace panel {

namespace {

const QString fpsKey = QStringLiteral("video/fps");

std::shared_ptr<const sim::Slot> copied(const sim::Slot* slot) {
    return slot ? std::make_shared<const sim::Slot>(*slot) : nullptr;
}

} // namespace

video::VideoScene videoSceneOf(TForm1& form) {
    form.bitmap(); // the pending frame flies the comparison flights of the launch shown
    video::VideoScene scene;
    scene.parameters = form.parameters();
    scene.options = form.displayOptions();
    scene.tracks = std::make_shared<sim::TrackStore>(form.tracks());
    const frame::Comparisons comparisons = form.comparisons();
    scene.withoutSpin = copied(comparisons.withoutSpin);
    scene.withoutMedium = copied(comparisons.withoutMedium);
    scene.realBall = copied(comparisons.realBall);
    if (comparisons.measured)
        scene.measured = std::make_shared<const std::vector<sim::Vec3>>(*comparisons.measured);
    // The caption speaks the window's language, as the readout panel does.
    scene.caption = video::captionWords(decimalSeparator(), [](const char* hungarian) {
        return QCoreApplication::translate(TForm1::staticMetaObject.className(), hungarian);
    });
    return scene;
}

QString videoProblemText(video::VideoProblem problem) {
    using video::VideoProblem;
    switch (problem) {
    case VideoProblem::None:
        return {};
    case VideoProblem::UnknownFormat:
        return VideoCommand::tr("A videó formátumát a név kiterjesztése adja: .mp4 (H.264), "
                                ".webm (VP9) vagy .gif (animált GIF).");
    case VideoProblem::SizeTooSmall:
    case VideoProblem::SizeTooLarge:
        return VideoCommand::tr("A videó oldalai %1 és %2 képpont közöttiek lehetnek.")
            .arg(video::minimumSide)
            .arg(video::maximumSide);
    case VideoProblem::WebmTooLarge:
        return VideoCommand::tr("A WebM videó (VP9) legfeljebb 3840×2160 képpontos lehet (%1): a "
                                "nagyobb kódolásához egy gigabájtnál több memória kell; válasszon "
                                "kisebb méretet vagy MP4-et.")
            .arg(video::maximumWebmPixels);
    case VideoProblem::OddSize:
        return VideoCommand::tr(
            "Az MP4 videó (H.264) szélessége és magassága csak páros szám lehet.");
    case VideoProblem::BadSpeed:
        return VideoCommand::tr("A lejátszási sebesség %1 és %2 közötti szám legyen.")
            .arg(shortestText(video::minimumSpeed), shortestText(video::maximumSpeed));
    case VideoProblem::BadFps:
        return VideoCommand::tr("A videó másodpercenként %1 vagy %2 képkockából állhat.")
            .arg(video::frameRates[0])
            .arg(video::frameRates[1]);
    case VideoProblem::GifTooFast:
        return VideoCommand::tr("Az animált GIF másodpercenként 30 képkockás lehet: a "
                                "lejátszók a gyorsabbat lelassítják.");
    case VideoProblem::TooLong:
        return VideoCommand::tr("A videó hosszabb lenne %1 percnél: válasszon gyorsabb lejátszást.")
            .arg(int(video::maximumSeconds / 60));
    }
    return {};
}

VideoCommand::VideoCommand(TForm1* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("videoCommand"));
    animaciomentes = new QAction(form->fajlMenu);
    animaciomentes->setObjectName(QStringLiteral("animaciomentes"));
    setTranslated(animaciomentes, "text", staticMetaObject.className(),
                  QT_TR_NOOP("Animáció mentése…"));
    animaciomentes->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    // Beside "Kép mentése", the other picture it makes.
    const QList<QAction*> items = form->fajlMenu->actions();
    const qsizetype after = items.indexOf(form->kepmentes);
    form->fajlMenu->insertAction(
        after >= 0 && after + 1 < items.size() ? items[after + 1] : nullptr, animaciomentes);
    connect(animaciomentes, &QAction::triggered, this, [this] { animaciomentesClick(); });
    ask = [this](QSize size) { return askWithDialogs(size); };
}

VideoCommand::~VideoCommand() {
    cancel();
    if (worker_.joinable()) worker_.join();
}

void VideoCommand::cancel() {
    cancel_ = true;
}

std::optional<VideoCommand::Choice> VideoCommand::askWithDialogs(QSize pictureSize) {
    // The window's save dialog: the name's extension chooses the format.
    const QString path = form_->saveFileName();
    if (path.isEmpty()) return std::nullopt;

    QSettings settings;
    QDialog dialog(form_);
    dialog.setWindowTitle(tr("Animáció mentése"));
    auto* layout = new QFormLayout(&dialog);
    auto* fps = new QComboBox(&dialog);
    for (const int rate : video::frameRates)
        fps->addItem(QString::number(rate), rate);
    fps->setCurrentIndex(
        std::max(0, fps->findData(settings.value(fpsKey, video::frameRates[0]).toInt())));
    layout->addRow(tr("Képkocka másodpercenként:"), fps);
    auto* speed = new NumberBox(&dialog);
    speed->setRange(video::minimumSpeed, video::maximumSpeed);
    speed->setDecimals(2);
    speed->setSingleStep(0.25);
    speed->setSuffix(QStringLiteral("×"));
    speed->setValue(defaultSpeed());
    layout->addRow(tr("Lejátszási sebesség:"), speed);
    auto* width = new QSpinBox(&dialog);
    width->setRange(video::minimumSide, video::maximumSide);
    width->setValue(std::clamp(pictureSize.width(), video::minimumSide, video::maximumSide));
    layout->addRow(tr("Szélesség (képpont):"), width);
    auto* height = new QSpinBox(&dialog);
    height->setRange(video::minimumSide, video::maximumSide);
    height->setValue(std::clamp(pictureSize.height(), video::minimumSide, video::maximumSide));
    layout->addRow(tr("Magasság (képpont):"), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // Asked in the language of the moment: a switch while it is open closes it
    // as a cancel, and the command asks anew in the new language next time.
    connect(form_, &TForm1::retranslated, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    settings.setValue(fpsKey, fps->currentData().toInt());
    Choice choice;
    choice.path = path;
    choice.request.fps = fps->currentData().toInt();
    choice.request.speed = speed->value();
    choice.request.width = width->value();
    choice.request.height = height->value();
    return choice;
}

double VideoCommand::defaultSpeed() const {
    // The window's playback speed; pacing by the refresh period has no speed of its own.
    const double rate = form_->left->lejatszas ? form_->left->lejatszas->rate() : 1;
    return rate > 0 ? rate : 1;
}

void VideoCommand::animaciomentesClick() {
    if (running()) return;
    const view::ImageCanvas* bitmap = form_->bitmap();
    const QSize pictureSize = bitmap ? QSize(bitmap->width(), bitmap->height()) : QSize(640, 480);
    const std::optional<Choice> choice = ask(pictureSize);
    if (!choice) return;
    video::VideoRequest request = choice->request;
    if (const video::VideoProblem problem =
            video::checkRequestFor(QFile::encodeName(choice->path).toStdString(), request);
        problem != video::VideoProblem::None) {
        form_->showError(videoProblemText(problem));
        return;
    }
    start(choice->path, request);
}

void VideoCommand::start(const QString& path, const video::VideoRequest& request) {
    cancel_ = false;
    progress_ = new QProgressDialog(form_);
    progress_->setRange(0, 1);
    // Beside the window while the video is made: a language switch rewrites it.
    setTranslated(progress_, "labelText", staticMetaObject.className(),
                  QT_TR_NOOP("Animáció mentése…"));
    auto* megse = new QPushButton(progress_);
    setTranslated(megse, "text", staticMetaObject.className(), QT_TR_NOOP("Mégse"));
    progress_->setCancelButton(megse);
    progress_->setWindowModality(Qt::NonModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancel(); });
    animaciomentes->setEnabled(false);

    video::VideoScene scene = videoSceneOf(*form_);
    const std::string name = QFile::encodeName(path).toStdString();
    worker_ = std::thread([this, scene = std::move(scene), request, name, path]() mutable {
        const sim::Outcome outcome = video::flyLaunch(scene);
        video::ExportControl control;
        control.cancel = &cancel_;
        control.progress = [this](int done, int total) {
            // Every few frames is enough for the bar.
            if (done % 8 != 0 && done != total) return;
            QMetaObject::invokeMethod(
                this,
                [this, done, total] {
                    if (!progress_) return;
                    progress_->setMaximum(total);
                    progress_->setValue(done);
                },
                Qt::QueuedConnection);
        };
        const video::ExportResult result =
            video::exportVideo(scene, outcome, request, name, control);
        QMetaObject::invokeMethod(
            this, [this, result, path] { done(result, path); }, Qt::QueuedConnection);
    });
}

void VideoCommand::done(const video::ExportResult& result, const QString& path) {
    if (worker_.joinable()) worker_.join();
    if (progress_) {
        progress_->close();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    animaciomentes->setEnabled(true);
    switch (result.status) {
    case video::ExportStatus::Saved:
    case video::ExportStatus::Cancelled:
        break;
    case video::ExportStatus::BadRequest:
        form_->showError(videoProblemText(result.problem));
        break;
    case video::ExportStatus::EncoderFailed:
        form_->showError(tr("A videót nem sikerült elkészíteni: %1.")
                             .arg(QString::fromStdString(result.encoderError)));
        break;
    case video::ExportStatus::SaveFailed:
        // The one wording of every file failure, naming the file.
        form_->showError(filereports::failureText({filereports::FileAction::Save,
                                                   QFile::encodeName(path).toStdString(),
                                                   result.saved.error, result.saved.systemCode},
                                                  filereports::windowLanguage()));
        break;
    }
    Q_EMIT finished(result.status);
}

} // namespace panel
