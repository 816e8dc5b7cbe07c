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
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace video {

namespace {

// Encodes on a helper thread while the caller draws the next picture. Two
// pictures go round: the last one handed over (being encoded, and kept to
// compare the next one with) and the one being drawn. A third would only even
// out the two threads' pace, for 64 MB more at 4096 x 4096. From one frame to
// the next only the ball, the curve's new piece and the caption change: the
// lines that differ from the last picture are marked, and only they are
// converted again.
class EncodingThread {
  public:
    explicit EncodingThread(VideoEncoder& encoder)
        : encoder_(encoder), thread_([this] { run(); }) {}
    ~EncodingThread() { abandon(); }
    EncodingThread(const EncodingThread&) = delete;
    EncodingThread& operator=(const EncodingThread&) = delete;

    // A picture to draw the next frame into; null once the encoder has failed.
    QImage* canvas() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (failed_) return nullptr;
            for (std::size_t i = 0; i < pictures_.size(); ++i)
                if (!busy_[i] && &pictures_[i] != last_) return &pictures_[i];
            changed_.wait(lock);
        }
    }

    // Hands over the next frame: a picture from canvas(), or null for the last
    // one again. A picture that shows exactly what the last one showed goes
    // as the last one again.
    void hand(QImage* picture) {
        if (picture && !markChanges(*picture)) picture = nullptr;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return failed_ || queue_.size() < queueLimit; });
        if (failed_) return;
        if (picture) {
            busy_[std::size_t(picture - pictures_.data())] = true;
            last_ = picture;
        }
        queue_.push_back(picture);
        changed_.notify_all();
    }

    // Waits until every frame handed over is encoded; false when the encoder failed.
    bool finish() {
        stop(false);
        return !failed_;
    }
    // Stops at once, dropping what is not encoded yet.
    void abandon() { stop(true); }

  private:
    static constexpr std::size_t queueLimit = 8; // frames waiting, most of them repeats

    // Marks the lines of `picture` that differ from the last picture handed
    // over; false when none does.
    bool markChanges(const QImage& picture) {
        std::vector<std::uint8_t>& changed =
            changedLines_[std::size_t(&picture - pictures_.data())];
        const int height = picture.height();
        // last_ is written only by this thread; the helper only reads it.
        if (!last_ || last_->size() != picture.size() || last_->format() != picture.format()) {
            changed.assign(std::size_t(height), 1);
            return true;
        }
        changed.resize(std::size_t(height));
        const std::size_t bytes = std::size_t(picture.width()) * std::size_t(picture.depth() / 8);
        bool any = false;
        for (int y = 0; y < height; ++y) {
            const bool differs =
                std::memcmp(last_->constScanLine(y), picture.constScanLine(y), bytes) != 0;
            changed[std::size_t(y)] = differs ? 1 : 0;
            any = any || differs;
        }
        return any;
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return;
            QImage* picture = queue_.front();
            queue_.pop_front();
            lock.unlock();
            const bool ok =
                picture
                    ? encoder_.add({picture->constBits(), int(picture->bytesPerLine()),
                                    changedLines_[std::size_t(picture - pictures_.data())].data()})
                    : encoder_.repeat();
            lock.lock();
            if (picture) busy_[std::size_t(picture - pictures_.data())] = false;
            if (!ok) {
                failed_ = true;
                queue_.clear();
                busy_ = {};
            }
            changed_.notify_all();
            if (failed_) return;
        }
    }

    void stop(bool dropQueued) {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
            if (dropQueued) queue_.clear();
            changed_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

    VideoEncoder& encoder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<QImage, 2> pictures_;
    std::array<bool, 2> busy_{};
    std::array<std::vector<std::uint8_t>, 2> changedLines_; // each picture's, as handed over
    QImage* last_ = nullptr;
    std::deque<QImage*> queue_;
    bool closing_ = false;
    bool failed_ = false;
    std::thread thread_; // last: starts when everything above is made
};

} // namespace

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
      outcome_(outcome), size_(width, height) {
    // A small video is drawn larger, in its own shape, and scaled down.
    const double up = std::max({1.0, double(scene.framingWidth) / std::max(width, 1),
                                double(scene.framingHeight) / std::max(height, 1)});
    const int drawnWidth = int(std::lround(width * up));
    const int drawnHeight = int(std::lround(height * up));
    canvas_ = std::make_unique<view::ImageCanvas>(drawnWidth, drawnHeight);
    state_.view.cx = drawnWidth / 2;
    state_.view.cy = drawnHeight / 2;
}

VideoFrames::~VideoFrames() = default;

const QImage& VideoFrames::draw(double t, bool atEnd) {
    draw(t, atEnd, image_);
    return image_;
}

void VideoFrames::draw(double t, bool atEnd, QImage& into) {
    sim::BallState ball;
    sim::TrackStore& tracks = replay_.at(t, ball);
    frame::Comparisons comparisons;
    comparisons.withoutSpin = scene_.withoutSpin.get();
    comparisons.withoutMedium = scene_.withoutMedium.get();
    comparisons.realBall = scene_.realBall.get();
    comparisons.measured = scene_.measured.get();
    frame::rajzolasvezerlo(scene_.parameters, scene_.options, ball, tracks, state_, *canvas_,
                           comparisons);
    // The caption needs a painter of its own, so the frame is copied out of the
    // canvas, into the same memory frame after frame (a new picture each frame
    // would cost its page faults each time).
    const QImage& full = canvas_->image();
    const QImage small = full.size() == size_
                             ? QImage()
                             : full.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage& drawn = small.isNull() ? full : small;
    if (into.size() != drawn.size() || into.format() != drawn.format())
        into = view::largeImage(drawn.width(), drawn.height());
    if (into.isNull())
        into = drawn.copy();
    else if (into.bytesPerLine() == drawn.bytesPerLine())
        std::memcpy(into.bits(), drawn.constBits(), std::size_t(drawn.sizeInBytes()));
    else
        for (int y = 0; y < drawn.height(); ++y)
            std::memcpy(into.scanLine(y), drawn.constScanLine(y),
                        std::size_t(drawn.bytesPerLine()));
    drawCaption(into, captionText(t, scene_.caption, outcome_, atEnd || t >= duration()));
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
    const auto failed = [&] {
        result.status = ExportStatus::EncoderFailed;
        result.encoderError = encoder->error();
        return result;
    };
    const int total = plan.total();
    EncodingThread encoding(*encoder);
    for (int k = 0; k < total; ++k) {
        if (cancelled()) {
            encoding.abandon();
            result.status = ExportStatus::Cancelled;
            return result;
        }
        const bool atEnd = k >= plan.movingFrames;
        // The held end is one picture, drawn once. A picture the same as the
        // one before (a slow motion moves the ball less than a pixel a frame)
        // is encoded as that one again, without converting its colours.
        if (atEnd && k > plan.movingFrames) {
            encoding.hand(nullptr);
        } else {
            QImage* picture = encoding.canvas();
            if (!picture) break;
            if (atEnd)
                frames.draw(duration, true, *picture);
            else
                frames.draw(frameTime(plan, k, request.fps, request.speed, duration), false,
                            *picture);
            encoding.hand(picture);
        }
        if (control.progress) control.progress(k + 1, total);
    }
    if (!encoding.finish()) return failed();
    if (!encoder->finish()) return failed();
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
