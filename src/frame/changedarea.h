#pragma once

#include "frame/frame.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"

#include <QRect>

namespace frame {

// What a drawn frame holds that can change from one tick to the next: the
// inputs that decide the whole picture, and the place of the ball with what
// is drawn at it (arrows, axes tripod).
struct FrameSummary {
    bool valid = false;
    sim::Parameters p;
    DisplayOptions options;
    int track = 0;
    int stepcount = 0;
    int wallsplit = 1;
    bool ballBeforeWall = false;   // the ball nearer than the wall, or level
    bool targetBeforeBall = false; // the target nearer than the ball, or level
    QRect ballArea;                // null when the ball is not drawn or not on the picture
    // The comparison flights drawn, null when off (they change with the launch only).
    const sim::Slot* withoutSpin = nullptr;
    const sim::Slot* withoutMedium = nullptr;
    const sim::Slot* realBall = nullptr;
    int measuredStamp = 0; // the measured points drawn (0: none)
};

// The summary of the frame just drawn from these inputs.
FrameSummary summarise(const sim::Parameters& p, const DisplayOptions& options,
                       const sim::TrackStore& tracks, const FrameState& state);

// The part of the picture where the frame `now` can differ from the frame
// `shown`, within `whole`: when only the current flight went on, the new
// piece of its curve and the ball with its arrows then and now; otherwise the
// whole picture. `slot` is the current slot with its points projected by the
// frame `now`.
QRect changedArea(const FrameSummary& shown, const FrameSummary& now, const sim::Slot& slot,
                  const QRect& whole);

} // namespace frame
