#include "batch/maprun.h"

#include "batch/filemessages.h"
#include "files/diskio.h"
#include "mappicture/mappicture.h"
#include "session/bars.h"
#include "sim/numberformat.h"
#include "view/picturefile.h"

#include <QImage>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace batch {

namespace {

// NAME=LO:HI
bool parseAxis(std::string_view text, std::string& name, double& low, double& high) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return false;
    const std::size_t colon = text.find(':', equals);
    if (colon == std::string_view::npos) return false;
    name = std::string(text.substr(0, equals));
    const std::optional<double> lo =
        sim::parseOptionNumber(text.substr(equals + 1, colon - equals - 1));
    const std::optional<double> hi = sim::parseOptionNumber(text.substr(colon + 1));
    if (!lo || !hi) return false;
    low = *lo;
    high = *hi;
    return true;
}

// The map's quantities by name, those of one unit together, in the bar
// table's order: "x0 y0 z0 (m), vx0 vy0 vz0 (m/s) and w0x w0y w0z (1/s)".
std::string quantityNames() {
    std::vector<std::string> groups;
    std::string unit;
    for (const session::BarId bar : map::mapBars()) {
        if (groups.empty() || unit != map::quantityUnit(bar)) {
            if (!groups.empty()) groups.back() += " (" + unit + ")";
            unit = map::quantityUnit(bar);
            groups.emplace_back();
        } else {
            groups.back() += ' ';
        }
        groups.back() += session::barRow(bar).name;
    }
    if (!groups.empty()) groups.back() += " (" + unit + ")";
    std::string names;
    for (std::size_t i = 0; i < groups.size(); ++i)
        names += (i == 0 ? "" : i + 1 == groups.size() ? " and " : ", ") + groups[i];
    return names;
}

int badMap(const std::string& message) {
    std::fprintf(stderr, "csavarlabda-batch: %s\n", message.c_str());
    return exitBadArguments;
}

} // namespace

std::optional<MapAxes> parseMapAxes(const std::string& text, std::string& error) {
    const std::size_t comma = text.find(',');
    MapAxes axes;
    if (comma == std::string::npos ||
        !parseAxis(std::string_view(text).substr(0, comma), axes.across, axes.acrossLow,
                   axes.acrossHigh) ||
        !parseAxis(std::string_view(text).substr(comma + 1), axes.down, axes.downLow,
                   axes.downHigh)) {
        error = "--map needs two quantities with their ranges, NAME=LO:HI,NAME=LO:HI, for "
                "example vy0=5:35,w0z=-60:60; the names are " +
                quantityNames();
        return std::nullopt;
    }
    for (const std::string* name : {&axes.across, &axes.down})
        if (!map::mapBarNamed(*name)) {
            error = "--map: no quantity named \"" + *name + "\"; the names are " + quantityNames();
            return std::nullopt;
        }
    return axes;
}

std::optional<MapGrid> parseMapGrid(const std::string& text, std::string& error) {
    const std::optional<Sides> sides =
        parseSides("--grid", text, map::maximumSide, "cells", "200x200", error);
    if (!sides) return std::nullopt;
    MapGrid grid;
    grid.columns = sides->width;
    grid.rows = sides->height;
    return grid;
}

int runMap(const sim::Parameters& p, const Options& options) {
    const MapAxes& axes = *options.map;
    map::MapRequest request;
    request.across = {*map::mapBarNamed(axes.across), axes.acrossLow, axes.acrossHigh};
    request.down = {*map::mapBarNamed(axes.down), axes.downLow, axes.downHigh};
    if (options.grid) {
        request.columns = options.grid->columns;
        request.rows = options.grid->rows;
    }
    if (const std::string problem = map::checkRequest(p, request); !problem.empty())
        return badMap("--map: " + problem);

    const std::optional<std::vector<map::Cell>> cells = map::computeMap(p, request);
    if (!cells) return badMap("the map was not finished"); // nothing cancels it here

    bool reportToStandardError = false;
    if (options.mapCsv == "-") {
        reportToStandardError = true;
        const std::string csv = map::mapCsv(p, request, *cells);
        if (const int error = files::writeAll(STDOUT_FILENO, csv,
                                              [](int fd, const void* buffer, std::size_t size) {
                                                  return ::write(fd, buffer, size);
                                              }))
            return outputFailed("standard output", {files::errorFromErrno(error), error, true});
    } else if (!options.mapCsv.empty()) {
        reportToStandardError = files::reachesStandardOutput(options.mapCsv);
        const files::SaveOutcome saved =
            files::saveFile(options.mapCsv, map::mapCsv(p, request, *cells));
        if (!saved.ok()) return outputFailed(options.mapCsv, saved);
    }
    if (!options.mapPng.empty()) {
        reportToStandardError =
            reportToStandardError || files::reachesStandardOutput(options.mapPng);
        const QImage picture =
            mappicture::mapPicture(request, *cells, mappicture::pictureScale(request));
        const QByteArray png =
            picture.isNull() ? QByteArray() : view::pictureBytes(picture, "map.png");
        if (png.isEmpty())
            return outputFailed(options.mapPng, {files::FileError::DiskFull, ENOMEM, true});
        const files::SaveOutcome saved = files::saveFile(
            options.mapPng, std::string_view(png.constData(), std::size_t(png.size())));
        if (!saved.ok()) return outputFailed(options.mapPng, saved);
    }

    std::array<long, map::endingCount> counts{};
    for (const map::Cell& cell : *cells)
        ++counts[std::size_t(cell.ending)];
    std::FILE* report = reportToStandardError ? stderr : stdout;
    std::fprintf(report, "%dx%d cells", request.columns, request.rows);
    for (int e = 1; e <= map::endingCount; ++e) {
        const auto ending = map::Ending(e % map::endingCount); // none last
        if (counts[std::size_t(ending)] > 0)
            std::fprintf(report, ", %s %ld", map::endingEnglish(ending),
                         counts[std::size_t(ending)]);
    }
    std::fputc('\n', report);
    return reportWritten(report) ? exitDone : exitOutputFailed;
}

} // namespace batch
