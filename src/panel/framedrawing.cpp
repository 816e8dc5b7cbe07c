// Drawing the frames: on this thread when something reads the bitmap or the
// screen is refreshed with no flight running, and on the drawing thread while
// a flight ticks, so that the ticks do not wait for the drawing.
#include "panel/tform1.h"

#include "panel/framethread.h"
#include "panel/imageview.h"
#include "panel/screenpacer.h"
#include "panel/ticktimer.h"
#include "view/imagecanvas.h"

#include <QMetaObject>

#include <algorithm>

namespace panel {

namespace {

// What a frame reads of the flights: the current and the kept slots' counts,
// wall splits and recorded positions. The frame writes the projections.
void copyDrawnPoints(const sim::TrackStore& from, sim::TrackStore& to) {
    to.track = from.track;
    for (int s = 1; s <= from.track; ++s) {
        const sim::Slot& a = from.slots[s];
        sim::Slot& b = to.slots[s];
        b.stepcount = a.stepcount;
        b.wallsplit = a.wallsplit;
        const auto points = std::size_t(std::clamp(a.stepcount, 0, sim::maxPoints) + 1);
        std::copy_n(a.trackx.begin(), points, b.trackx.begin());
        std::copy_n(a.tracky.begin(), points, b.tracky.begin());
        std::copy_n(a.trackz.begin(), points, b.trackz.begin());
    }
}

// Draws one whole frame and returns what it holds, on whichever thread.
FrameSummary drawFrame(const sim::Parameters& p, const frame::DisplayOptions& options,
                       const sim::BallState& ball, sim::TrackStore& tracks,
                       frame::FrameState& state, view::ImageCanvas& canvas,
                       const frame::Comparisons& comparisons) {
    frame::rajzolasvezerlo(p, options, ball, tracks, state, canvas, comparisons);
    FrameSummary summary = summarise(p, options, tracks, state);
    // A comparison flight switched on or off changes the picture outside the ball's way.
    summary.withoutSpin = comparisons.withoutSpin;
    summary.withoutMedium = comparisons.withoutMedium;
    summary.measuredStamp = comparisons.measured ? comparisons.measuredStamp : 0;
    return summary;
}

} // namespace

void TForm1::drawPendingFrame() {
    takeFrameDrawnAside();
    if (!frameDirty_) return;
    frameDirty_ = false;
    // The bitmap is made at the first frame with the picture's size then, and
    // made anew when the window's size changes; so is its twin for the
    // drawing thread, made now so that no flight waits for it.
    if (!canvas_) {
        const int width = std::max(1, Image->width());
        const int height = std::max(1, Image->height());
        canvas_ = std::make_unique<view::ImageCanvas>(width, height);
        aside_.canvas = std::make_unique<view::ImageCanvas>(width, height);
    }
    updateComparisons();
    frameSummary_ = drawFrame(parameters(), displayOptions(), frameBall_, session_.tracks(), frameState_,
                              *canvas_, comparisons());
    refreshPlotsSoon();
}

QRect TForm1::screenChange(const sim::Slot& slot) {
    if (!canvas_) return Image->rect();
    const QRect changed = changedArea(screenSummary_, frameSummary_, slot, Image->rect());
    screenSummary_ = frameSummary_;
    return changed;
}

std::optional<QRect> TForm1::refreshPicture() {
    if (drawingAside()) {
        if (aside_.inHand) return std::nullopt; // the next one follows when it arrives
        if (!frameDirty_) return QRect();
        startDrawingAside();
        return std::nullopt;
    }
    drawPendingFrame();
    return screenChange(session_.tracks().current());
}

// Only while ticks come, and once the first frame has set the bitmap's size.
bool TForm1::drawingAside() const {
    return frameThread_ && canvas_ && Timer1->isRunning();
}

void TForm1::startDrawingAside() {
    frameDirty_ = false;
    FrameAside& f = aside_;
    f.p = parameters();
    f.options = displayOptions();
    f.ball = frameBall_;
    copyDrawnPoints(session_.tracks(), *f.tracks);
    updateComparisons(); // the thread only reads them: they are flown again only after it is done
    f.comparisons = comparisons();
    f.state = frameState_;
    f.inHand = true;
    frameThread_->start([this, &f] {
        f.summary = drawFrame(f.p, f.options, f.ball, *f.tracks, f.state, *f.canvas, f.comparisons);
        f.canvas->image(); // the last gathered line is painted here, not on the other thread
        QMetaObject::invokeMethod(this, [this] { drawnAside(); }, Qt::QueuedConnection);
    });
}

// The frame drawn aside becomes the bitmap; the part of the screen that it
// changes is marked for repainting. False when no frame was in hand.
bool TForm1::takeFrameDrawnAside() {
    if (!aside_.inHand) return false;
    frameThread_->wait();
    aside_.inHand = false;
    std::swap(canvas_, aside_.canvas);
    frameState_ = aside_.state;
    frameSummary_ = aside_.summary;
    Image->update(screenChange(aside_.tracks->current()));
    refreshPlotsSoon();
    return true;
}

void TForm1::drawnAside() {
    if (!takeFrameDrawnAside()) return; // something that read the bitmap took it already
    screenPacer->paintNow();
    if (frameDirty_) screenPacer->requestPicture();
}

} // namespace panel
