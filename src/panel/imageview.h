#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

#include <functional>

class QImage;

namespace panel {

// Shows the drawing bitmap at its own size from the top-left corner; the
// window's layout makes the widget cover the whole window. Before the first
// frame there is no bitmap and the widget shows the window's background.
// When it is repainted, and which part, the picture's presenter decides.
class ImageView : public QWidget {
    Q_OBJECT

  public:
    explicit ImageView(QWidget* parent = nullptr);

    // Where the picture comes from; null while there is none.
    std::function<const QImage*()> picture;
    // Shown before the first frame, centred in `hintArea` (the part of the
    // widget that no panel covers; the whole widget while it is empty),
    // wrapped and made smaller where it would not fit whole.
    QString emptyHint;
    QRect hintArea;
    // Where the hint is written and in which font, at the widget's present size.
    QRect hintBox() const;
    QFont hintFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace panel
