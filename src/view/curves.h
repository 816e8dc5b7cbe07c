#pragma once

#include "sim/trackstore.h"
#include "view/canvas.h"
#include "view/viewstate.h"

// The recorded flights as curves through their points, and the ball at the
// latest point of the current flight.

namespace view {

// The projection pass, once per frame before any curve is drawn: projects every
// stored point of slots 1..track into the slots' screen arrays (a point at or
// behind the eye gets hiddenCoordinate) and, while the wall is shown, sets each
// slot's wallsplit to the first point after the curve's last change of side of
// the wall's depth (1 when it never changes side or the wall is hidden).
void gorbeszamolas(const ViewState& view, sim::TrackStore& tracks, bool wallShown,
                   double walldepth);

// Pen for the curves: yellow on the green pitch, black on the white box background.
// Every curve drawing sets it first.

// How the curves are drawn: by default one pixel wide, yellow on the pitch
// and black in the box; for a projector 3 pixels wide and smooth; with the
// legend each slot in its own colour.
struct CurveLook {
    int width = 1;
    bool antialiased = false;
    bool slotColours = false;
    friend bool operator==(const CurveLook&, const CurveLook&) = default;
};

// The whole curve of every slot 1..track.
void gorberajzolas(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks,
                   bool pitchScene, const CurveLook& look = {});
// Points 1..wallsplit of slot drawtrack.
void gorbeelsofele(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks,
                   int drawtrack, bool pitchScene, const CurveLook& look = {});
// Points wallsplit..stepcount of slot drawtrack.
void gorbemasodikfele(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks,
                      int drawtrack, bool pitchScene, const CurveLook& look = {});

// Whether the current slot holds a point for the ball (and the arrows and axes) to stand on.
bool hasLatestPoint(const sim::TrackStore& tracks);

// The ball: a yellow disc 10 pixels across with a black rim at the latest
// point of the current slot. Nothing when the slot holds no point or the point
// is at or behind the eye.
void labdarajzolas(Canvas& canvas, const ViewState& view, const sim::TrackStore& tracks);

} // namespace view
