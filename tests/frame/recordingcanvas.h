#pragma once

#include "view/canvas.h"

#include <string>
#include <vector>

namespace testsupport {

// A Canvas that paints nothing and keeps every call, with the pen and brush
// that were set when it came.
class RecordingCanvas final : public view::Canvas {
  public:
    enum class Kind {
        PenWidth,
        PenStyle,
        PenColor,
        BrushColor,
        FillRect,
        MoveTo,
        LineTo,
        Polyline,
        Polygon,
        Ellipse
    };

    struct Call {
        Kind kind;
        int penWidth;
        view::PenStyle penStyle;
        view::Color penColor;
        view::Color brushColor;
        // MoveTo/LineTo: the point; FillRect/Ellipse: (left, top), (right, bottom);
        // Polyline/Polygon: the points.
        std::vector<view::ScreenPoint> points;

        bool draws() const {
            return kind != Kind::PenWidth && kind != Kind::PenStyle && kind != Kind::PenColor &&
                   kind != Kind::BrushColor;
        }
    };

    RecordingCanvas(int width = 800, int height = 600) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }

    void setPenWidth(int width) override {
        penWidth_ = width;
        add(Kind::PenWidth, {});
    }
    void setPenStyle(view::PenStyle style) override {
        penStyle_ = style;
        add(Kind::PenStyle, {});
    }
    void setPenColor(view::Color color) override {
        penColor_ = color;
        add(Kind::PenColor, {});
    }
    void setBrushColor(view::Color color) override {
        brushColor_ = color;
        add(Kind::BrushColor, {});
    }
    void FillRect(int left, int top, int right, int bottom) override {
        add(Kind::FillRect, {{left, top}, {right, bottom}});
    }
    void MoveTo(int x, int y) override { add(Kind::MoveTo, {{x, y}}); }
    void LineTo(int x, int y) override { add(Kind::LineTo, {{x, y}}); }
    void Polyline(const view::ScreenPoint* points, int count) override {
        add(Kind::Polyline, {points, points + count});
    }
    void Polygon(const view::ScreenPoint* points, int count) override {
        add(Kind::Polygon, {points, points + count});
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        add(Kind::Ellipse, {{left, top}, {right, bottom}});
    }

    const std::vector<Call>& calls() const { return calls_; }

    // Only the calls that put something on the canvas.
    std::vector<Call> draws() const {
        std::vector<Call> result;
        for (const Call& c : calls_)
            if (c.draws()) result.push_back(c);
        return result;
    }

    void clear() { calls_.clear(); }

  private:
    void add(Kind kind, std::vector<view::ScreenPoint> points) {
        calls_.push_back({kind, penWidth_, penStyle_, penColor_, brushColor_, std::move(points)});
    }

    int width_, height_;
    int penWidth_ = 1;
    view::PenStyle penStyle_ = view::PenStyle::psSolid;
    view::Color penColor_ = view::clBlack;
    view::Color brushColor_ = view::clWhite;
    std::vector<Call> calls_;
};

} // namespace testsupport
