// The comparison flights in the window, the plots panel and its picture export.
#include "window_fixture.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>

#include "files/trajectorycsv.h"
#include "panel/plotsdock.h"
#include "panel/screenpacer.h"
#include "panel/sidescroller.h"
#include "plots/plotswidget.h"
#include "sim/flight.h"
#include "view/comparisoncurves.h"
#include "view/imagecanvas.h"

#include <QChart>
#include <QDockWidget>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using panel_test::WindowTest;
using Plot = plots::PlotsWidget::Plot;

class PlotsDockTest : public WindowTest {
  protected:
    // Whether the slot holds exactly what the core flies for `p`.
    static void expectFlightOf(const sim::Parameters& p, const sim::Slot* flight) {
        ASSERT_NE(flight, nullptr);
        auto expected = std::make_unique<sim::Slot>();
        sim::flyWholeFlight(p, *expected);
        ASSERT_EQ(flight->stepcount, expected->stepcount);
        for (int k = 1; k <= expected->stepcount; ++k) {
            ASSERT_EQ(flight->trackx[k], expected->trackx[k]) << k;
            ASSERT_EQ(flight->tracky[k], expected->tracky[k]) << k;
            ASSERT_EQ(flight->trackz[k], expected->trackz[k]) << k;
            ASSERT_EQ(flight->spinz[k], expected->spinz[k]) << k;
        }
    }

    int pixelsOf(view::Color c) {
        const QImage& image = w->bitmap()->image();
        const QRgb wanted = qRgb(c.r, c.g, c.b);
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                n += (line[x] & 0xffffff) == (wanted & 0xffffff);
        }
        return n;
    }

    // The speeds of the slot's points, as the speed plot should hold them.
    static void expectSpeeds(const QLineSeries* series, const sim::Slot& slot) {
        ASSERT_NE(series, nullptr);
        const QList<QPointF> points = series->points();
        ASSERT_EQ(points.size(), slot.stepcount);
        for (int k = 1; k <= slot.stepcount; ++k) {
            const double v = std::sqrt(slot.velx[k] * slot.velx[k] + slot.vely[k] * slot.vely[k] +
                                       slot.velz[k] * slot.velz[k]);
            ASSERT_DOUBLE_EQ(points[k - 1].x(), slot.time[k]) << k;
            ASSERT_DOUBLE_EQ(points[k - 1].y(), v) << k;
        }
    }
};

// Each item flies its variant of the launch whenever the launch settles.
TEST_F(PlotsDockTest, ComparisonFlightsFollowTheLaunch) {
    click(w->left->start);
    w->porgesnelkul->trigger();
    w->legurester->trigger();
    EXPECT_TRUE(w->porgesnelkul->isChecked());
    EXPECT_TRUE(w->legurester->isChecked());
    struct Step {
        const char* name;
        std::function<void()> act;
    } steps[] = {
        {"Foci 2", [&] { w->applyExampleNamed("Foci 2"); }},
        {"launch bar moved",
         [&] {
             w->settings->bar(session::BarId::vx0)
                 ->setValue(w->settings->bar(session::BarId::vx0)->value() + 5);
         }},
        {"wall switched off", [&] { w->sorfal->trigger(); }},
        {"Indít", [&] { click(w->left->ujraindit); }},
        {"Térben 2", [&] { w->applyExampleNamed("Térben 2"); }},
        {"medium bar moved",
         [&] { w->settings->bar(session::BarId::kozegsuruseg)->setValue(500); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        w->stopClick();
        step.act();
        const frame::Comparisons c = w->comparisons();
        expectFlightOf(sim::withoutSpin(w->parameters()), c.withoutSpin);
        expectFlightOf(sim::withoutMedium(w->parameters()), c.withoutMedium);
    }
    w->porgesnelkul->trigger();
    EXPECT_EQ(w->comparisons().withoutSpin, nullptr);
    EXPECT_NE(w->comparisons().withoutMedium, nullptr);
}

// In the picture while the item is on, not when it is off.
TEST_F(PlotsDockTest, ComparisonCurveInThePictureOnlyWhenOn) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    EXPECT_EQ(pixelsOf(view::withoutSpinColour), 0);
    w->porgesnelkul->trigger();
    EXPECT_GT(pixelsOf(view::withoutSpinColour), 20);
    EXPECT_EQ(pixelsOf(view::withoutMediumColour), 0);
    w->porgesnelkul->trigger();
    EXPECT_EQ(pixelsOf(view::withoutSpinColour), 0);
}

// The comparison flights change nothing of the flight itself, its readouts or its CSV.
TEST_F(PlotsDockTest, ComparisonFlightsLeaveTheFlightAlone) {
    const auto fly = [&](bool compare) {
        w = nullptr;
        SetUp();
        click(w->left->start);
        w->applyExampleNamed("Foci 3");
        if (compare) {
            w->porgesnelkul->trigger();
            w->legurester->trigger();
        }
        click(w->left->ujraindit);
        runFlight();
        const QString readouts = w->left->Label40->text() + w->left->Label41->text() +
                                 w->left->Label45->text() + w->left->Label46->text() +
                                 w->left->Label48->text() + w->left->Label22->text();
        return std::pair{files::trajectoryCsv(w->tracks(), sim::unitspermetre(w->parameters())),
                         readouts};
    };
    const auto without = fly(false);
    const auto with = fly(true);
    EXPECT_EQ(with.first, without.first);
    EXPECT_EQ(with.second, without.second);
}

// "Grafikonok" opens and closes the panel, from the menu and with its key.
TEST_F(PlotsDockTest, PanelShownAndHiddenFromTheMenu) {
    click(w->left->start);
    EXPECT_FALSE(w->plotsDock->isVisible());
    EXPECT_TRUE(w->abrazolasmodMenu->actions().contains(w->plotsDock->grafikonok));
    EXPECT_TRUE(w->fajlMenu->actions().contains(w->plotsDock->grafikonmentes));
    EXPECT_EQ(w->plotsDock->grafikonok->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    w->plotsDock->grafikonok->trigger();
    EXPECT_TRUE(w->plotsDock->isVisible());
    EXPECT_TRUE(w->plotsDock->grafikonok->isChecked());
    // Docked, the panel takes its room from the picture: the right-hand
    // panel and the picture's centre move with the picture's edge.
    QCoreApplication::processEvents();
    const int pictureWidth = w->centralWidget()->width();
    EXPECT_LT(pictureWidth, width);
    EXPECT_EQ(w->settings->Panel11->x(), pictureWidth + 1 - w->settings->Panel11->width());
    // The scene keeps to the middle between the two side panels.
    const QScrollBar* leftBar = w->leftScroller->bar();
    const int from = w->left->Panel9->width() + (leftBar->isVisible() ? leftBar->width() : 0);
    const int to = w->settings->Panel11->x();
    ASSERT_FALSE(w->rightScroller->bar()->isVisible());
    EXPECT_EQ(w->frameState().view.cx, from + (to - from) / 2);
    w->plotsDock->close();
    EXPECT_FALSE(w->plotsDock->grafikonok->isChecked());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->settings->Panel11->x(), width + 1 - w->settings->Panel11->width());
}

// The comparison items and the open panel are there again in the next run;
// the panel closed with its own button stays closed.
TEST_F(PlotsDockTest, TheComparisonsAndTheOpenPanelAreRemembered) {
    click(w->left->start);
    w->legurester->trigger();
    w->plotsDock->grafikonok->trigger();
    {
        panel::TForm1 next;
        EXPECT_FALSE(next.porgesnelkul->isChecked());
        EXPECT_TRUE(next.legurester->isChecked());
        next.setAttribute(Qt::WA_DontShowOnScreen);
        next.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(next.plotsDock->isVisible());
        EXPECT_TRUE(next.plotsDock->grafikonok->isChecked());
    } // closing the window does not close the panel
    w->legurester->trigger();
    w->porgesnelkul->trigger();
    w->plotsDock->close();
    panel::TForm1 after;
    after.setAttribute(Qt::WA_DontShowOnScreen);
    after.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(after.porgesnelkul->isChecked());
    EXPECT_FALSE(after.legurester->isChecked());
    EXPECT_FALSE(after.plotsDock->isVisible());
}

// The plots hold every slot in use: a kept flight, the current one as it grows,
// and the comparison flights dotted; cleared slots are gone.
TEST_F(PlotsDockTest, PlotsHoldTheSlots) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    w->plotsDock->grafikonok->trigger();
    click(w->left->ujraindit);
    runFlight();
    w->tarolasClick();
    click(w->left->ujraindit);
    for (int i = 0; i < 6; ++i)
        w->tick();
    // The live update comes from the event loop, at the display's pace.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return w->plotsDock->plotsWidget->curveCount() == 2 &&
                   w->plotsDock->plotsWidget->series(plots::PlotsWidget::SpeedPlot, 1)
                           ->points()
                           .size() == 6;
        },
        2000));
    ASSERT_EQ(w->plotsDock->plotsWidget->curveCount(), 2);
    expectSpeeds(w->plotsDock->plotsWidget->series(plots::PlotsWidget::SpeedPlot, 0),
                 w->tracks().slots[1]);
    expectSpeeds(w->plotsDock->plotsWidget->series(plots::PlotsWidget::SpeedPlot, 1),
                 w->tracks().slots[2]);
    EXPECT_EQ(w->plotsDock->plotsWidget->series(plots::PlotsWidget::SpeedPlot, 1)->pen().color(),
              plots::slotColour(2));

    w->stopClick();
    w->legurester->trigger();
    w->plotsDock->refresh();
    ASSERT_EQ(w->plotsDock->plotsWidget->curveCount(), 3);
    const QLineSeries* vacuum = w->plotsDock->plotsWidget->series(plots::PlotsWidget::SpeedPlot, 2);
    // The legend names each curve: the kept flight by its number, the current
    // one marked, the comparison by its item's name; once, below the plots.
    const plots::PlotsLegend* legend = w->plotsDock->plotsWidget->legend();
    EXPECT_TRUE(legend->isVisible());
    QStringList names;
    for (const plots::PlotsLegend::Entry& entry : legend->entries())
        names << entry.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("1"), QStringLiteral("2 (most)"),
                                  QStringLiteral("Légüres térben")}));
    EXPECT_TRUE(legend->entries()[2].dotted);
    for (int plot = 0; plot < plots::PlotsWidget::plotCount; ++plot)
        EXPECT_FALSE(w->plotsDock->plotsWidget->chart(plots::PlotsWidget::Plot(plot))
                         ->legend()
                         ->isVisible());
    EXPECT_EQ(vacuum->pen().style(), Qt::DotLine);
    EXPECT_EQ(vacuum->pen().color(), QColor(0, 190, 255));
    expectSpeeds(vacuum, *w->comparisons().withoutMedium);

    w->legurester->trigger();
    w->torolClick();
    w->plotsDock->refresh();
    ASSERT_EQ(w->plotsDock->plotsWidget->curveCount(), 1);
    EXPECT_EQ(w->plotsDock->plotsWidget->chart(plots::PlotsWidget::SpeedPlot)->series().size(), 1);
    EXPECT_EQ(w->plotsDock->plotsWidget->series(plots::PlotsWidget::SpeedPlot, 0)->points().size(),
              1);
}

// The drag and lift coefficients of the kept flights, each in the textbook's
// air (0.47, and the Magnus force's (8/3) 0.2387 k_M R w_perp / v_r), and of
// the real ball beside them, past its drag crisis; named in either language.
TEST_F(PlotsDockTest, TheCoefficientPlotsCarryTheKeptFlightsAndTheRealBall) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    w->plotsDock->grafikonok->trigger();
    click(w->left->ujraindit);
    runFlight();
    w->tarolasClick();
    click(w->left->ujraindit);
    runFlight();
    w->valosaghulabdaval->trigger();
    w->plotsDock->refresh();
    const plots::PlotsWidget& plots = *w->plotsDock->plotsWidget;
    ASSERT_EQ(plots.curveCount(), 3);
    const sim::Parameters p = w->parameters();
    const sim::Vec3 wind = sim::wind(p);
    for (int curve = 0; curve < 2; ++curve) {
        const sim::Slot& slot = w->tracks().slots[curve + 1];
        const QList<QPointF> drag = plots.series(Plot::DragPlot, curve)->points();
        const QList<QPointF> lift = plots.series(Plot::LiftPlot, curve)->points();
        ASSERT_EQ(drag.size(), slot.stepcount);
        ASSERT_EQ(lift.size(), slot.stepcount);
        for (int k = 1; k <= slot.stepcount; ++k) {
            const sim::Vec3 vr = sim::Vec3{slot.velx[k], slot.vely[k], slot.velz[k]} - wind;
            const sim::Vec3 spin{slot.spinx[k], slot.spiny[k], slot.spinz[k]};
            const double v = sim::norm(vr);
            const double across = sim::norm(sim::cross(vr, spin)) / v;
            ASSERT_DOUBLE_EQ(drag[k - 1].y(), 0.47) << k;
            ASSERT_NEAR(lift[k - 1].y(),
                        8.0 / 3.0 * 0.2387 * p.kmagnus * p.sugar / 100.0 * across / v, 1e-9)
                << k;
        }
    }
    const sim::Slot& real = *w->comparisons().realBall;
    const QList<QPointF> realDrag = plots.series(Plot::DragPlot, 2)->points();
    const QList<QPointF> realLift = plots.series(Plot::LiftPlot, 2)->points();
    ASSERT_EQ(realDrag.size(), real.stepcount);
    for (int k = 0; k < real.stepcount; ++k) {
        // A football kicked at 18 to 42 m/s: Re 2.7e5 to 6e5, past the crisis.
        EXPECT_GT(realDrag[k].y(), 0.15) << k;
        EXPECT_LT(realDrag[k].y(), 0.25) << k;
        EXPECT_GT(realLift[k].y(), 0) << k;
        EXPECT_LT(realLift[k].y(), sim::ballKind(p.ball).liftMax) << k;
    }

    struct Texts {
        Plot plot;
        const char* title;
        const char* y;
        const char* x;
    };
    const Texts hungarian[] = {{Plot::DragPlot, "Légellenállási tényező", "C_D", "Idő (s)"},
                               {Plot::LiftPlot, "Felhajtóerő-tényező", "C_L", "Idő (s)"}};
    const Texts english[] = {{Plot::DragPlot, "Drag coefficient", "C_D", "Time (s)"},
                             {Plot::LiftPlot, "Lift coefficient", "C_L", "Time (s)"}};
    for (const bool inEnglish : {false, true}) {
        (inEnglish ? w->languageMenu->angol : w->languageMenu->magyar)->trigger();
        QCoreApplication::processEvents(); // the change of language reaches the plots
        for (const Texts& t : inEnglish ? english : hungarian) {
            QChart* chart = plots.chart(t.plot);
            EXPECT_EQ(chart->title(), QString::fromUtf8(t.title));
            EXPECT_EQ(chart->axes(Qt::Vertical).front()->titleText(), QString::fromUtf8(t.y));
            EXPECT_EQ(chart->axes(Qt::Horizontal).front()->titleText(), QString::fromUtf8(t.x));
        }
    }
    w->languageMenu->magyar->trigger();
}

// "Grafikonok mentése": PNG or SVG by the extension, the other saves' messages
// when the file cannot be made, and a refusal naming both formats otherwise.
TEST_F(PlotsDockTest, SavesThePlots) {
    QTemporaryDir dir;
    click(w->left->start);
    w->applyExampleNamed("Foci 2");
    click(w->left->ujraindit);
    runFlight();

    saveName = dir.filePath(QStringLiteral("grafikon.svg"));
    w->plotsDock->grafikonmentes->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    QSvgRenderer svg(saveName);
    EXPECT_TRUE(svg.isValid());

    w->plotsDock->grafikonok->trigger();
    QCoreApplication::processEvents();
    saveName = dir.filePath(QStringLiteral("grafikon.png"));
    w->plotsDock->grafikonmentes->trigger();
    EXPECT_EQ(QImage(saveName).size(), w->plotsDock->plotsWidget->size());

    saveName = dir.filePath(QStringLiteral("grafikon.jpg"));
    w->plotsDock->grafikonmentes->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("PNG")) &&
                errors[0].contains(QStringLiteral("SVG")));
    EXPECT_FALSE(QFile::exists(saveName));

    saveName = dir.filePath(QStringLiteral("nincs/grafikon.png"));
    w->plotsDock->grafikonmentes->trigger();
    ASSERT_EQ(errors.size(), 2);
    // As every other file's failure: the name, the cause and the system's words.
    EXPECT_EQ(errors[1], QStringLiteral("\u201e%1\u201d nem menthető: A fájl nem található "
                                        "(No such file or directory).")
                             .arg(saveName));
}

// The panel needs nothing of the window but its sources: in a plain main
// window it shows what it is handed, and its export brings the curves up to
// date first, so that a comparison flight asked for since the last beat is in
// the picture.
TEST(PlotsDockAlone, ShowsWhatItIsHandedAndSavesItUpToDate) {
    panel_test::application();
    QSettings().clear();
    QTemporaryDir dir;
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1000, 600);
    QMenu* display = window.menuBar()->addMenu(QStringLiteral("display"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("file"));
    panel::ScreenPacer pacer(&window);

    auto flight = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(sim::Parameters{}, *flight);
    const QColor settledColour(0x12, 0x34, 0x56); // no other curve or frame has it
    bool settled = false;
    QStringList errors;
    panel::PlotsDock::Sources sources;
    const auto curveIn = [&](const QColor& colour) {
        plots::PlotCurve curve;
        curve.flight = flight.get();
        curve.colour = colour;
        return curve;
    };
    sources.curves = [&] {
        std::vector<plots::PlotCurve> curves{curveIn(plots::slotColour(1))};
        if (settled) curves.push_back(curveIn(settledColour));
        return curves;
    };
    sources.unitsPerMetre = [] { return sim::unitspermetre(sim::Parameters{}); };
    sources.settleCurves = [&] { settled = true; };
    const QString saveName = dir.filePath(QStringLiteral("alone.svg"));
    sources.saveFileName = [&] { return saveName; };
    sources.showError = [&](const QString& message) { errors << message; };
    sources.reportFileFailure = [&](const filereports::FileFailure&) { errors << "failure"; };
    auto* dock = new panel::PlotsDock(&window, display, file, pacer, std::move(sources));
    window.show();
    QCoreApplication::processEvents();

    EXPECT_TRUE(display->actions().contains(dock->grafikonok));
    EXPECT_TRUE(file->actions().contains(dock->grafikonmentes));
    dock->grafikonok->trigger();
    EXPECT_TRUE(dock->isVisible());
    ASSERT_EQ(dock->plotsWidget->curveCount(), 1);
    EXPECT_EQ(dock->plotsWidget->series(Plot::SpeedPlot, 0)->pen().color(), plots::slotColour(1));

    dock->grafikonmentes->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    QFile saved(saveName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(settledColour.name()))
        << "the curve settled for the export is in it";
}

} // namespace

namespace {

// The texts the plots' scene writes, as drawn (a title too long for its axis
// is drawn cut, ending in "…").
QStringList drawnTexts(const QGraphicsItem* item) {
    QStringList texts;
    for (const QGraphicsItem* child : item->childItems()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(child))
            if (text->isVisible()) texts << text->toPlainText();
        texts << drawnTexts(child);
    }
    return texts;
}

// The axis titles were cut on a small screen ("Távolság a lövés…", "Angular
// velocity (1…"): each is written whole in the open panel, in both languages,
// and so is each plot's title; a panel too low for its plots scrolls.
TEST_F(PlotsDockTest, TheAxisTitlesAreWrittenWhole) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    w->plotsDock->grafikonok->trigger();
    click(w->left->ujraindit);
    runFlight();
    for (const bool english : {false, true}) {
        (english ? w->languageMenu->angol : w->languageMenu->magyar)->trigger();
        for (const QSize size : {QSize(900, 600), QSize(1024, 768), QSize(1600, 900)}) {
            w->resize(size);
            QCoreApplication::processEvents();
            w->plotsDock->refresh();
            w->plotsDock->plotsWidget->grab(); // laid out and drawn at its size
            for (int plot = 0; plot < plots::PlotsWidget::plotCount; ++plot) {
                QChart* chart = w->plotsDock->plotsWidget->chart(plots::PlotsWidget::Plot(plot));
                const QStringList drawn = drawnTexts(chart);
                EXPECT_TRUE(drawn.contains(chart->title()))
                    << size.width() << "x" << size.height() << (english ? " en " : " hu ")
                    << chart->title().toStdString()
                    << " drawn as: " << drawn.join(QStringLiteral(" | ")).toStdString();
                for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                    const QString title = chart->axes(o).front()->titleText();
                    EXPECT_TRUE(drawn.contains(title))
                        << size.width() << "x" << size.height() << (english ? " en " : " hu ")
                        << title.toStdString() << " drawn as: "
                        << drawn.join(QStringLiteral(" | ")).toStdString();
                }
            }
        }
    }
    w->languageMenu->magyar->trigger();
}

} // namespace
