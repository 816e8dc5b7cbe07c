#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QImage;

namespace panel {

// Shows the drawing bitmap at its own size from the top-left corner; the
// window's layout makes the widget cover the whole window. Before the first
// frame there is no bitmap and the widget shows the window's background.
//
// Every frame is drawn into the bitmap, but the screen is repainted at most
// once every `minimumPeriodMs`: a flight ticking every millisecond would
// otherwise spend most of its time copying pictures that no display can show.
class ImageView : public QWidget {
    Q_OBJECT

  public:
    static constexpr int minimumPeriodMs = 15;

    explicit ImageView(QWidget* parent = nullptr);

    // Where the picture comes from; null while there is none.
    std::function<const QImage*()> picture;

    // A new frame is in the bitmap: show it now, or as soon as the display
    // period allows.
    void frameReady();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QElapsedTimer sinceLastPaint_;
    QTimer deferred_;
};

} // namespace panel
