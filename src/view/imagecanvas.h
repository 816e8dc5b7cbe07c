#pragma once

#include "view/canvas.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <array>
#include <memory>

namespace view {

// The Canvas that paints: QPainter without antialiasing into a 32-bit RGB
// image of a size fixed at construction (the window's keeps its first size).
//
// Runs of LineTo calls are gathered into one polyline and painted when the pen
// changes, or when any other kind of call comes: QPainter draws ten long
// polylines about twice as fast as the same segments one by one. The painter
// stays open from call to call, so a frame allocates nothing once the pens
// and brushes it uses have been met.
//
// Lines one pixel wide, the bulk of a frame (ten curves of 2501 points, drawn
// about twice), are set pixel by pixel straight into the image: QPainter's
// line drawing alone would take the whole millisecond a frame may have.
// Everything else (fills, polygons, ellipses, wider lines) goes through the
// painter. A thin line leaves out its last pixel, as a LineTo does. A dotted
// line is every other pixel of that line, its gaps left transparent: a dotted
// goal frame shows the pitch, or whatever was drawn there before, between its
// dots.
class ImageCanvas final : public Canvas {
  public:
    ImageCanvas(int width, int height);
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    // The picture so far, with any gathered line painted. The painter keeps
    // painting into this same image: copy it (QImage::copy) to keep a frame.
    const QImage& image();

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }

    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void setPenColor(Color color) override;
    void setBrushColor(Color color) override;

    void FillRect(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const ScreenPoint* points, int count) override;
    void Polygon(const ScreenPoint* points, int count) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void setAntialiased(bool on) override;
    void TextOut(int x, int y, const char* text) override;
    int TextWidth(const char* text) const override;

  private:
    struct PenKey {
        int width = 1;
        PenStyle style = PenStyle::psSolid;
        Color color = clBlack;
        friend bool operator==(const PenKey&, const PenKey&) = default;
    };
    struct CachedPen {
        PenKey key;
        QPen pen;
    };
    struct CachedBrush {
        Color color;
        QBrush brush;
    };

    void flushLine();
    void drawLine(const QPointF* points, int count);
    void drawThin(const QPointF* points, int count, bool dotted);
    void applyPen(const PenKey& key);
    void applyBrush();
    void toPoints(const ScreenPoint* points, int count);

    QImage image_;
    QPainter painter_;

    PenKey pen_;
    Color brush_ = clWhite;
    PenKey painterPen_;    // the pen the painter holds
    bool penDirty_ = true; // the painter's pen is not known yet
    bool brushDirty_ = true;

    // QPen and QBrush allocate their data when made: keep the few a frame uses.
    static constexpr int cacheSize = 32;
    std::array<CachedPen, cacheSize> pens_;
    std::array<CachedBrush, cacheSize> brushes_;
    int penCount_ = 0, brushCount_ = 0;
    int currentBrush_ = 0;
    int nextPenSlot_ = 0, nextBrushSlot_ = 0;

    // The gathered LineTo run (starting at the position it was begun from) and
    // the points of one Polyline or Polygon call, in QPainter's form.
    static constexpr int bufferSize = 4096;
    std::unique_ptr<QPointF[]> line_;
    int lineCount_ = 0;
    std::unique_ptr<QPointF[]> shape_;
    int positionX_ = 0, positionY_ = 0; // the pen's current position
    // The one-pixel step that the run's last segment is made of (0, 0 if none).
    int stepX_ = 0, stepY_ = 0;
};

} // namespace view
