#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/wall.h"
#include "view/canvas.h"
#include "view/viewstate.h"

namespace frame {

// The drawing options of the "Ábrázolás" menu that the parameters do not carry
// (the scene, the wall and the target are in sim::Parameters).
struct DisplayOptions {
    bool palya = true;           // "Labda pályája": the curves
    bool labda = true;           // "Labda": the ball
    bool tengelyek = false;      // "Tengelyek": the axes tripod (space scene)
    bool segedvonalak = false;   // "Kezdőpont-kapufa vonalak" (pitch scene)
    bool sebessegvektor = false; // velocity arrow
    bool forgastengely = false;  // spin-axis arrow
    bool szelirany = false;      // wind arrow

    bool operator==(const DisplayOptions&) const = default;
};

// What one frame leaves behind for the next: the view it used and the depths
// that decided the painter's order.
struct FrameState {
    view::ViewState view; // cx, cy are set by the window's layout
    double balldepth = 0;
    double walldepth = 0;
    double targetdepth = 0;
    int drawtrack = 1;
    sim::WallGeometry wall;
};

// Draws one whole frame from scratch in the painter's order. Projects every
// stored point of slots 1..track into the slots' screen arrays and sets their
// wallsplit. Allocates nothing.
//
// The window keeps one FrameState and one view::ImageCanvas the size of the
// picture (a new canvas after a resize), and for every frame:
//
//     state.view.cx = canvas.width() / 2;   // on resize
//     state.view.cy = canvas.height() / 2;
//     frame::rajzolasvezerlo(params, options, ball, *tracks, state, canvas);
//     show(canvas.image());
//
// alfa, beta and zoom are taken from the view bars in `p` at every frame.
// Pitch frame: pitch, guide lines, curves, ball, wall, the curve parts in front
// of the wall, arrows, the goal frame that lies in front. Space frame: white
// background, the box's back edges, target/axes/curves/ball by depth, arrows,
// the box's front edges. With no point in the current slot the ball, the
// arrows and the axes are left out and the ball counts as the farthest thing.
void rajzolasvezerlo(const sim::Parameters& p, const DisplayOptions& options,
                     const sim::BallState& ball, sim::TrackStore& tracks, FrameState& state,
                     view::Canvas& canvas);

// White background of the space scene.
void torles(view::Canvas& canvas);

} // namespace frame
