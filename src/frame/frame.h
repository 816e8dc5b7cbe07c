#pragma once

#include "frame/comparisons.h"
#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/wall.h"
#include "view/canvas.h"
#include "view/curves.h"
#include "view/viewstate.h"

#include <string>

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
    bool vastagvonalak = false;  // "Vastag vonalak": curves 3 px wide and smooth
    bool jelmagyarazat = false;  // "Jelmagyarázat": slot colours and a legend
    // The legend's words in the window's language; an empty one is the
    // Hungarian word ("most", "Pörgés nélkül", "Légüres térben", "valósághű
    // labdával", "Mért pálya"). Empty by default, so that options made for a
    // frame without the legend allocate nothing.
    std::string legendCurrent;
    std::string legendWithoutSpin;
    std::string legendWithoutMedium;
    std::string legendRealBall;
    std::string legendMeasured;
    // The legend's right edge: the window puts it at the right of the part of
    // the picture in view; 0 leaves it 200 pixels in from the picture's edge.
    int legendRight = 0;

    // How the options draw the curves.
    view::CurveLook curveLook() const {
        return {vastagvonalak ? 3 : 1, vastagvonalak, jelmagyarazat};
    }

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

// The legend of the flights drawn: each kept flight by its number in its
// colour (the current one marked), then the comparison flights, then a
// measured flight by its cross; in the top right corner of the picture.
void drawLegend(const DisplayOptions& options, const sim::TrackStore& tracks,
                const Comparisons& comparisons, view::Canvas& canvas);

// Draws one whole frame from scratch in the painter's order. Projects every
// stored point of slots 1..track into the slots' screen arrays and sets their
// wallsplit. Allocates nothing.
//
// The window keeps one FrameState and one view::ImageCanvas, made at the first
// frame with the picture's size then; it keeps that size when the window is
// resized later, while the view's centre follows the window:
//
//     state.view.cx = width() / 2;   // on resize
//     state.view.cy = height() / 2;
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
// The same frame with the comparison flights drawn over the scene, before the arrows.
void rajzolasvezerlo(const sim::Parameters& p, const DisplayOptions& options,
                     const sim::BallState& ball, sim::TrackStore& tracks, FrameState& state,
                     view::Canvas& canvas, const Comparisons& comparisons);

// White background of the space scene.
void torles(view::Canvas& canvas);

} // namespace frame
