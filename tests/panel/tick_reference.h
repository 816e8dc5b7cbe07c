#pragma once

#include "frame/frame.h"
#include "panel/tform1.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/run.h"
#include "view/imagecanvas.h"

#include <QImage>

#include <algorithm>
#include <memory>

namespace panel_test {

// The flight as the window once played it: every tick records the point,
// draws the whole frame from the ball as it is then, and steps. Built from
// the core's own pieces, so that the window's picture can be held against it.
struct TickThatDraws {
    explicit TickThatDraws(panel::TForm1& w)
        : p(w.parameters()), options(w.displayOptions()),
          tracks(std::make_unique<sim::TrackStore>(w.tracks())), ball(w.ball()),
          state(w.frameState()), canvas(w.bitmap()->image().width(), w.bitmap()->image().height()) {
    }

    void tick() {
        const sim::TickEvents events = sim::beginTick(*tracks, ball, finished);
        ended = events.flightEnded || events.atPointLimit;
        frame::rajzolasvezerlo(p, options, ball, *tracks, state, canvas);
        const sim::Slot& slot = tracks->current();
        const int last = std::clamp(slot.stepcount, 1, sim::maxPoints);
        sim::RK4(p, {slot.trackx[last], slot.tracky[last], slot.trackz[last]}, ball, readouts,
                 finished);
    }

    sim::Parameters p;
    frame::DisplayOptions options;
    std::unique_ptr<sim::TrackStore> tracks;
    sim::BallState ball;
    frame::FrameState state;
    sim::Readouts readouts;
    int finished = 0;
    bool ended = false; // the last tick drew the flight's last frame
    view::ImageCanvas canvas;
};

} // namespace panel_test
