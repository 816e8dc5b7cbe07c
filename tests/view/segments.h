#pragma once

#include "../frame/recordingcanvas.h"

#include <vector>

namespace testsupport {

// A line that a MoveTo/LineTo run put on the canvas, with its pen colour.
struct Segment {
    view::ScreenPoint from, to;
    view::Color color;
    int width;
    view::PenStyle style;
    friend bool operator==(const Segment&, const Segment&) = default;
};

inline std::vector<Segment> segmentsOf(const std::vector<RecordingCanvas::Call>& calls) {
    std::vector<Segment> result;
    view::ScreenPoint at{};
    for (const auto& c : calls) {
        if (c.kind == RecordingCanvas::Kind::MoveTo) at = c.points[0];
        if (c.kind == RecordingCanvas::Kind::LineTo) {
            result.push_back({at, c.points[0], c.penColor, c.penWidth, c.penStyle});
            at = c.points[0];
        }
    }
    return result;
}

} // namespace testsupport
