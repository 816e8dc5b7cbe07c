#pragma once

#include "video/palette.h"
#include "video/videorequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace video {

// Encodes frames into an MP4, WebM or GIF held in memory, with FFmpeg's
// libraries. Frames are streamed to the encoder one by one and not kept; the
// file's bytes grow as the encoder hands out packets (a minute of a flight
// is a few megabytes). The caller writes the bytes where they belong.
class VideoEncoder {
  public:
    // Pictures are 32-bit pixels, 0xffRRGGBB in the machine's byte order (a
    // QImage::Format_RGB32), of the request's size.
    struct Frame {
        const std::uint8_t* pixels;
        int stride; // bytes per line
        // One byte a line, not 0 where the line differs from the picture
        // added before; null when any line may differ. Only those lines (with
        // the lines that share their colour samples) are converted again.
        const std::uint8_t* changedLines = nullptr;
    };

    // Sets up the encoder and the container. `paletteSamples` are pictures
    // whose colours a GIF's palette is made from (ignored by MP4 and WebM).
    // Null with `error` set when FFmpeg refuses.
    static std::unique_ptr<VideoEncoder> open(const VideoRequest& request,
                                              const std::vector<Palette::Picture>& paletteSamples,
                                              std::string& error);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Encodes the next frame; false with error() set when the encoder fails.
    bool add(const Frame& frame);
    // Encodes the last frame added once more (its colours already converted).
    bool repeat();
    // Drains the encoder and closes the container.
    bool finish();

    const std::string& error() const { return error_; }
    // The whole file, once finished.
    const std::string& bytes() const;

    struct Impl;

  private:
    explicit VideoEncoder(std::unique_ptr<Impl> impl);
    bool send();
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

} // namespace video
