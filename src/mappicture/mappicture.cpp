#include "mappicture/mappicture.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace mappicture {

namespace {

// Okabe and Ito's eight colours, which viewers with any common colour
// blindness tell apart, by map::Ending; the box's faces take the same tones
// as the pitch's endings.
constexpr std::array<view::Color, map::endingCount> colours = {
    view::rgb(255, 255, 255), // none
    view::rgb(0, 158, 115),   // goal: bluish green
    view::rgb(230, 159, 0),   // wide: orange
    view::rgb(86, 180, 233),  // over: sky blue
    view::rgb(213, 94, 0),    // wall: vermillion
    view::rgb(240, 228, 66),  // at rest: yellow
    view::rgb(0, 0, 0),       // out: black
    view::rgb(0, 114, 178),   // hit: blue
    view::rgb(204, 121, 167), // X-: reddish purple
    view::rgb(230, 159, 0),   // X+: orange
    view::rgb(86, 180, 233),  // Y-: sky blue
    view::rgb(0, 158, 115),   // Y+: bluish green
    view::rgb(80, 80, 80),    // floor: dark grey (a lighter one is close to Y+ for a deuteranope)
    view::rgb(0, 0, 0),       // top: black
};

QRgb pixel(map::Ending ending) {
    const view::Color c = endingColour(ending);
    return qRgb(c.r, c.g, c.b);
}

// The cells' endings as drawn: a cell not flown yet borrows the ending of the
// flown cell of the coarsest pass that covers it.
std::vector<map::Ending> shownEndings(const map::MapRequest& request,
                                      const std::vector<map::Cell>& cells) {
    const auto at = [&](int column, int row) -> const map::Cell& {
        return cells[std::size_t(row) * std::size_t(request.columns) + std::size_t(column)];
    };
    std::vector<map::Ending> shown(cells.size(), map::Ending::None);
    for (int row = 0; row < request.rows; ++row)
        for (int column = 0; column < request.columns; ++column) {
            map::Ending& e =
                shown[std::size_t(row) * std::size_t(request.columns) + std::size_t(column)];
            for (const int stride : {1, 2, 4, 8}) {
                const map::Cell& c = at(column - column % stride, row - row % stride);
                if (c.flown) {
                    e = c.ending;
                    break;
                }
            }
        }
    return shown;
}

} // namespace

view::Color endingColour(map::Ending ending) {
    return colours[std::size_t(ending)];
}

std::vector<map::Ending> sceneEndings(bool pitch) {
    using map::Ending;
    if (pitch)
        return {Ending::Goal,   Ending::Wide, Ending::Over, Ending::Wall,
                Ending::AtRest, Ending::Out,  Ending::None};
    return {Ending::Hit,   Ending::FaceXLow, Ending::FaceXHigh, Ending::FaceYLow, Ending::FaceYHigh,
            Ending::Floor, Ending::Top,      Ending::AtRest,    Ending::None};
}

int pictureScale(const map::MapRequest& request) {
    const int side = std::max(request.columns, request.rows);
    return std::max(1, 600 / side);
}

QImage mapPicture(const map::MapRequest& request, const std::vector<map::Cell>& cells, int scale) {
    scale = std::max(1, scale);
    QImage image(request.columns * scale, request.rows * scale, QImage::Format_RGB32);
    if (image.isNull() || cells.size() != std::size_t(request.columns) * std::size_t(request.rows))
        return QImage();
    const std::vector<map::Ending> shown = shownEndings(request, cells);
    for (int y = 0; y < image.height(); ++y) {
        const int row = request.rows - 1 - y / scale;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = pixel(
                shown[std::size_t(row) * std::size_t(request.columns) + std::size_t(x / scale)]);
    }
    return image;
}

} // namespace mappicture
