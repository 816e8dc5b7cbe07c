#pragma once

#include "files/diskio.h"
#include "frame/frame.h"
#include "sim/outcome.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "video/replay.h"
#include "video/videorequest.h"

#include <QImage>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace view {
class ImageCanvas;
}

namespace video {

// The caption's words in one language: the decimal separator and what each
// outcome is called, as the readout panel shows it.
struct CaptionWords {
    char decimalSeparator = ',';
    std::string timeForm = "t= %1 s"; // the simulated time's form, the panel's
    std::array<std::string, std::size_t(sim::Outcome::Out) + 1> outcomes; // by sim::Outcome
};
// The words with `translate` turning the program's Hungarian words into the
// language shown (the identity for Hungarian).
CaptionWords captionWords(char decimalSeparator,
                          const std::function<QString(const char* hungarian)>& translate);
// The program's own Hungarian words, with a decimal comma.
CaptionWords hungarianCaptionWords();

// The smallest picture a video's scene is drawn at: at the view bars' zoom the
// goal, the wall and the ball fit into it, as they do in the window.
inline constexpr int sceneWidth = 1280;
inline constexpr int sceneHeight = 720;

// Everything a video is drawn from, copied from the window or the runner, so
// that it can be made on another thread while the window goes on.
struct VideoScene {
    sim::Parameters parameters;    // the launch, the scene, the view bars
    frame::DisplayOptions options; // what the "Ábrázolás" menu shows, legend words included
    std::shared_ptr<sim::TrackStore> tracks;      // kept flights below the current slot
    std::shared_ptr<const sim::Slot> withoutSpin; // comparison flights, when shown
    std::shared_ptr<const sim::Slot> withoutMedium;
    std::shared_ptr<const sim::Slot> realBall;
    // A measured flight's points in box units, drawn as crosses; null when none is shown.
    std::shared_ptr<const std::vector<sim::Vec3>> measured;
    CaptionWords caption = hungarianCaptionWords(); // the window's or the runner's language
    // A smaller video is drawn at least this wide and high, in its own shape,
    // and scaled down: it shows the whole scene rather than its middle.
    int framingWidth = sceneWidth, framingHeight = sceneHeight;
};

// Flies the scene's launch into its current slot, as "Indít" would, and
// returns how the flight came out.
sim::Outcome flyLaunch(VideoScene& scene);

// The corner caption: the simulated time as the panel shows it ("t= 1,250 s"),
// and at the end the outcome after it, in the
// words given.
QString captionText(double t, const CaptionWords& words, sim::Outcome outcome, bool atEnd);
// Writes the caption into the picture's lower left corner, on a white box.
void drawCaption(QImage& image, const QString& text);

// Draws the video's frames, one moment at a time, into one bitmap of the
// request's size, with the frame composition the window uses.
class VideoFrames {
  public:
    // `scene`'s current slot holds the whole flight.
    VideoFrames(const VideoScene& scene, int width, int height, sim::Outcome outcome);
    ~VideoFrames();

    double duration() const { return replay_.duration(); }
    // The picture `t` seconds after the launch; at the end (t = duration, or
    // `atEnd`) with the outcome in the caption. The next draw paints over it:
    // copy it to keep it.
    const QImage& draw(double t, bool atEnd);
    // The same picture drawn into `into`, a picture of the frames' size and
    // format (made anew when it is not).
    void draw(double t, bool atEnd, QImage& into);

  private:
    const VideoScene& scene_;
    FlightReplay replay_;
    std::unique_ptr<view::ImageCanvas> canvas_;
    frame::FrameState state_;
    sim::Outcome outcome_;
    QSize size_; // the video's; the canvas is larger for a small video
    QImage image_;
};

enum class ExportStatus {
    Saved,
    Cancelled,     // "Mégse": no file is written
    BadRequest,    // see problem
    EncoderFailed, // see encoderError
    SaveFailed,    // see saved
};

struct ExportResult {
    ExportStatus status = ExportStatus::Saved;
    VideoProblem problem = VideoProblem::None;
    std::string encoderError;
    files::SaveOutcome saved;
    int frames = 0;
};

// What the export tells and asks while it runs (from its own thread).
struct ExportControl {
    std::function<void(int done, int total)> progress; // may be empty
    const std::atomic<bool>* cancel = nullptr;         // set it to stop; may be null
};

// The request checked against the flight: the size, speed and rate, and the
// whole video's length.
VideoProblem checkForFlight(const VideoRequest& request, double duration);

// Draws every frame of the flight in the scene's current slot, encodes it,
// and writes the file through files::saveFile: a temporary file renamed over
// the name at the end, so a cancelled or failed export leaves no file and an
// old file whole.
ExportResult exportVideo(const VideoScene& scene, sim::Outcome outcome, const VideoRequest& request,
                         const std::string& path, const ExportControl& control);

} // namespace video
