#include "view/curves.h"

#include "view/projection.h"
#include "view/spacelines.h"

#include <algorithm>

namespace view {

namespace {

Vertex trackVertex(const sim::Slot& slot, int k) {
    return {slot.trackx[k] - sim::center,
            slot.tracky[k] - sim::center,
            sim::center - slot.trackz[k],
            {slot.screenx[k], slot.screeny[k]}};
}

void setCurvePen(Canvas& canvas, bool pitchScene, const CurveLook& look = {}, int slot = 0) {
    canvas.setPenWidth(look.width);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(look.slotColours && slot >= 1 ? slotColor(slot)
                       : pitchScene                  ? clYellow
                                                     : clBlack);
}

// MoveTo point `first`, then LineTo every point after it up to `last`.
void drawRun(Canvas& canvas, const ViewState& view, const sim::Slot& slot, int first, int last) {
    bool allVisible = true;
    for (int k = first; k <= last; ++k)
        allVisible &= slot.screenx[k] != hiddenCoordinate;
    if (allVisible) {
        canvas.MoveTo(slot.screenx[first], slot.screeny[first]);
        for (int k = first + 1; k <= last; ++k)
            canvas.LineTo(slot.screenx[k], slot.screeny[k]);
        return;
    }
    // Some point lies at or behind the eye: its lines are cut in front of it.
    SpacePath path(canvas, view);
    path.moveTo(trackVertex(slot, first));
    for (int k = first + 1; k <= last; ++k)
        path.lineTo(trackVertex(slot, k));
}

bool validSlot(const sim::TrackStore& tracks, int s) {
    return s >= 1 && s <= sim::slotCount && tracks.slots[s].stepcount >= 1;
}

} // namespace

void gorbeszamolas(const ViewState& view, sim::TrackStore& tracks, bool wallShown,
                   double walldepth) {
    const Rotation rotation = rotationOf(view);
    for (int s = 1; s <= std::min(tracks.track, sim::slotCount); ++s) {
        sim::Slot& slot = tracks.slots[s];
        slot.wallsplit = 1;
        const int count = std::min(slot.stepcount, sim::maxPoints);
        double previous = 0;
        for (int k = 1; k <= count; ++k) {
            const QuickProjection q =
                projectQuick(rotation, view.zoom, slot.trackx[k] - sim::center,
                             slot.tracky[k] - sim::center, sim::center - slot.trackz[k], walldepth);
            if (wallShown) {
                // A change of side of the wall's depth; a point exactly on it is no change.
                const double d = q.depth - walldepth;
                if (k >= 2 && d * previous < 0) slot.wallsplit = k;
                previous = d;
            }
            slot.screenx[k] = q.visible ? view.cx + q.sx : hiddenCoordinate;
            slot.screeny[k] = q.visible ? view.cy + q.sy : hiddenCoordinate;
        }
    }
}

void gorberajzolas(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks,
                   bool pitchScene, const CurveLook& look) {
    setCurvePen(canvas, pitchScene, look);
    if (look.antialiased) canvas.setAntialiased(true);
    for (int s = 1; s <= std::min(tracks.track, sim::slotCount); ++s) {
        if (!validSlot(tracks, s)) continue;
        if (look.slotColours) setCurvePen(canvas, pitchScene, look, s);
        const sim::Slot& slot = tracks.slots[s];
        drawRun(canvas, view, slot, 1, std::min(slot.stepcount, sim::maxPoints));
    }
    if (look.antialiased) canvas.setAntialiased(false);
}

void gorbeelsofele(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks,
                   int drawtrack, bool pitchScene, const CurveLook& look) {
    setCurvePen(canvas, pitchScene, look, drawtrack);
    if (!validSlot(tracks, drawtrack)) return;
    const sim::Slot& slot = tracks.slots[drawtrack];
    const int last = std::clamp(slot.wallsplit, 1, std::min(slot.stepcount, sim::maxPoints));
    if (look.antialiased) canvas.setAntialiased(true);
    drawRun(canvas, view, slot, 1, last);
    if (look.antialiased) canvas.setAntialiased(false);
}

void gorbemasodikfele(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks,
                      int drawtrack, bool pitchScene, const CurveLook& look) {
    setCurvePen(canvas, pitchScene, look, drawtrack);
    if (!validSlot(tracks, drawtrack)) return;
    const sim::Slot& slot = tracks.slots[drawtrack];
    const int last = std::min(slot.stepcount, sim::maxPoints);
    if (look.antialiased) canvas.setAntialiased(true);
    drawRun(canvas, view, slot, std::clamp(slot.wallsplit, 1, last), last);
    if (look.antialiased) canvas.setAntialiased(false);
}

bool hasLatestPoint(const sim::TrackStore& tracks) {
    return validSlot(tracks, tracks.track);
}

void labdarajzolas(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks) {
    if (!hasLatestPoint(tracks)) return;
    const sim::Slot& slot = tracks.current();
    const int n = std::min(slot.stepcount, sim::maxPoints);
    const ScreenPoint p = projectpoint(view, slot.trackx[n] - sim::center,
                                       slot.tracky[n] - sim::center, sim::center - slot.trackz[n]);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clYellow);
    drawDisc(canvas, p);
}

} // namespace view
