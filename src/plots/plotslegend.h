#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

namespace plots {

// The legend of the plots, below them: one entry a curve, a short line
// (dotted for a comparison flight, crosses for a measured one) and its name
// written whole. The entries run in lines as wide as the legend and wrap to a
// new line where the next would not fit, so the legend grows taller rather
// than cutting a name short.
class PlotsLegend : public QWidget {
    Q_OBJECT

  public:
    struct Entry {
        QColor colour;
        bool dotted = false;
        bool markers = false;
        QString name;
        int width = 1; // the curve's line, in pixels
        bool operator==(const Entry&) const = default;
    };

    explicit PlotsLegend(QWidget* parent = nullptr);

    void setEntries(std::vector<Entry> entries);
    const std::vector<Entry>& entries() const { return entries_; }
    // Where each entry is drawn (its sample and its name) at the legend's width.
    std::vector<QRect> entryRects(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int entryWidth(const Entry& entry) const;

    std::vector<Entry> entries_;
};

} // namespace plots
