#include "plots/plotexport.h"
#include "plots/plotswidget.h"
#include "plots/quantities.h"

#include <QApplication>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "tests_plots";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A flight along +y from the pitch's centre spot, 4 box units per metre: point
// k is k - 1 m down the field, (k - 1) / 4 m to its left (-x), (k - 1) / 2 m
// high, at t = (k - 1) / 10 s, with velocity (0, 10, k) m/s and spin (0, 0, 3000 - k) 1/s.
void straightFlight(sim::Slot& slot, int points, double sideStep = 1) {
    slot.stepcount = points;
    for (int k = 1; k <= points; ++k) {
        const double m = k - 1;
        slot.trackx[k] = 200 - sideStep * m;
        slot.tracky[k] = 200 + 4 * m;
        slot.trackz[k] = 200 + 2 * m;
        slot.time[k] = m / 10;
        slot.velx[k] = 0;
        slot.vely[k] = 10;
        slot.velz[k] = k;
        slot.spinx[k] = 0;
        slot.spiny[k] = 0;
        slot.spinz[k] = 3000 - k;
    }
}

TEST(PlotQuantities, AlongAndAcrossTheShot) {
    struct Case {
        const char* name;
        double vx1, vy1;   // launch velocity on the ground
        double dx, dy, dz; // point 2 from point 1, box units
        double distance, sideways, height;
    } cases[] = {
        // Metres at 4 box units a metre. Shot along (0.6, 0.8): 8 units along
        // it and 4 to its left, (-0.8, 0.6).
        {"oblique", 3, 4, 0.6 * 8 - 0.8 * 4, 0.8 * 8 + 0.6 * 4, 8, 2, 1, 2},
        // Straight up: the goal's direction, +y, counts as along the shot; -x is its left.
        {"straight up", 0, 0, 1, 6, -4, 1.5, -0.25, -1},
        // Along -x: +y is to the right.
        {"backwards", -5, 0, -12, 2, 0, 3, -0.5, 0},
    };
    for (const Case& c : cases) {
        sim::Slot slot;
        slot.stepcount = 2;
        slot.trackx[1] = 150;
        slot.tracky[1] = 220;
        slot.trackz[1] = 200;
        slot.velx[1] = c.vx1;
        slot.vely[1] = c.vy1;
        slot.trackx[2] = 150 + c.dx;
        slot.tracky[2] = 220 + c.dy;
        slot.trackz[2] = 200 + c.dz;
        slot.time[2] = 0.25;
        slot.velx[2] = 3;
        slot.vely[2] = 4;
        slot.velz[2] = 12;
        slot.spinx[2] = -2;
        slot.spiny[2] = 3;
        slot.spinz[2] = 6;
        // The metres of the scale in force: a box of 100 m (4 units a metre)
        // and one of 200 m, where the same box units are twice the metres.
        for (const double unitsPerMetre : {4.0, 2.0}) {
            const double metres = 4 / unitsPerMetre;
            const plots::PointValues v =
                plots::pointValues(slot, plots::shotFrame(slot, unitsPerMetre), 2);
            EXPECT_NEAR(v.distance, c.distance * metres, 1e-12) << c.name << unitsPerMetre;
            EXPECT_NEAR(v.sideways, c.sideways * metres, 1e-12) << c.name << unitsPerMetre;
            EXPECT_NEAR(v.height, c.height * metres, 1e-12) << c.name << unitsPerMetre;
            EXPECT_DOUBLE_EQ(v.time, 0.25);
            EXPECT_DOUBLE_EQ(v.speed, 13); // 3-4-12, m/s whatever the scale
            EXPECT_DOUBLE_EQ(v.spin, 7);   // 2-3-6
        }
    }
}

class PlotsWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        widget.setAttribute(Qt::WA_DontShowOnScreen);
        widget.resize(800, 600);
        widget.show();
    }

    // The points plot `plot` should hold for the first `points` points of straightFlight.
    static QList<QPointF> expected(plots::PlotsWidget::Plot plot, int points, double sideStep = 1) {
        QList<QPointF> list;
        for (int k = 1; k <= points; ++k) {
            const double m = k - 1;
            const double distance = m, time = m / 10;
            switch (plot) {
            case plots::PlotsWidget::HeightPlot:
                list.append({distance, m / 2});
                break;
            case plots::PlotsWidget::SidewaysPlot:
                list.append({distance, sideStep * m / 4});
                break;
            case plots::PlotsWidget::SpeedPlot:
                list.append({time, std::sqrt(100.0 + k * k)});
                break;
            default:
                list.append({time, 3000.0 - k});
            }
        }
        return list;
    }

    static void expectPoints(const QLineSeries* series, const QList<QPointF>& want) {
        ASSERT_NE(series, nullptr);
        const QList<QPointF> got = series->points();
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x(), want[i].x(), 1e-9) << "point " << i + 1;
            EXPECT_NEAR(got[i].y(), want[i].y(), 1e-9) << "point " << i + 1;
        }
    }

    struct ApplicationFirst {
        ApplicationFirst() { application(); }
    } applicationFirst_;
    plots::PlotsWidget widget;
};

constexpr plots::PlotsWidget::Plot allPlots[] = {
    plots::PlotsWidget::HeightPlot, plots::PlotsWidget::SidewaysPlot, plots::PlotsWidget::SpeedPlot,
    plots::PlotsWidget::SpinPlot};

// The series hold the flights' values; a flight that grows gets its new points,
// one that is replaced gets the new flight, and a curve no longer given is gone.
TEST_F(PlotsWidgetTest, SeriesFollowTheFlights) {
    auto kept = std::make_unique<sim::Slot>();
    auto current = std::make_unique<sim::Slot>();
    straightFlight(*kept, 30);
    straightFlight(*current, 3);
    const QColor keptColour = plots::slotColour(1), currentColour = plots::slotColour(2);
    widget.setCurves({{kept.get(), keptColour, false, {}, false},
                      {current.get(), currentColour, false, {}, false}},
                     4);
    ASSERT_EQ(widget.curveCount(), 2);
    for (auto plot : allPlots) {
        expectPoints(widget.series(plot, 0), expected(plot, 30));
        expectPoints(widget.series(plot, 1), expected(plot, 3));
    }

    straightFlight(*current, 12); // the current flight flew on
    widget.setCurves({{kept.get(), keptColour, false, {}, false},
                      {current.get(), currentColour, false, {}, false}},
                     4);
    for (auto plot : allPlots)
        expectPoints(widget.series(plot, 1), expected(plot, 12));

    straightFlight(*current, 20, -2); // a new launch in the same slot, longer
    widget.setCurves({{kept.get(), keptColour, false, {}, false},
                      {current.get(), currentColour, false, {}, false}},
                     4);
    for (auto plot : allPlots)
        expectPoints(widget.series(plot, 1), expected(plot, 20, -2));

    widget.setCurves({{kept.get(), keptColour, false, {}, false}}, 4); // the slots cleared
    EXPECT_EQ(widget.curveCount(), 1);
    for (auto plot : allPlots) {
        EXPECT_EQ(widget.chart(plot)->series().size(), 1);
        expectPoints(widget.series(plot, 0), expected(plot, 30));
    }
}

// A long flight is drawn through some of its own points, from its first to
// its last: no more than its plot is pixels wide, at most maxSeriesPoints.
TEST_F(PlotsWidgetTest, LongFlightThroughItsOwnPoints) {
    auto flight = std::make_unique<sim::Slot>();
    straightFlight(*flight, sim::maxPoints);
    widget.setCurves({{flight.get(), plots::slotColour(1), false, {}, false}}, 4);
    QCoreApplication::processEvents(); // laid out: each plot's width known
    for (auto plot : allPlots) {
        const int limit = widget.seriesPointLimit(plot);
        const double pixels = widget.chart(plot)->plotArea().width();
        EXPECT_GE(limit, plots::PlotsWidget::minSeriesPoints);
        EXPECT_LE(limit, std::min<double>(plots::PlotsWidget::maxSeriesPoints, pixels * 1.1));
        const QList<QPointF> all = expected(plot, sim::maxPoints);
        const QList<QPointF> got = widget.series(plot, 0)->points();
        ASSERT_GE(got.size(), 2);
        EXPECT_LE(got.size(), limit);
        // Thinned evenly, it keeps more than half of what it may draw.
        EXPECT_GT(got.size(), limit / 2);
        EXPECT_NEAR(got.front().x(), all.front().x(), 1e-9);
        EXPECT_NEAR(got.back().x(), all.back().x(), 1e-9);
        EXPECT_NEAR(got.back().y(), all.back().y(), 1e-9);
        // Every drawn point is one of the flight's, in the flight's order.
        qsizetype j = 0;
        for (const QPointF& p : got) {
            while (j < all.size() && std::abs(all[j].x() - p.x()) > 1e-9)
                ++j;
            ASSERT_LT(j, all.size());
            EXPECT_NEAR(all[j].y(), p.y(), 1e-9);
        }
    }
    // A wider plot takes more of the points.
    const int narrow = widget.series(plots::PlotsWidget::SpeedPlot, 0)->count();
    widget.resize(2400, 600);
    QCoreApplication::processEvents();
    const int wide = widget.seriesPointLimit(plots::PlotsWidget::SpeedPlot);
    EXPECT_GT(widget.series(plots::PlotsWidget::SpeedPlot, 0)->count(), narrow);
    EXPECT_LE(widget.series(plots::PlotsWidget::SpeedPlot, 0)->count(), wide);
}

// The drag and lift coefficients of every point in the air it flew in: a
// flight in the textbook's air, one whose real ball met a wind halfway, and a
// measured flight, which has none.
TEST_F(PlotsWidgetTest, CoefficientsOfEachPointInItsOwnAir) {
    auto textbook = std::make_unique<sim::Slot>();
    auto real = std::make_unique<sim::Slot>();
    auto measured = std::make_unique<sim::Slot>();
    straightFlight(*textbook, 20);
    straightFlight(*real, 20);
    straightFlight(*measured, 20);
    sim::Parameters calm;
    calm.air = sim::AirModel::Real;
    sim::Parameters windy = calm;
    windy.vszely += 4; // 4 m/s along the flight from point 11 on
    sim::AirLog textbookAir{{1, sim::Parameters{}}};
    const sim::AirLog realAir{{1, calm}, {11, windy}};
    const auto curves = [&] {
        std::vector<plots::PlotCurve> list{{textbook.get(), plots::slotColour(1), false, {}, false},
                                           {real.get(), plots::slotColour(2), false, {}, false},
                                           {measured.get(), QColor(Qt::red), false, {}, true}};
        list[0].air = &textbookAir;
        list[1].air = &realAir;
        return list;
    };
    widget.setCurves(curves(), 4);

    const auto speed = [](double vy, int k) { return std::sqrt(vy * vy + double(k) * k); };
    // Textbook: 0.47, and (8/3) 0.2387 k_M R w_perp / v with the spin (0, 0, 3000 - k)
    // across all of the velocity's y part: w_perp = 10 (3000 - k) / v.
    const QList<QPointF> drag = widget.series(plots::PlotsWidget::DragPlot, 0)->points();
    const QList<QPointF> lift = widget.series(plots::PlotsWidget::LiftPlot, 0)->points();
    ASSERT_EQ(drag.size(), 20);
    ASSERT_EQ(lift.size(), 20);
    for (int k = 1; k <= 20; ++k) {
        const double v = speed(10, k);
        EXPECT_DOUBLE_EQ(drag[k - 1].y(), 0.47) << k;
        EXPECT_NEAR(lift[k - 1].y(), 8.0 / 3.0 * 0.2387 * 5 * 0.11 * 10 * (3000 - k) / (v * v),
                    1e-9 * lift[k - 1].y())
            << k;
        EXPECT_DOUBLE_EQ(drag[k - 1].x(), (k - 1) / 10.0) << "against time";
    }
    // The real ball: its kind's coefficients at the velocity against the wind
    // of each point's own air.
    const QList<QPointF> realDrag = widget.series(plots::PlotsWidget::DragPlot, 1)->points();
    const QList<QPointF> realLift = widget.series(plots::PlotsWidget::LiftPlot, 1)->points();
    ASSERT_EQ(realDrag.size(), 20);
    for (int k = 1; k <= 20; ++k) {
        const sim::Vec3 against{0, k < 11 ? 10.0 : 6.0, double(k)};
        const sim::AeroCoefficients c =
            sim::aeroCoefficients(k < 11 ? calm : windy, against, {0, 0, 3000.0 - k});
        EXPECT_DOUBLE_EQ(realDrag[k - 1].y(), c.cd) << k;
        EXPECT_DOUBLE_EQ(realLift[k - 1].y(), c.cl) << k;
    }
    // A measured flight is in the other plots, not in these.
    EXPECT_EQ(widget.series(plots::PlotsWidget::HeightPlot, 2)->count(), 20);
    EXPECT_EQ(widget.series(plots::PlotsWidget::DragPlot, 2)->count(), 0);
    EXPECT_EQ(widget.series(plots::PlotsWidget::LiftPlot, 2)->count(), 0);

    // Given again unchanged, the flights at rest are left as they are drawn.
    int replaced = 0;
    for (int curve = 0; curve < 3; ++curve)
        for (const auto plot : {plots::PlotsWidget::HeightPlot, plots::PlotsWidget::DragPlot,
                                plots::PlotsWidget::LiftPlot})
            QObject::connect(widget.series(plot, curve), &QXYSeries::pointsReplaced, &widget,
                             [&] { ++replaced; });
    widget.setCurves(curves(), 4);
    EXPECT_EQ(replaced, 0);

    // The same points in another air (the Magnus factor doubled) are drawn anew.
    textbookAir[0].settings.kmagnus = 10;
    widget.setCurves(curves(), 4);
    const QList<QPointF> doubled = widget.series(plots::PlotsWidget::LiftPlot, 0)->points();
    ASSERT_EQ(doubled.size(), 20);
    for (int k = 1; k <= 20; ++k)
        EXPECT_NEAR(doubled[k - 1].y(), 2 * lift[k - 1].y(), 1e-9 * lift[k - 1].y()) << k;
    EXPECT_GT(replaced, 0);
}

TEST_F(PlotsWidgetTest, ColoursDotsAndAxes) {
    auto kept = std::make_unique<sim::Slot>();
    auto comparison = std::make_unique<sim::Slot>();
    straightFlight(*kept, 40);
    straightFlight(*comparison, 20, 3);
    const QColor orange(255, 140, 0);
    widget.setCurves({{kept.get(), plots::slotColour(3), false, {}, false},
                      {comparison.get(), orange, true, {}, false}},
                     4);
    for (auto plot : allPlots) {
        EXPECT_EQ(widget.series(plot, 0)->pen().color(), plots::slotColour(3));
        EXPECT_EQ(widget.series(plot, 0)->pen().style(), Qt::SolidLine);
        EXPECT_EQ(widget.series(plot, 1)->pen().color(), orange);
        EXPECT_EQ(widget.series(plot, 1)->pen().style(), Qt::DotLine);
        // The axes hold every point of both flights.
        const auto* x = qobject_cast<QValueAxis*>(widget.chart(plot)->axes(Qt::Horizontal)[0]);
        const auto* y = qobject_cast<QValueAxis*>(widget.chart(plot)->axes(Qt::Vertical)[0]);
        for (int curve : {0, 1})
            for (const QPointF& p : widget.series(plot, curve)->points()) {
                EXPECT_LE(x->min(), p.x());
                EXPECT_GE(x->max(), p.x());
                EXPECT_LE(y->min(), p.y());
                EXPECT_GE(y->max(), p.y());
            }
    }
    struct Titles {
        plots::PlotsWidget::Plot plot;
        const char* x;
        const char* y;
    } titles[] = {
        {plots::PlotsWidget::HeightPlot, "Távolság (m)", "Magasság (m)"},
        {plots::PlotsWidget::SidewaysPlot, "Távolság (m)", "Eltérés (m)"},
        {plots::PlotsWidget::SpeedPlot, "Idő (s)", "Sebesség (m/s)"},
        {plots::PlotsWidget::SpinPlot, "Idő (s)", "ω (1/s)"},
        {plots::PlotsWidget::DragPlot, "Idő (s)", "C_D"},
        {plots::PlotsWidget::LiftPlot, "Idő (s)", "C_L"},
    };
    for (const Titles& t : titles) {
        EXPECT_EQ(widget.chart(t.plot)->axes(Qt::Horizontal)[0]->titleText(),
                  QString::fromUtf8(t.x));
        EXPECT_EQ(widget.chart(t.plot)->axes(Qt::Vertical)[0]->titleText(), QString::fromUtf8(t.y));
    }
    // Ten slot colours, all different, none a comparison flight's.
    for (int s = 1; s <= 10; ++s) {
        EXPECT_NE(plots::slotColour(s), orange);
        EXPECT_NE(plots::slotColour(s), QColor(0, 190, 255));
        for (int t = s + 1; t <= 10; ++t)
            EXPECT_NE(plots::slotColour(s), plots::slotColour(t));
    }
}

class PlotExport : public ::testing::Test {
  protected:
    void SetUp() override {
        application();
        straightFlight(*flight, 50);
    }
    std::vector<plots::PlotCurve> curves() const {
        return {{flight.get(), plots::slotColour(1), false, {}, false}};
    }
    std::unique_ptr<sim::Slot> flight = std::make_unique<sim::Slot>();
    QTemporaryDir dir;
};

// PNG and SVG by the extension typed, at the asked size, and readable again.
TEST_F(PlotExport, PngAndSvgOfTheAskedSize) {
    const QSize size(900, 640);
    const QString png = dir.filePath(QStringLiteral("plots.PNG"));
    ASSERT_TRUE(plots::savePlots(curves(), 4, size, png).saved());
    const QImage image(png, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
    // The flight is in the picture, in its colour.
    int curvePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            curvePixels += image.pixelColor(x, y) == plots::slotColour(1);
    EXPECT_GT(curvePixels, 100);

    const QString svg = dir.filePath(QStringLiteral("plots.svg"));
    ASSERT_TRUE(plots::savePlots(curves(), 4, size, svg).saved());
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), size);
}

TEST_F(PlotExport, RefusesWhatItCannotWrite) {
    using Status = plots::SaveOutcome::Status;
    const QString bmp = dir.filePath(QStringLiteral("plots.bmp"));
    EXPECT_EQ(plots::savePlots(curves(), 4, {400, 300}, bmp).status, Status::UnknownFormat);
    EXPECT_EQ(
        plots::savePlots(curves(), 4, {400, 300}, dir.filePath(QStringLiteral("plots"))).status,
        Status::UnknownFormat);
    EXPECT_TRUE(plots::unknownFormatMessage().contains(QStringLiteral("PNG")));
    EXPECT_TRUE(plots::unknownFormatMessage().contains(QStringLiteral("SVG")));

    const QString missing = dir.filePath(QStringLiteral("no/such/folder/plots.png"));
    const plots::SaveOutcome outcome = plots::savePlots(curves(), 4, {400, 300}, missing);
    EXPECT_EQ(outcome.status, Status::NotWritten);
    // Why, as for every other file, so the user can be told.
    EXPECT_EQ(outcome.file.error, files::FileError::FileNotFound);
    EXPECT_EQ(outcome.file.systemCode, ENOENT);
    // Nothing was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// A name given as bytes is the name written, also bytes that are no UTF-8.
TEST_F(PlotExport, ANameGivenAsBytesIsKept) {
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string name = folder + "/caf\xe9.png";
    ASSERT_TRUE(plots::savePlots(curves(), 4, {400, 300}, name).saved());
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0);
    EXPECT_NE(::stat((folder + "/caf\xef\xbf\xbd.png").c_str(), &info), 0) << "written decoded";
    ::unlink(name.c_str()); // a name that Qt's folder removal cannot spell
}

// Saved like every other file of the program: through a link, the link stays.
TEST_F(PlotExport, ALinkToThePictureStaysALink) {
    const QString target = dir.filePath(QStringLiteral("target.png"));
    const QString link = dir.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(target, link)); // dangling: the save makes the file
    ASSERT_TRUE(plots::savePlots(curves(), 4, {400, 300}, link).saved());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QImage(target, "PNG").size(), QSize(400, 300));
}

} // namespace
