#pragma once

// Reads a video back with FFmpeg's libraries: every frame as a 32-bit RGB
// picture, the size and the frame rate the file declares.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

namespace testsupport {

// A picture in 4:2:0: full-size brightness, half-size colour planes.
struct Yuv420 {
    int width = 0, height = 0;
    std::vector<uint8_t> planes[3];
};

// Converts a 32-bit RGB picture as the encoders' input is converted (BT.601, limited range).
inline Yuv420 toYuv420(const QImage& image) {
    Yuv420 out;
    out.width = image.width();
    out.height = image.height();
    const int cw = (out.width + 1) / 2, ch = (out.height + 1) / 2;
    out.planes[0].resize(std::size_t(out.width) * out.height);
    out.planes[1].resize(std::size_t(cw) * ch);
    out.planes[2].resize(std::size_t(cw) * ch);
    SwsContext* scale = sws_getContext(out.width, out.height, AV_PIX_FMT_RGB32, out.width,
                                       out.height, AV_PIX_FMT_YUV420P,
                                       SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    const uint8_t* in[1] = {image.constBits()};
    const int inStride[1] = {int(image.bytesPerLine())};
    uint8_t* planes[3] = {out.planes[0].data(), out.planes[1].data(), out.planes[2].data()};
    const int strides[3] = {out.width, cw, cw};
    sws_scale(scale, in, inStride, 0, out.height, planes, strides);
    sws_freeContext(scale);
    return out;
}

// PSNR of two 4:2:0 pictures as video encoders are measured: the mean squared
// error of the three planes weighted by their sizes (4:1:1).
inline double psnr(const Yuv420& a, const Yuv420& b) {
    if (a.width != b.width || a.height != b.height) return 0;
    double sum = 0, count = 0;
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = 0; i < a.planes[p].size(); ++i) {
            const double d = double(a.planes[p][i]) - b.planes[p][i];
            sum += d * d;
        }
        count += double(a.planes[p].size());
    }
    const double mse = sum / count;
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

struct DecodedVideo {
    bool ok = false;
    std::string codec;
    int width = 0, height = 0;
    double fps = 0;              // the stream's declared average rate
    std::vector<double> seconds; // each frame's presentation time
    std::vector<QImage> frames;  // as 32-bit RGB
    std::vector<Yuv420> yuv;     // as decoded, when the video is 4:2:0
};

inline DecodedVideo decodeVideo(const std::string& path) {
    DecodedVideo v;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return v;
    avformat_find_stream_info(format, nullptr);
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) {
        avformat_close_input(&format);
        return v;
    }
    AVStream* stream = format->streams[index];
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, stream->codecpar);
    avcodec_open2(codec, decoder, nullptr);
    v.codec = decoder->name;
    v.width = codec->width;
    v.height = codec->height;
    v.fps = av_q2d(stream->avg_frame_rate);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scale = nullptr;
    auto receive = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) {
            QImage image(frame->width, frame->height, QImage::Format_RGB32);
            scale = sws_getCachedContext(scale, frame->width, frame->height,
                                         AVPixelFormat(frame->format), frame->width, frame->height,
                                         AV_PIX_FMT_RGB32, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr,
                                         nullptr, nullptr);
            uint8_t* planes[1] = {image.bits()};
            const int strides[1] = {int(image.bytesPerLine())};
            sws_scale(scale, frame->data, frame->linesize, 0, frame->height, planes, strides);
            v.frames.push_back(image);
            if (frame->format == AV_PIX_FMT_YUV420P) {
                Yuv420 planes;
                planes.width = frame->width;
                planes.height = frame->height;
                const int cw = (frame->width + 1) / 2, ch = (frame->height + 1) / 2;
                for (int p = 0; p < 3; ++p) {
                    const int w = p ? cw : frame->width, h = p ? ch : frame->height;
                    for (int y = 0; y < h; ++y)
                        planes.planes[p].insert(
                            planes.planes[p].end(),
                            frame->data[p] + std::ptrdiff_t(y) * frame->linesize[p],
                            frame->data[p] + std::ptrdiff_t(y) * frame->linesize[p] + w);
                }
                v.yuv.push_back(std::move(planes));
            }
            const int64_t pts = frame->best_effort_timestamp;
            v.seconds.push_back(pts == AV_NOPTS_VALUE ? NAN : pts * av_q2d(stream->time_base));
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index) {
            avcodec_send_packet(codec, packet);
            receive();
        }
        av_packet_unref(packet);
    }
    avcodec_send_packet(codec, nullptr);
    receive();
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    v.ok = true;
    return v;
}

// Peak signal-to-noise ratio over the three colour channels, in dB.
inline double psnr(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const double dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q),
                         db = qBlue(p) - qBlue(q);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// How far the decoded picture lies from `shown` and from `left out` over the
// pixels where those two differ: the mean colour distance to each.
struct Nearness {
    double toShown = 0, toLeftOut = 0;
    int pixels = 0;
};
inline Nearness nearness(const QImage& decoded, const QImage& shown, const QImage& leftOut) {
    Nearness n;
    const QImage d = decoded.convertToFormat(QImage::Format_RGB32);
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = leftOut.convertToFormat(QImage::Format_RGB32);
    auto distance = [](QRgb x, QRgb y) {
        return std::abs(qRed(x) - qRed(y)) + std::abs(qGreen(x) - qGreen(y)) +
               std::abs(qBlue(x) - qBlue(y));
    };
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++n.pixels;
            n.toShown += distance(d.pixel(x, y), a.pixel(x, y));
            n.toLeftOut += distance(d.pixel(x, y), b.pixel(x, y));
        }
    if (n.pixels > 0) n.toShown /= n.pixels, n.toLeftOut /= n.pixels;
    return n;
}

} // namespace testsupport
