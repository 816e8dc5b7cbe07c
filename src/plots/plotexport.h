#pragma once

#include "files/diskio.h"
#include "plots/plotcurve.h"

#include <QSize>
#include <QString>

#include <vector>

namespace plots {

enum class PictureFormat { Unknown, Png, Svg };

// The picture format named by the file's extension (.png or .svg, in any case).
PictureFormat pictureFormat(const QString& path);

// Why a save of the plots failed, if it did.
struct SaveOutcome {
    enum class Status { Saved, UnknownFormat, NotWritten };
    Status status = Status::Saved;
    files::SaveOutcome file; // for NotWritten: why, as for every other file

    bool saved() const { return status == Status::Saved; }
};

// What the user is told when the extension names no picture format we write.
QString unknownFormatMessage();

// Draws the six plots of `curves` into one picture of `size` pixels and writes
// it to `path` as PNG or SVG, by the path's extension, the way every file of
// the program is saved: a symbolic link is followed and stays a link, a file
// without write permission is refused, and a failed save leaves any earlier
// file as it was.
SaveOutcome savePlots(const std::vector<PlotCurve>& curves, double unitspermetre, QSize size,
                      const QString& path);
// The same for a name given as bytes, which are kept as they are.
SaveOutcome savePlots(const std::vector<PlotCurve>& curves, double unitspermetre, QSize size,
                      const std::string& path);

} // namespace plots
