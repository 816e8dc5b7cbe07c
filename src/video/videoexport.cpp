#include "video/videoexport.h"

#include "sim/flight.h"
#include "sim/numberformat.h"
#include "video/encoder.h"
#include "view/imagecanvas.h"
#include "view/largebuffer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace video {

sim::Outcome flyLaunch(VideoScene& scene) {
    sim::Slot& slot = scene.tracks->current();
    const sim::FlightOutcome flown = sim::flyWholeFlight(scene.parameters, slot);
    return sim::flightOutcome(scene.parameters, slot, flown.end);
}

CaptionWords captionWords(char decimalSeparator,
                          const std::function<QString(const char* hungarian)>& translate) {
    CaptionWords words;
    words.decimalSeparator = decimalSeparator;
    // The panel's source text; a form the translation lacks stays as it is.
    if (const QString form = translate(words.timeForm.c_str()); form.contains(QStringLiteral("%1")))
        words.timeForm = form.toStdString();
    for (std::size_t i = 0; i < words.outcomes.size(); ++i) {
        const char* hungarian = sim::outcomeWords(sim::Outcome(i), sim::TextLanguage::Hungarian);
        const QString shown = *hungarian ? translate(hungarian) : QString();
        // A word the translation lacks stays in Hungarian rather than vanishing.
        words.outcomes[i] = (shown.isEmpty() ? QString::fromUtf8(hungarian) : shown).toStdString();
    }
    return words;
}

CaptionWords hungarianCaptionWords() {
    return captionWords(',', [](const char* hungarian) { return QString::fromUtf8(hungarian); });
}

QString captionText(double t, const CaptionWords& words, sim::Outcome outcome, bool atEnd) {
    QString text =
        QString::fromStdString(words.timeForm)
            .arg(QString::fromStdString(sim::fixedDecimals(t, 3, words.decimalSeparator)));
    const std::string& said = words.outcomes[std::size_t(outcome)];
    if (atEnd && outcome != sim::Outcome::None && !said.empty())
        text += QStringLiteral("  ") + QString::fromStdString(said);
    return text;
}

void drawCaption(QImage& image, const QString& text) {
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(std::clamp(image.height() / 24, 9, 40));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int margin = std::max(2, font.pixelSize() / 4);
    const QRect textBox = metrics.boundingRect(text);
    const QRect box(margin, image.height() - margin - metrics.height() - 2 * margin,
                    textBox.width() + 2 * margin, metrics.height() + 2 * margin);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

VideoFrames::VideoFrames(const VideoScene& scene, int width, int height, sim::Outcome outcome)
    : scene_(scene), replay_(*scene.tracks, sim::unitspermetre(scene.parameters),
                             sim::pitchMode(scene.parameters)),
      canvas_(std::make_unique<view::ImageCanvas>(width, height)), outcome_(outcome) {
    state_.view.cx = width / 2;
    state_.view.cy = height / 2;
}

VideoFrames::~VideoFrames() = default;

const QImage& VideoFrames::draw(double t, bool atEnd) {
    sim::BallState ball;
    sim::TrackStore& tracks = replay_.at(t, ball);
    frame::Comparisons comparisons;
    comparisons.withoutSpin = scene_.withoutSpin.get();
    comparisons.withoutMedium = scene_.withoutMedium.get();
    comparisons.measured = scene_.measured.get();
    frame::rajzolasvezerlo(scene_.parameters, scene_.options, ball, tracks, state_, *canvas_,
                           comparisons);
    // The caption needs a painter of its own, so the frame is copied out of the
    // canvas, into the same memory frame after frame (a new picture each frame
    // would cost its page faults each time).
    const QImage& drawn = canvas_->image();
    if (image_.size() != drawn.size() || image_.format() != drawn.format())
        image_ = view::largeImage(drawn.width(), drawn.height());
    if (image_.isNull()) image_ = drawn.copy();
    else if (image_.bytesPerLine() == drawn.bytesPerLine())
        std::memcpy(image_.bits(), drawn.constBits(), std::size_t(drawn.sizeInBytes()));
    else
        for (int y = 0; y < drawn.height(); ++y)
            std::memcpy(image_.scanLine(y), drawn.constScanLine(y),
                        std::size_t(drawn.bytesPerLine()));
    drawCaption(image_,
                captionText(t, scene_.caption, outcome_, atEnd || t >= duration()));
    return image_;
}

VideoProblem checkForFlight(const VideoRequest& request, double duration) {
    if (const VideoProblem problem = checkRequest(request); problem != VideoProblem::None)
        return problem;
    const FramePlan plan = planFrames(duration, request.fps, request.speed);
    if (double(plan.total()) / request.fps > maximumSeconds) return VideoProblem::TooLong;
    return VideoProblem::None;
}

ExportResult exportVideo(const VideoScene& scene, sim::Outcome outcome, const VideoRequest& request,
                         const std::string& path, const ExportControl& control) {
    ExportResult result;
    VideoFrames frames(scene, request.width, request.height, outcome);
    const double duration = frames.duration();
    result.problem = checkForFlight(request, duration);
    if (result.problem != VideoProblem::None) {
        result.status = ExportStatus::BadRequest;
        return result;
    }
    const FramePlan plan = planFrames(duration, request.fps, request.speed);
    auto cancelled = [&] { return control.cancel && control.cancel->load(); };

    // A GIF's palette is made from the start and the end of the flight:
    // between them every colour of the picture is met.
    std::vector<Palette::Picture> samples;
    QImage first, last;
    if (request.container == Container::Gif) {
        first = frames.draw(0, plan.movingFrames == 0).copy();
        last = frames.draw(duration, true).copy();
        for (const QImage* image : {&first, &last})
            samples.push_back(
                {image->constBits(), image->width(), image->height(), int(image->bytesPerLine())});
    }
    std::string error;
    const std::unique_ptr<VideoEncoder> encoder = VideoEncoder::open(request, samples, error);
    if (!encoder) {
        result.status = ExportStatus::EncoderFailed;
        result.encoderError = error;
        return result;
    }
    const int total = plan.total();
    for (int k = 0; k < total; ++k) {
        if (cancelled()) {
            result.status = ExportStatus::Cancelled;
            return result;
        }
        const bool atEnd = k >= plan.movingFrames;
        // The held end is one picture: drawn once and kept. A moving frame is
        // encoded where it was drawn.
        if (atEnd && last.isNull()) last = frames.draw(duration, true).copy();
        const QImage& image =
            atEnd ? last : frames.draw(frameTime(plan, k, request.fps, request.speed, duration), false);
        if (!encoder->add({image.constBits(), int(image.bytesPerLine())})) {
            result.status = ExportStatus::EncoderFailed;
            result.encoderError = encoder->error();
            return result;
        }
        if (control.progress) control.progress(k + 1, total);
    }
    if (!encoder->finish()) {
        result.status = ExportStatus::EncoderFailed;
        result.encoderError = encoder->error();
        return result;
    }
    if (cancelled()) {
        result.status = ExportStatus::Cancelled;
        return result;
    }
    result.frames = total;
    result.saved = files::saveFile(path, encoder->bytes());
    result.status = result.saved.ok() ? ExportStatus::Saved : ExportStatus::SaveFailed;
    return result;
}

} // namespace video
