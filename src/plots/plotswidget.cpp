#include "plots/plotswidget.h"

#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QPen>
#include <QResizeEvent>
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
    {QT_TRANSLATE_NOOP("plots::PlotsWidget", "Légellenállási tényező"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Idő (s)"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "C_D")},
    {QT_TRANSLATE_NOOP("plots::PlotsWidget", "Felhajtóerő-tényező"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "Idő (s)"),
     QT_TRANSLATE_NOOP("plots::PlotsWidget", "C_L")},
}};

// The coefficients' plots: only for a point with its air.
bool coefficientPlot(int plot) {
    return plot == PlotsWidget::DragPlot || plot == PlotsWidget::LiftPlot;
}

// The point that plot `plot` draws for these values.
QPointF plotPoint(int plot, const PointValues& v) {
    switch (plot) {
    case PlotsWidget::HeightPlot:
        return {v.distance, v.height};
    case PlotsWidget::SidewaysPlot:
        return {v.distance, v.sideways};
    case PlotsWidget::SpeedPlot:
        return {v.time, v.speed};
    case PlotsWidget::SpinPlot:
        return {v.time, v.spin};
    case PlotsWidget::DragPlot:
        return {v.time, v.cd};
    default:
        return {v.time, v.cl};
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

// At most `limit` (2 or more) of the points, evenly spaced, the last included.
QList<QPointF> thinned(const QList<QPointF>& points, int limit) {
    const qsizetype n = points.size();
    if (n <= limit) return points;
    const qsizetype stride = (n - 1 + limit - 2) / (limit - 1);
    QList<QPointF> result;
    result.reserve(limit);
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
        // One legend below all the plots (the same curves in the same
        // colours), which wraps its names instead of cutting them short.
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        // The chart fills its view: the room of a frame around it goes to the
        // plot and its titles.
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setBackgroundRoundness(0);
        Axes& axes = axes_[plot];
        axes.x = new QValueAxis;
        axes.y = new QValueAxis;
        for (QValueAxis* axis : {axes.x, axes.y}) {
            axis->setLabelFormat(QStringLiteral("%g"));
            axis->setRange(0, 1);
        }
        chart->addAxis(axes.x, Qt::AlignBottom);
        chart->addAxis(axes.y, Qt::AlignLeft);
        // Laid out anew (a new size, longer axis labels), the plot may take
        // more or fewer points: once the layout is done.
        limits_[plot] = maxSeriesPoints;
        connect(
            chart, &QChart::plotAreaChanged, this, [this, plot] { fitPointsToPlot(plot); },
            Qt::QueuedConnection);
        auto* view = new QChartView(chart, this);
        // Right clicks on a plot open this widget's menu.
        view->setContextMenuPolicy(Qt::NoContextMenu);
        views_[plot] = view;
    }
    legend_ = new PlotsLegend(this);
    arrange(2);
    retranslate();
}

// The columns that give each plot the larger smaller side at this size.
int PlotsWidget::columnsFor(QSize size) const {
    const int legend = legend_->hasHeightForWidth() ? legend_->heightForWidth(size.width())
                                                    : legend_->sizeHint().height();
    int best = 2, bestSide = -1;
    for (const int columns : {2, 3}) {
        const int rows = (plotCount + columns - 1) / columns;
        const int side = std::min(size.width() / columns, (size.height() - legend) / rows);
        if (side > bestSide) {
            best = columns;
            bestSide = side;
        }
    }
    return best;
}

void PlotsWidget::arrange(int columns) {
    columns_ = columns;
    auto* grid = static_cast<QGridLayout*>(layout());
    for (QChartView* view : views_)
        grid->removeWidget(view);
    grid->removeWidget(legend_);
    const int rows = (plotCount + columns - 1) / columns;
    for (int plot = 0; plot < plotCount; ++plot)
        grid->addWidget(views_[plot], plot / columns, plot % columns);
    grid->addWidget(legend_, rows, 0, 1, columns);
    // The plots share the room evenly; a row or column left empty takes none.
    for (int i = 0; i < 3; ++i)
        grid->setColumnStretch(i, i < columns ? 1 : 0);
    for (int i = 0; i <= 3; ++i)
        grid->setRowStretch(i, i < rows ? 1 : 0);
}

void PlotsWidget::resizeEvent(QResizeEvent* event) {
    const int columns = columnsFor(event->size());
    if (columns != columns_) arrange(columns);
    QWidget::resizeEvent(event);
}

int PlotsWidget::pointLimitFor(int plot) const {
    const QRectF area = views_[plot]->chart()->plotArea();
    if (area.isEmpty()) return maxSeriesPoints; // not laid out yet
    const double pixels = area.width() * views_[plot]->devicePixelRatioF();
    return std::clamp(int(pixels), minSeriesPoints, maxSeriesPoints);
}

void PlotsWidget::fitPointsToPlot(int plot) {
    const int limit = pointLimitFor(plot);
    const int before = limits_[plot];
    // A tenth either way is kept: axis labels of another length would
    // otherwise thin every series anew.
    if (std::abs(limit - before) * 10 <= before) return;
    limits_[plot] = limit;
    for (Shown& shown : shown_)
        if (shown.data[plot].size() > std::min(limit, before))
            shown.series[plot]->replace(thinned(shown.data[plot], limit));
}

void PlotsWidget::setMinimumPlotHeight(int pixels) {
    minimumPlotHeight_ = pixels;
    for (QChartView* view : views_)
        view->setMinimumHeight(pixels);
}

int PlotsWidget::heightFor(QSize available) const {
    const auto* grid = static_cast<const QGridLayout*>(layout());
    const QMargins margins = grid->contentsMargins();
    const int columns = columnsFor(available);
    const int rows = (plotCount + columns - 1) / columns;
    const int needed =
        margins.top() + margins.bottom() + rows * (minimumPlotHeight_ + grid->verticalSpacing()) +
        legend_->heightForWidth(available.width() - margins.left() - margins.right());
    return std::max(available.height(), needed);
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

// Whether the points `shown` plotted flew in the air they were plotted in.
bool PlotsWidget::sameAirUpTo(const Shown& shown, const sim::AirLog* air) {
    if (!air) return !shown.hasAir;
    if (!shown.hasAir) return false;
    std::size_t spans = 0;
    while (spans < air->size() && (*air)[spans].from <= shown.points)
        ++spans;
    return spans == shown.air.size() &&
           std::equal(shown.air.begin(), shown.air.end(), air->begin());
}

void PlotsWidget::plotPoints(Shown& shown, int from, int to, bool replace) {
    const sim::Slot& flight = *shown.curve.flight;
    const ShotFrame frame = shotFrame(flight, shown.unitspermetre);
    const sim::AirLog* air = shown.curve.air;
    // The air's span of each point, made ready once a span.
    std::size_t span = 0;
    PointAir ready;
    const PointAir* pointAirNow = nullptr;
    const auto airOf = [&](int k) -> const PointAir* {
        if (!air) return nullptr;
        std::size_t found = span;
        while (found + 1 < air->size() && (*air)[found + 1].from <= k)
            ++found;
        if (found >= air->size() || (*air)[found].from > k) return nullptr;
        if (!pointAirNow || found != span) {
            span = found;
            ready = pointAir((*air)[found].settings);
            pointAirNow = &ready;
        }
        return pointAirNow;
    };
    std::array<QList<QPointF>, plotCount> points;
    for (auto& list : points)
        list.reserve(std::max(0, to - from + 1));
    for (int k = from; k <= to; ++k) {
        const PointValues v = pointValues(flight, frame, k, airOf(k));
        for (int plot = 0; plot < plotCount; ++plot) {
            if (shown.curve.markers && plot == SpinPlot) continue;
            const QPointF p = plotPoint(plot, v);
            // A point without its air has no coefficients.
            if (coefficientPlot(plot) && !(std::isfinite(p.y()))) continue;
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
        shown.series[plot]->replace(thinned(shown.data[plot], limits_[plot]));
    }
    shown.points = to;
    // The spans these points flew in, added as the flight grows into them.
    shown.hasAir = air != nullptr;
    if (replace || !air) shown.air.clear();
    if (air)
        for (std::size_t i = shown.air.size(); i < air->size() && (*air)[i].from <= to; ++i)
            shown.air.push_back((*air)[i]);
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
        const bool sameSource = shown.curve.flight == curve.flight &&
                                shown.unitspermetre == unitspermetre &&
                                sameAirUpTo(shown, curve.air);
        shown.curve.flight = curve.flight;
        shown.curve.air = curve.air;
        shown.unitspermetre = unitspermetre;
        if (count == 0) {
            if (shown.points != 0)
                for (int plot = 0; plot < plotCount; ++plot) {
                    shown.data[plot].clear();
                    shown.series[plot]->clear();
                }
            shown.points = 0;
            shown.hasAir = false;
            shown.air.clear();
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
