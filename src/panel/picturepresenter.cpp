// Drawing the frames: on this thread when something reads the bitmap or the
// screen is refreshed with no flight running, and on the drawing thread while
// a flight ticks, so that the ticks do not wait for the drawing.
#include "panel/picturepresenter.h"

#include "panel/framethread.h"
#include "panel/imageview.h"
#include "panel/screenpacer.h"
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
frame::FrameSummary drawFrame(const sim::Parameters& p, const frame::DisplayOptions& options,
                              const sim::BallState& ball, sim::TrackStore& tracks,
                              frame::FrameState& state, view::ImageCanvas& canvas,
                              const frame::Comparisons& comparisons) {
    frame::rajzolasvezerlo(p, options, ball, tracks, state, canvas, comparisons);
    frame::FrameSummary summary = frame::summarise(p, options, tracks, state);
    // A comparison flight switched on or off changes the picture outside the ball's way.
    summary.withoutSpin = comparisons.withoutSpin;
    summary.withoutMedium = comparisons.withoutMedium;
    summary.realBall = comparisons.realBall;
    summary.measuredStamp = comparisons.measured ? comparisons.measuredStamp : 0;
    return summary;
}

} // namespace

PicturePresenter::PicturePresenter(QWidget* window, QWidget* parent,
                                   session::FlightSession& session, PictureInputs inputs)
    : session_(session), inputs_(std::move(inputs)) {
    view_ = new ImageView(parent);
    view_->picture = [this] { return picture(); };
    pacer_ = new ScreenPacer(window, this);
    pacer_->showPicture = [this] { return showFrame(); };
    frameThread_ = std::make_unique<FrameThread>();
}

PicturePresenter::~PicturePresenter() {
    frameThread_.reset(); // a frame in hand is finished before anything it reads goes
    view_->picture = nullptr;
}

const QImage* PicturePresenter::picture() {
    // While ticks come the screen shows the last frame that arrived from
    // the drawing thread. Otherwise a frame asked for since the last
    // refresh is drawn now: this paint shows its own rectangle of it, and
    // the rest of what the frame changed is repainted next.
    if (frameDirty_ && !drawingAside()) {
        drawPendingFrame();
        view_->update(screenChange(session_.tracks().current()));
    }
    return canvas_ ? &canvas_->image() : nullptr;
}

void PicturePresenter::askFrame() {
    frameBall_ = session_.ball();
    frameDirty_ = true;
    pacer_->requestPicture();
}

void PicturePresenter::drawPendingFrame() {
    takeFrameDrawnAside();
    if (!frameDirty_) return;
    frameDirty_ = false;
    // The bitmap is made at the first frame with the picture's size then, and
    // made anew when the window's size changes; so is its twin for the
    // drawing thread, made now so that no flight waits for it.
    if (!canvas_) {
        const int width = std::max(1, view_->width());
        const int height = std::max(1, view_->height());
        canvas_ = std::make_unique<view::ImageCanvas>(width, height);
        aside_.canvas = std::make_unique<view::ImageCanvas>(width, height);
    }
    const frame::Comparisons comparisons = inputs_.comparisons();
    frameSummary_ = drawFrame(inputs_.parameters(), inputs_.displayOptions(), frameBall_,
                              session_.tracks(), frameState_, *canvas_, comparisons);
    inputs_.frameDrawn();
}

bool PicturePresenter::centreOn(QPoint centre) {
    takeFrameDrawnAside(); // it carries the centre it was drawn with
    view::ViewState& view = frameState_.view;
    if (view.cx == centre.x() && view.cy == centre.y()) return false;
    view.cx = centre.x();
    view.cy = centre.y();
    screenSummary_ = frame::FrameSummary(); // the whole screen is repainted
    return true;
}

bool PicturePresenter::fitTo(int width, int height) {
    // The bitmap follows the picture's size: made anew at the next frame, which
    // is asked for now with everything on it, kept flights included. A running
    // flight goes on ticking meanwhile.
    if (canvas_ && canvas_->image().size() != QSize(std::max(1, width), std::max(1, height))) {
        canvas_.reset();
        aside_.canvas.reset();
        screenSummary_ = frame::FrameSummary();
        return true;
    }
    return false;
}

QRect PicturePresenter::screenChange(const sim::Slot& slot) {
    if (!canvas_) return view_->rect();
    const QRect changed = frame::changedArea(screenSummary_, frameSummary_, slot, view_->rect());
    screenSummary_ = frameSummary_;
    return changed;
}

bool PicturePresenter::showFrame() {
    std::optional<QRect> changed;
    if (drawingAside()) {
        if (aside_.inHand) return false; // the next one follows when it arrives
        if (frameDirty_) {
            startDrawingAside();
            return false;
        }
        changed = QRect();
    } else {
        drawPendingFrame();
        changed = screenChange(session_.tracks().current());
    }
    if (!changed->isEmpty()) view_->update(*changed);
    return true;
}

// Only while ticks come, and once the first frame has set the bitmap's size.
bool PicturePresenter::drawingAside() const {
    return frameThread_ && canvas_ && inputs_.ticking();
}

void PicturePresenter::startDrawingAside() {
    frameDirty_ = false;
    FrameAside& f = aside_;
    f.p = inputs_.parameters();
    f.options = inputs_.displayOptions();
    f.ball = frameBall_;
    copyDrawnPoints(session_.tracks(), *f.tracks);
    // The thread only reads the comparison flights: they are flown again only after it is done.
    f.comparisons = inputs_.comparisons();
    f.state = frameState_;
    f.inHand = true;
    frameThread_->start([this, &f] {
        f.summary = drawFrame(f.p, f.options, f.ball, *f.tracks, f.state, *f.canvas, f.comparisons);
        f.canvas->image(); // the last gathered line is painted here, not on the other thread
        QMetaObject::invokeMethod(
            this, [this] { drawnAside(); }, Qt::QueuedConnection);
    });
}

bool PicturePresenter::takeFrameDrawnAside() {
    if (!aside_.inHand) return false;
    frameThread_->wait();
    aside_.inHand = false;
    std::swap(canvas_, aside_.canvas);
    frameState_ = aside_.state;
    frameSummary_ = aside_.summary;
    view_->update(screenChange(aside_.tracks->current()));
    inputs_.frameDrawn();
    return true;
}

void PicturePresenter::drawnAside() {
    if (!takeFrameDrawnAside()) return; // something that read the bitmap took it already
    pacer_->paintNow();
    if (frameDirty_) pacer_->requestPicture();
}

} // namespace panel
