#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QImage;

namespace panel {

class RepaintPacer;

// Shows the drawing bitmap at its own size from the top-left corner; the
// window's layout makes the widget cover the whole window. Before the first
// frame there is no bitmap and the widget shows the window's background.
//
// A frame asked for is drawn at the next refresh of the screen, at most once
// every `minimumPeriodMs`: a flight ticking every millisecond would otherwise
// spend most of its time drawing pictures that no display can show. A refresh
// repaints only the part of the window that the new frame changed.
class ImageView : public QWidget {
    Q_OBJECT

  public:
    static constexpr int minimumPeriodMs = 15;

    explicit ImageView(QWidget* parent = nullptr);

    // Where the picture comes from; null while there is none.
    std::function<const QImage*()> picture;
    // Draws the frame asked for and returns the part of the picture that
    // changed since the last refresh, or nothing when the frame is being
    // drawn elsewhere and repaints its part itself when done; unset, the
    // whole widget is repainted.
    std::function<std::optional<QRect>()> refreshFrame;
    // Holds the window's repaints back while a flight ticks; a refresh paints
    // what waits, the new frame with it.
    RepaintPacer* pacer = nullptr;
    // Shown before the first frame, centred in the part of the widget right
    // of `hintLeft` pixels.
    QString emptyHint;
    int hintLeft = 0;

    // A new frame is asked for: refresh as soon as the display period allows,
    // once the event loop is back (never inside the tick that asked).
    void frameReady();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void refresh();

    QElapsedTimer sinceLastRefresh_;
    QTimer deferred_;
};

} // namespace panel
