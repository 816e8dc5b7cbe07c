#include "plots/plotswidget.h"

#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace plots {

namespace {

struct PlotText {
    const char* title;
    const char* xAxis;
    const char* yAxis;
};

// The axis titles are short enough to be written whole along a plot of a
// narrow panel: the plot's title above names the quantity in full.
constexpr std::array<PlotText, PlotsWidget::plotCount> plotTexts = {{
    {QT_TRANSLATE_NOOP("plots::PlotsWidget", "Magasság"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Távolság (m)"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Magasság (m)")},
    {QT_TRANSLATE_NOOP("plots::PlotsWidget", "Oldalirányú eltérés"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Távolság (m)"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Eltérés (m)")},
    {QT_TRANSLATE_NOOP("plots::PlotsWidget", "Sebesség"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Idő (s)"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Sebesség (m/s)")},
    {QT_TRANSLATE_NOOP("plots::PlotsWidget", "Szögsebesség"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Idő (s)"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "ω (1/s)")},
}};

// The point that plot `plot` draws for these values.
QPointF plotPoint(int plot, const PointValues& v) {
    switch (plot) {
    case PlotsWidget::HeightPlot:
        return {v.distance, v.height};
    case PlotsWidget::SidewaysPlot:
        return {v.distance, v.sideways};
    case PlotsWidget::SpeedPlot:
        return {v.time, v.speed};
    default:
        return {v.time, v.spin};
    }
}

// 1, 2 or 5 times a power of ten, at least x.
double niceStep(double x) {
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= x * (1 - 1e-12)) return m * power;
    return 10 * power;
}

// An axis from lo to hi (zero always inside) in round steps, about five of them.
struct AxisRange {
    double min = 0, max = 1;
    int ticks = 6;
};

AxisRange axisRange(double lo, double hi) {
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    if (!(hi - lo > 1e-9)) hi = lo + 1;
    const double step = niceStep((hi - lo) / 5);
    AxisRange r;
    r.min = std::floor(lo / step + 1e-9) * step;
    r.max = std::ceil(hi / step - 1e-9) * step;
    r.ticks = int(std::lround((r.max - r.min) / step)) + 1;
    return r;
}

// At most PlotsWidget::maxSeriesPoints of the points, evenly spaced, the last included.
QList<QPointF> thinned(const QList<QPointF>& points) {
    const qsizetype n = points.size();
    if (n <= PlotsWidget::maxSeriesPoints) return points;
    const qsizetype stride =
        (n - 1 + PlotsWidget::maxSeriesPoints - 2) / (PlotsWidget::maxSeriesPoints - 1);
    QList<QPointF> result;
    result.reserve(PlotsWidget::maxSeriesPoints);
    for (qsizetype i = 0; i < n - 1; i += stride)
        result.append(points[i]);
    result.append(points[n - 1]);
    return result;
}

// A measured point: a small upright cross, as in the picture.
QImage crossMarker(const QColor& colour) {
    QImage image(7, 7, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int i = 0; i < 7; ++i) {
        image.setPixelColor(i, 3, colour);
        image.setPixelColor(3, i, colour);
    }
    return image;
}

} // namespace

PlotsWidget::PlotsWidget(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    for (int plot = 0; plot < plotCount; ++plot) {
        auto* chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        // One legend below all four plots (the same curves in the same
        // colours), which wraps its names instead of cutting them short.
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        Axes& axes = axes_[plot];
        axes.x = new QValueAxis;
        axes.y = new QValueAxis;
        for (QValueAxis* axis : {axes.x, axes.y}) {
            axis->setLabelFormat(QStringLiteral("%g"));
            axis->setRange(0, 1);
        }
        chart->addAxis(axes.x, Qt::AlignBottom);
        chart->addAxis(axes.y, Qt::AlignLeft);
        auto* view = new QChartView(chart, this);
        // Right clicks on a plot open this widget's menu.
        view->setContextMenuPolicy(Qt::NoContextMenu);
        views_[plot] = view;
        grid->addWidget(view, plot / 2, plot % 2);
    }
    legend_ = new PlotsLegend(this);
    grid->addWidget(legend_, 2, 0, 1, 2);
    retranslate();
}

void PlotsWidget::retranslate() {
    for (int plot = 0; plot < plotCount; ++plot) {
        views_[plot]->chart()->setTitle(tr(plotTexts[plot].title));
        axes_[plot].x->setTitleText(tr(plotTexts[plot].xAxis));
        axes_[plot].y->setTitleText(tr(plotTexts[plot].yAxis));
    }
    for (const Shown& shown : shown_)
        if (shown.curve.markers)
            for (QLineSeries* series : shown.series)
                series->setName(tr("Mért pálya"));
    updateLegend();
}

void PlotsWidget::updateLegend() {
    std::vector<PlotsLegend::Entry> entries;
    for (const Shown& shown : shown_)
        entries.push_back({shown.curve.colour, shown.curve.dotted, shown.curve.markers,
                           shown.curve.markers ? tr("Mért pálya") : shown.curve.name,
                           shown.curve.width});
    legend_->setEntries(std::move(entries));
}

void PlotsWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

PlotsWidget::~PlotsWidget() = default;

QChart* PlotsWidget::chart(Plot plot) const {
    return views_[plot]->chart();
}

QLineSeries* PlotsWidget::series(Plot plot, int curve) const {
    if (curve < 0 || curve >= curveCount()) return nullptr;
    return shown_[std::size_t(curve)].series[plot];
}

void PlotsWidget::addShown() {
    Shown shown;
    for (int plot = 0; plot < plotCount; ++plot) {
        auto* series = new QLineSeries;
        views_[plot]->chart()->addSeries(series);
        series->attachAxis(axes_[plot].x);
        series->attachAxis(axes_[plot].y);
        shown.series[plot] = series;
    }
    shown_.push_back(shown);
}

void PlotsWidget::removeShown() {
    for (int plot = 0; plot < plotCount; ++plot) {
        QLineSeries* series = shown_.back().series[plot];
        views_[plot]->chart()->removeSeries(series);
        delete series;
    }
    shown_.pop_back();
}

void PlotsWidget::styleShown(Shown& shown) {
    // One pixel wide unless thick lines are asked for: wider lines go through
    // the path stroker, which costs many times as much.
    QPen pen(shown.curve.colour);
    pen.setWidth(std::max(1, shown.curve.width));
    pen.setCosmetic(true);
    pen.setStyle(shown.curve.dotted ? Qt::DotLine : Qt::SolidLine);
    if (shown.curve.markers) pen.setColor(Qt::transparent);
    for (QLineSeries* series : shown.series) {
        series->setPen(pen);
        series->setPointsVisible(shown.curve.markers);
        series->setLightMarker(shown.curve.markers ? crossMarker(shown.curve.colour) : QImage());
        if (shown.curve.markers) {
            series->setMarkerSize(7);
            series->setName(tr("Mért pálya"));
        }
    }
}

// Whether `flight` still holds the flight that `shown` plotted, possibly grown:
// the same launch, and the last plotted point still in its place.
bool PlotsWidget::sameFlightUpTo(const Shown& shown, const sim::Slot& flight) const {
    const int n = shown.points;
    if (n < 1 || flight.stepcount < n) return false;
    return flight.trackx[1] == shown.x1 && flight.tracky[1] == shown.y1 &&
           flight.trackz[1] == shown.z1 && flight.velx[1] == shown.vx1 &&
           flight.vely[1] == shown.vy1 && flight.trackx[n] == shown.lastX &&
           flight.tracky[n] == shown.lastY && flight.trackz[n] == shown.lastZ &&
           flight.time[n] == shown.lastT;
}

void PlotsWidget::plotPoints(Shown& shown, int from, int to, bool replace) {
    const sim::Slot& flight = *shown.curve.flight;
    const ShotFrame frame = shotFrame(flight, shown.unitspermetre);
    std::array<QList<QPointF>, plotCount> points;
    for (auto& list : points)
        list.reserve(std::max(0, to - from + 1));
    for (int k = from; k <= to; ++k) {
        const PointValues v = pointValues(flight, frame, k);
        for (int plot = 0; plot < plotCount; ++plot) {
            if (shown.curve.markers && plot == SpinPlot) continue;
            const QPointF p = plotPoint(plot, v);
            points[plot].append(p);
            shown.xRange[plot].add(p.x());
            shown.yRange[plot].add(p.y());
        }
    }
    // One replace per series: appending point by point would make the chart
    // lay out the whole series again for every point.
    for (int plot = 0; plot < plotCount; ++plot) {
        if (replace)
            shown.data[plot] = std::move(points[plot]);
        else
            shown.data[plot].append(points[plot]);
        shown.series[plot]->replace(thinned(shown.data[plot]));
    }
    shown.points = to;
    if (to >= 1) {
        shown.x1 = flight.trackx[1];
        shown.y1 = flight.tracky[1];
        shown.z1 = flight.trackz[1];
        shown.vx1 = flight.velx[1];
        shown.vy1 = flight.vely[1];
        shown.lastX = flight.trackx[to];
        shown.lastY = flight.tracky[to];
        shown.lastZ = flight.trackz[to];
        shown.lastT = flight.time[to];
    }
}

void PlotsWidget::setCurves(const std::vector<PlotCurve>& curves, double unitspermetre) {
    while (curveCount() < int(curves.size()))
        addShown();
    while (curveCount() > int(curves.size()))
        removeShown();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        Shown& shown = shown_[i];
        const PlotCurve& curve = curves[i];
        if (shown.curve.name != curve.name) {
            shown.curve.name = curve.name;
            for (QLineSeries* series : shown.series)
                series->setName(curve.name);
        }
        if (shown.curve.colour != curve.colour || shown.curve.dotted != curve.dotted ||
            shown.curve.markers != curve.markers || shown.curve.width != curve.width) {
            shown.curve.colour = curve.colour;
            shown.curve.dotted = curve.dotted;
            shown.curve.markers = curve.markers;
            shown.curve.width = curve.width;
            styleShown(shown);
        }
        const int count = curve.flight ? std::clamp(curve.flight->stepcount, 0, sim::maxPoints) : 0;
        const bool sameSource =
            shown.curve.flight == curve.flight && shown.unitspermetre == unitspermetre;
        shown.curve.flight = curve.flight;
        shown.unitspermetre = unitspermetre;
        if (count == 0) {
            if (shown.points != 0)
                for (int plot = 0; plot < plotCount; ++plot) {
                    shown.data[plot].clear();
                    shown.series[plot]->clear();
                }
            shown.points = 0;
            shown.xRange = {};
            shown.yRange = {};
        } else if (sameSource && sameFlightUpTo(shown, *curve.flight)) {
            if (count > shown.points) plotPoints(shown, shown.points + 1, count, false);
        } else {
            shown.xRange = {};
            shown.yRange = {};
            plotPoints(shown, 1, count, true);
        }
    }
    fitAxes();
    updateLegend();
}

void PlotsWidget::fitAxes() {
    for (int plot = 0; plot < plotCount; ++plot) {
        Range x, y;
        for (const Shown& shown : shown_) {
            if (shown.xRange[plot].empty) continue;
            x.add(shown.xRange[plot].min);
            x.add(shown.xRange[plot].max);
            y.add(shown.yRange[plot].min);
            y.add(shown.yRange[plot].max);
        }
        const std::array<std::pair<QValueAxis*, Range>, 2> axes = {
            {{axes_[plot].x, x}, {axes_[plot].y, y}}};
        for (const auto& [axis, range] : axes) {
            const AxisRange r = range.empty ? AxisRange{} : axisRange(range.min, range.max);
            if (axis->min() != r.min || axis->max() != r.max) {
                axis->setRange(r.min, r.max);
                axis->setTickCount(r.ticks);
            }
        }
    }
}

void PlotsWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* save = menu.addAction(tr("Grafikonok mentése"));
    connect(save, &QAction::triggered, this, [this] {
        if (onSaveRequested) onSaveRequested();
    });
    menu.exec(event->globalPos());
}

} // namespace plots
