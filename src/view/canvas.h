#pragma once

#include "view/colors.h"

namespace view {

enum class PenStyle { psSolid, psDot };

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(ScreenPoint, ScreenPoint) = default;
};

// The drawing layer: exactly the calls the scenes use. Pen and brush settings
// stay until changed; fills are always solid. Drawing code talks only to this
// interface, so tests can record the calls instead of painting.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void setPenWidth(int width) = 0;
    virtual void setPenStyle(PenStyle style) = 0;
    virtual void setPenColor(Color color) = 0;
    virtual void setBrushColor(Color color) = 0;

    // Fills (left, top)..(right, bottom), right and bottom excluded, with the brush.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the current position to (x, y), which becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const ScreenPoint* points, int count) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void Polygon(const ScreenPoint* points, int count) = 0;
    // Filled with the brush, outlined with the pen, inside the bounding rectangle.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Smooth edges for what follows (off unless asked for).
    virtual void setAntialiased(bool) {}
    // UTF-8 text in the pen's colour with its top-left corner at (x, y).
    virtual void TextOut(int, int, const char*) {}
    // The width in pixels that TextOut writes `text` in; a canvas without text
    // counts a wide letter for each byte.
    virtual int TextWidth(const char* text) const {
        int bytes = 0;
        while (text && text[bytes])
            ++bytes;
        return 8 * bytes;
    }
};

} // namespace view
