#pragma once

#include "frame/frame.h"
#include "panel/tform1.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/run.h"
#include "view/imagecanvas.h"

#include <QImage>

#include <memory>

namespace panel_test {

// The flight as the window once played it: every tick records the point,
// draws the whole frame from the ball as it is then, and steps, on the one
// tick loop (sim::FlightTicks), so that the window's picture can be held
// against it.
struct TickThatDraws {
    explicit TickThatDraws(panel::TForm1& w)
        : p(w.parameters()), options(w.displayOptions()),
          tracks(std::make_unique<sim::TrackStore>(w.tracks())), ball(w.ball()),
          state(w.frameState()), canvas(w.bitmap()->image().width(), w.bitmap()->image().height()) {
    }

    void tick() {
        const sim::TickEvents events = ticks.begin(tracks->current(), ball);
        ended = events.flightEnded || events.atPointLimit;
        frame::rajzolasvezerlo(p, options, ball, *tracks, state, canvas);
        ticks.step(p, tracks->current(), ball, readouts);
    }

    sim::Parameters p;
    frame::DisplayOptions options;
    std::unique_ptr<sim::TrackStore> tracks;
    sim::BallState ball;
    frame::FrameState state;
    sim::Readouts readouts;
    sim::FlightTicks ticks;
    bool ended = false; // the last tick drew the flight's last frame
    view::ImageCanvas canvas;
};

} // namespace panel_test
