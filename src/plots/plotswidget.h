#pragma once

#include "plots/plotcurve.h"
#include "plots/plotslegend.h"
#include "plots/quantities.h"

#include <QList>
#include <QPointF>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace plots {

// The six plots side by side: height and sideways deviation against the
// distance along the shot, speed, spin and the drag and lift coefficients
// against time. Every curve given is drawn in its colour; a comparison flight
// dotted. A curve without its air (a measured flight) has no coefficients.
// Two columns of three plots, or three of two where that gives each plot more
// room (a wide, low panel or picture).
//
// setCurves is cheap to call again and again: a curve whose flight and air are
// unchanged is left alone, a flight that has only grown gets its new points
// appended, and the axes change only when the data leave them.
class PlotsWidget : public QWidget {
    Q_OBJECT

  public:
    enum Plot { HeightPlot, SidewaysPlot, SpeedPlot, SpinPlot, DragPlot, LiftPlot, plotCount };
    // A longer flight is drawn through evenly spaced points of it, always with
    // its first and last: the charts lay out (and stroke, for mouse hits)
    // every point of a series whenever it changes, and more points than a
    // plot is pixels wide show nothing more. So a series has no more points
    // than its plot is wide in the screen's pixels (once the plot is laid
    // out), nor more than maxSeriesPoints, nor, where the plot is that
    // narrow, fewer than minSeriesPoints.
    static constexpr int maxSeriesPoints = 500;
    static constexpr int minSeriesPoints = 100;

    explicit PlotsWidget(QWidget* parent = nullptr);
    ~PlotsWidget() override;

    void setCurves(const std::vector<PlotCurve>& curves, double unitspermetre);

    QChart* chart(Plot plot) const;
    // How many points a series of the plot may have now.
    int seriesPointLimit(Plot plot) const { return limits_[plot]; }
    QLineSeries* series(Plot plot, int curve) const; // curve 0..curveCount()-1
    // The legend below the plots, one entry a curve.
    PlotsLegend* legend() const { return legend_; }
    int curveCount() const { return int(shown_.size()); }

    // "Grafikonok mentése" from the context menu.
    std::function<void()> onSaveRequested;

    // The plots' titles and axis names in the current language (also on a
    // change of language).
    void retranslate();

    // The least height of each plot (0: none), below which a panel scrolls.
    void setMinimumPlotHeight(int pixels);
    // The height the plots take at `available`'s width: all of its height, or
    // more where the plots would be lower than their least height.
    int heightFor(QSize available) const;
    // How many columns the plots are in now: 2 or 3.
    int columns() const { return columns_; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Range {
        double min = 0, max = 0;
        bool empty = true;
        void add(double x) {
            if (empty || x < min) min = x;
            if (empty || x > max) max = x;
            empty = false;
        }
    };
    struct Shown {
        PlotCurve curve;
        double unitspermetre = 0;
        int points = 0;
        double x1 = 0, y1 = 0, z1 = 0, vx1 = 0, vy1 = 0;   // the flight's launch
        double lastX = 0, lastY = 0, lastZ = 0, lastT = 0; // its last plotted point
        // The spans of its air that the plotted points flew in; none without one.
        bool hasAir = false;
        sim::AirLog air;
        std::array<QLineSeries*, plotCount> series{};
        std::array<QList<QPointF>, plotCount> data; // what each series holds
        std::array<Range, plotCount> xRange{}, yRange{};
    };
    struct Axes {
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
    };

    void addShown();
    void removeShown();
    void styleShown(Shown& shown);
    bool sameFlightUpTo(const Shown& shown, const sim::Slot& flight) const;
    static bool sameAirUpTo(const Shown& shown, const sim::AirLog* air);
    void plotPoints(Shown& shown, int from, int to, bool replace);
    void fitAxes();
    void updateLegend();
    int columnsFor(QSize size) const;
    void arrange(int columns);
    int pointLimitFor(int plot) const;
    void fitPointsToPlot(int plot);

    std::array<QChartView*, plotCount> views_{};
    std::array<Axes, plotCount> axes_{};
    std::vector<Shown> shown_;
    PlotsLegend* legend_ = nullptr;
    int columns_ = 0;
    int minimumPlotHeight_ = 0;
    std::array<int, plotCount> limits_{};
};

} // namespace plots
