#pragma once

#include "frame/changedarea.h"
#include "frame/frame.h"
#include "session/flightsession.h"
#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace view {
class ImageCanvas;
}

namespace panel {

class FrameThread;
class ImageView;
class ScreenPacer;

// What the picture asks of the window for each frame it draws.
struct PictureInputs {
    std::function<sim::Parameters()> parameters;
    std::function<frame::DisplayOptions()> displayOptions;
    // The comparison flights, brought up to date with the launch first.
    std::function<frame::Comparisons()> comparisons;
    // Ticks are coming: frames are drawn on the drawing thread meanwhile.
    std::function<bool()> ticking;
    // A new frame is in the bitmap (what follows it, the plots, may refresh).
    std::function<void()> frameDrawn;
};

// The picture of the window: the view that shows it, the bitmap with its twin
// that the frame thread draws into while ticks come, the part of the screen
// each new frame changes, and the screen's one beat that shows it.
//
// A frame asked for is drawn when the screen is next refreshed, or sooner when
// something reads the bitmap; a tick therefore costs no drawing. While ticks
// come, the frame is drawn on the frame thread from a copy of the state, so
// that the ticks do not wait for the drawing.
class PicturePresenter : public QObject {
    Q_OBJECT

  public:
    // The view is made in `parent`; the pacer watches `window`'s repaints.
    PicturePresenter(QWidget* window, QWidget* parent, session::FlightSession& session,
                     PictureInputs inputs);
    ~PicturePresenter() override; // a frame in hand is finished first

    ImageView* view() const { return view_; }
    ScreenPacer& pacer() const { return *pacer_; }

    // Asks for a whole frame of the present state, the ball as it is now (the
    // tick steps it on right after asking).
    void askFrame();
    // Draws the frame asked for, if it is not drawn yet. Whatever changes the
    // tracks or the view without asking for a frame calls this first, so that
    // the picture stays the one of the state it was asked for.
    void drawPendingFrame();
    // The frame drawn aside becomes the bitmap. False when no frame was in hand.
    bool takeFrameDrawnAside();
    // A new flight in the same slot: its whole curve is new on the screen.
    void forgetShownCurve() { frameSummary_.valid = false; }
    // The bitmap is made anew at the next frame when its size differs from
    // the picture's. True when a new frame is needed.
    bool fitTo(int width, int height);
    // The scene's centre (cx, cy) in the picture; true when it moved, and the
    // whole picture changes with the next frame.
    bool centreOn(QPoint centre);

    const frame::FrameState& frameState() {
        drawPendingFrame();
        return frameState_;
    }
    // Whether there is a picture yet: the bitmap is made at the first frame drawn.
    bool hasBitmap() const { return canvas_ != nullptr; }
    // The bitmap with the latest frame drawn, or null before the first frame.
    view::ImageCanvas* bitmap() {
        drawPendingFrame();
        return canvas_.get();
    }

  private:
    // At the beat: the frame asked for is shown and the part of the screen it
    // changed repainted; false while that frame is drawn on the frame thread
    // (it shows itself when it arrives).
    bool showFrame();
    // The part of the picture where the bitmap differs from what the screen
    // was given, `slot` being the current slot as the bitmap's frame projected
    // it; from then on the screen counts as having it.
    QRect screenChange(const sim::Slot& slot);
    bool drawingAside() const;
    void startDrawingAside();
    void drawnAside(); // the thread's frame arrived
    const QImage* picture();

    session::FlightSession& session_; // the frame writes its projections into the slots
    PictureInputs inputs_;
    ImageView* view_ = nullptr;    // a child of the window's central widget
    ScreenPacer* pacer_ = nullptr; // a child of this
    frame::FrameState frameState_;
    std::unique_ptr<view::ImageCanvas> canvas_;
    bool frameDirty_ = false;           // a frame asked for but not drawn yet
    sim::BallState frameBall_;          // the ball as it was when that frame was asked for
    frame::FrameSummary frameSummary_;  // what the bitmap holds
    frame::FrameSummary screenSummary_; // what the screen was last given
    // A frame drawn on the drawing thread from a copy of the state; the
    // thread alone touches it from `startDrawingAside` until it is taken.
    struct FrameAside {
        sim::Parameters p;
        frame::DisplayOptions options;
        sim::BallState ball;
        std::unique_ptr<sim::TrackStore> tracks = std::make_unique<sim::TrackStore>();
        frame::FrameState state;
        frame::Comparisons comparisons;
        std::unique_ptr<view::ImageCanvas> canvas; // the bitmap's twin
        frame::FrameSummary summary;
        bool inHand = false; // handed to the thread and not taken back yet
    };
    FrameAside aside_;
    std::unique_ptr<FrameThread> frameThread_; // last: gone first, finishing what it has
};

} // namespace panel
