#include "video/encoder.h"

#include "sim/workers.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

namespace video {

namespace {

std::string ffmpegError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

// The container's bytes, in memory, with a position the muxer can seek to
// (MP4 writes its index last and goes back to fill in sizes).
struct MemoryFile {
    std::string data;
    std::int64_t position = 0;
};

#if LIBAVFORMAT_VERSION_MAJOR >= 61
using WriteBuffer = const std::uint8_t*;
#else
using WriteBuffer = std::uint8_t*;
#endif

int writePacket(void* opaque, WriteBuffer buffer, int size) {
    auto* file = static_cast<MemoryFile*>(opaque);
    const auto end = std::size_t(file->position) + std::size_t(size);
    if (end > file->data.size()) file->data.resize(end);
    std::memcpy(file->data.data() + file->position, buffer, std::size_t(size));
    file->position = std::int64_t(end);
    return size;
}

std::int64_t seekFile(void* opaque, std::int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(opaque);
    const auto size = std::int64_t(file->data.size());
    std::int64_t to = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return size;
    case SEEK_SET:
        to = offset;
        break;
    case SEEK_CUR:
        to = file->position + offset;
        break;
    case SEEK_END:
        to = size + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (to < 0) return AVERROR(EINVAL);
    file->position = to;
    return to;
}

struct CodecChoice {
    const char* codec;
    const char* muxer;
    AVPixelFormat pixels;
};

CodecChoice choiceFor(Container container) {
    switch (container) {
    case Container::Mp4:
        return {"libx264", "mp4", AV_PIX_FMT_YUV420P};
    case Container::WebM:
        return {"libvpx-vp9", "webm", AV_PIX_FMT_YUV420P};
    case Container::Gif:
        break;
    }
    return {"gif", "gif", AV_PIX_FMT_PAL8};
}

} // namespace

struct VideoEncoder::Impl {
    VideoRequest request;
    MemoryFile file;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::optional<Palette> palette;
    std::int64_t nextPts = 0;
    bool headerWritten = false;
    bool finished = false;

    ~Impl() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) avformat_free_context(format);
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    // Hands every packet the encoder has ready to the muxer.
    int drain() {
        for (;;) {
            int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
            if (r < 0) return r;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            r = av_interleaved_write_frame(format, packet);
            if (r < 0) return r;
        }
    }

    // Converts the lines into BT.601's limited range, as swscale's bilinear
    // conversion does to within a step: the brightness of every pixel, the
    // colour of each 2 x 2 block's mean. A pair of lines is converted when
    // either of them changed; the frame keeps what the others held.
    void convertYuv(const Frame& picture) {
        const int width = request.width, height = request.height;
        const auto pixelAt = [&](int x, int y) {
            std::uint32_t pixel;
            std::memcpy(&pixel, picture.pixels + std::ptrdiff_t(y) * picture.stride + 4 * x, 4);
            return pixel;
        };
        const auto red = [](std::uint32_t p) { return int(p >> 16 & 0xff); };
        const auto green = [](std::uint32_t p) { return int(p >> 8 & 0xff); };
        const auto blue = [](std::uint32_t p) { return int(p & 0xff); };
        for (int y0 = 0; y0 < height; y0 += 2) {
            const int y1 = std::min(y0 + 1, height - 1);
            if (picture.changedLines && !picture.changedLines[y0] && !picture.changedLines[y1])
                continue;
            for (int y : {y0, y1}) {
                std::uint8_t* luma = frame->data[0] + std::ptrdiff_t(y) * frame->linesize[0];
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t p = pixelAt(x, y);
                    luma[x] = std::uint8_t(
                        ((66 * red(p) + 129 * green(p) + 25 * blue(p) + 128) >> 8) + 16);
                }
            }
            std::uint8_t* u = frame->data[1] + std::ptrdiff_t(y0 / 2) * frame->linesize[1];
            std::uint8_t* v = frame->data[2] + std::ptrdiff_t(y0 / 2) * frame->linesize[2];
            for (int x0 = 0; x0 < width; x0 += 2) {
                const int x1 = std::min(x0 + 1, width - 1);
                int r = 0, g = 0, b = 0; // sums of the block's four
                for (std::uint32_t p :
                     {pixelAt(x0, y0), pixelAt(x1, y0), pixelAt(x0, y1), pixelAt(x1, y1)}) {
                    r += red(p);
                    g += green(p);
                    b += blue(p);
                }
                u[x0 / 2] = std::uint8_t(((-38 * r - 74 * g + 112 * b + 512) >> 10) + 128);
                v[x0 / 2] = std::uint8_t(((112 * r - 94 * g - 18 * b + 512) >> 10) + 128);
            }
        }
    }

    void fillGifFrame(const Frame& picture) {
        std::uint32_t* colours = reinterpret_cast<std::uint32_t*>(frame->data[1]);
        const std::vector<Rgb>& table = palette->colours();
        for (std::size_t i = 0; i < 256; ++i)
            colours[i] = 0xff000000u | (i < table.size() ? table[i] : 0u);
        for (int y = 0; y < request.height; ++y) {
            if (picture.changedLines && !picture.changedLines[y]) continue;
            const std::uint8_t* in = picture.pixels + std::ptrdiff_t(y) * picture.stride;
            std::uint8_t* out = frame->data[0] + std::ptrdiff_t(y) * frame->linesize[0];
            std::uint32_t last = 0;
            std::uint8_t lastIndex = palette->indexOf(0);
            for (int x = 0; x < request.width; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, in + 4 * x, 4);
                if (pixel != last) last = pixel, lastIndex = palette->indexOf(pixel);
                out[x] = lastIndex;
            }
        }
    }
};

VideoEncoder::VideoEncoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoEncoder::~VideoEncoder() = default;

std::unique_ptr<VideoEncoder>
VideoEncoder::open(const VideoRequest& request, const std::vector<Palette::Picture>& paletteSamples,
                   std::string& error) {
    // The encoders' statistics would fill the runner's output: errors only.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    auto impl = std::make_unique<Impl>();
    Impl& e = *impl;
    e.request = request;
    const CodecChoice choice = choiceFor(request.container);

    const AVCodec* codec = avcodec_find_encoder_by_name(choice.codec);
    if (!codec) {
        error = std::string("no ") + choice.codec + " encoder in this FFmpeg";
        return nullptr;
    }
    int r = avformat_alloc_output_context2(&e.format, nullptr, choice.muxer, nullptr);
    if (r < 0 || !e.format) {
        error = ffmpegError("cannot set up the container", r);
        return nullptr;
    }
    constexpr int ioBufferSize = 1 << 16;
    auto* ioBuffer = static_cast<unsigned char*>(av_malloc(ioBufferSize));
    e.io = avio_alloc_context(ioBuffer, ioBufferSize, 1, &e.file, nullptr, writePacket, seekFile);
    if (!e.io) {
        av_free(ioBuffer);
        error = "out of memory";
        return nullptr;
    }
    e.format->pb = e.io;
    e.format->flags |= AVFMT_FLAG_CUSTOM_IO;

    e.codec = avcodec_alloc_context3(codec);
    e.codec->width = request.width;
    e.codec->height = request.height;
    e.codec->time_base = AVRational{1, request.fps};
    e.codec->framerate = AVRational{request.fps, 1};
    e.codec->pix_fmt = choice.pixels;
    e.codec->gop_size = 2 * request.fps;
    if (choice.pixels == AV_PIX_FMT_YUV420P) {
        // The frames are converted with the BT.601 matrix into limited range: say so.
        e.codec->colorspace = AVCOL_SPC_SMPTE170M;
        e.codec->color_primaries = AVCOL_PRI_BT709;
        e.codec->color_trc = AVCOL_TRC_IEC61966_2_1;
        e.codec->color_range = AVCOL_RANGE_MPEG;
    }
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
        e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    // The encoders' own threads, one a core: they work while the next frame is drawn.
    e.codec->thread_count = int(sim::threadCount(0));

    AVDictionary* options = nullptr;
    switch (request.container) {
    case Container::Mp4:
        // Drawn pictures: flat areas and sharp one-pixel lines.
        av_dict_set(&options, "preset", "ultrafast", 0);
        av_dict_set(&options, "crf", "18", 0);
        break;
    case Container::WebM:
        av_dict_set(&options, "deadline", "realtime", 0);
        av_dict_set(&options, "cpu-used", "8", 0);
        av_dict_set(&options, "crf", "24", 0);
        av_dict_set(&options, "b", "0", 0);
        av_dict_set(&options, "row-mt", "1", 0);
        // No frames held back to look ahead: a realtime encoder makes no use
        // of them, and at 4096 x 4096 each is 24 MB.
        av_dict_set(&options, "lag-in-frames", "0", 0);
        break;
    case Container::Gif:
        break;
    }
    r = avcodec_open2(e.codec, codec, &options);
    av_dict_free(&options);
    if (r < 0) {
        error = ffmpegError("cannot open the encoder", r);
        return nullptr;
    }

    e.stream = avformat_new_stream(e.format, nullptr);
    if (!e.stream) {
        error = "out of memory";
        return nullptr;
    }
    e.stream->time_base = e.codec->time_base;
    e.stream->avg_frame_rate = e.codec->framerate;
    avcodec_parameters_from_context(e.stream->codecpar, e.codec);

    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (!e.frame || !e.packet) {
        error = "out of memory";
        return nullptr;
    }
    e.frame->format = choice.pixels;
    e.frame->width = request.width;
    e.frame->height = request.height;
    r = av_frame_get_buffer(e.frame, 0);
    if (r < 0) {
        error = ffmpegError("cannot make a frame", r);
        return nullptr;
    }
    if (choice.pixels == AV_PIX_FMT_PAL8) e.palette.emplace(paletteSamples);

    r = avformat_write_header(e.format, nullptr);
    if (r < 0) {
        error = ffmpegError("cannot write the container's header", r);
        return nullptr;
    }
    e.headerWritten = true;
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(impl)));
}

bool VideoEncoder::add(const Frame& picture) {
    Impl& e = *impl_;
    int r = av_frame_make_writable(e.frame);
    if (r < 0) {
        error_ = ffmpegError("cannot reuse the frame", r);
        return false;
    }
    // The first picture is converted whole: the frame holds nothing yet.
    Frame lines = picture;
    if (e.nextPts == 0) lines.changedLines = nullptr;
    if (e.palette)
        e.fillGifFrame(lines);
    else
        e.convertYuv(lines);
    return send();
}

bool VideoEncoder::repeat() {
    return send();
}

bool VideoEncoder::send() {
    Impl& e = *impl_;
    e.frame->pts = e.nextPts++;
    int r = avcodec_send_frame(e.codec, e.frame);
    if (r >= 0) r = e.drain();
    if (r < 0) {
        error_ = ffmpegError("cannot encode a frame", r);
        return false;
    }
    return true;
}

bool VideoEncoder::finish() {
    Impl& e = *impl_;
    if (e.finished) return true;
    int r = avcodec_send_frame(e.codec, nullptr);
    if (r >= 0) r = e.drain();
    if (r >= 0) r = av_write_trailer(e.format);
    if (r >= 0) {
        avio_flush(e.io);
        r = e.io->error;
    }
    if (r < 0) {
        error_ = ffmpegError("cannot finish the file", r);
        return false;
    }
    e.finished = true;
    return true;
}

const std::string& VideoEncoder::bytes() const {
    return impl_->file.data;
}

} // namespace video
