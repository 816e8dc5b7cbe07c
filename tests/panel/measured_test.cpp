// A measured flight in the window: loading, drawing, clearing, and the fit dialog.
#include "window_fixture.h"

#include "files/trajectorycsv.h"
#include "measured/fit.h"
#include "panel/fitdialog.h"
#include "panel/plotsdock.h"
#include "plots/plotswidget.h"
#include "sim/flight.h"
#include "sim/windowaxes.h"
#include "view/imagecanvas.h"
#include "view/measuredcrosses.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

using panel_test::WindowTest;

class MeasuredTest : public WindowTest {
  protected:
    // The flight of `launch` from the settings `p` as the continuous model flies
    // it (a 1 ms step), sampled at 60 per second for `seconds`, written as a 3-D
    // table of t, X, Y, Z in metres (X along the box's y), or of t, X, Z for a side view,
    // the first row off the flight by `firstRowOff`, as a tracker may place it.
    QString writeFlight(const sim::Parameters& p, const sim::ContinuousLaunch& launch,
                        double seconds, const char* name = "meres.csv", bool side = false,
                        sim::WindowVector firstRowOff = {}) {
        sim::Parameters fine = p;
        fine.idolepes = 1;
        auto slot = std::make_unique<sim::Slot>();
        sim::flyWholeFlight(fine, launch, *slot);
        const double upm = sim::unitspermetre(p);
        QString text = side ? QStringLiteral("t;x;y\n") : QStringLiteral("t;x;y;z\n");
        int hint = 1;
        for (int i = 0; i <= int(seconds * 60); ++i) {
            const double t = i / 60.0;
            const sim::Vec3 at = measured::positionAt(*slot, t, upm, hint);
            const sim::WindowVector off = i == 0 ? firstRowOff : sim::WindowVector{};
            const double X = (at.y - sim::center) / upm + off.X;
            const double Y = (at.x - sim::center) / upm + off.Y;
            const double Z = (at.z - sim::center) / upm + off.Z;
            if (side)
                text += QStringLiteral("%1;%2;%3\n")
                            .arg(t, 0, 'g', 17)
                            .arg(X, 0, 'g', 17)
                            .arg(Z, 0, 'g', 17);
            else
                text += QStringLiteral("%1;%2;%3;%4\n")
                            .arg(t, 0, 'g', 17)
                            .arg(X, 0, 'g', 17)
                            .arg(Y, 0, 'g', 17)
                            .arg(Z, 0, 'g', 17);
        }
        return writeText(text, name);
    }

    QString writeText(const QString& text, const char* name) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }

    void load(const QString& path) {
        openName = path;
        w->merespalyabetoltes->trigger();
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

    int markerCurves() const {
        int n = 0;
        for (const plots::PlotCurve& c : w->plotCurves())
            n += c.markers;
        return n;
    }

    QTemporaryDir folder;
};

TEST_F(MeasuredTest, CrossesInBothScenesAndPlotsLeavingTheFlightsAlone) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    click(w->left->ujraindit);
    runFlight();
    const std::string before =
        files::trajectoryCsv(w->tracks(), sim::unitspermetre(w->parameters()));
    const QString readouts =
        w->left->Label40->text() + w->left->Label41->text() + w->left->Label48->text();
    EXPECT_EQ(pixelsOf(view::measuredColour), 0);
    EXPECT_FALSE(w->merespalyatorles->isEnabled());

    load(writeFlight(w->parameters(), sim::continuousLaunch(w->parameters()), 1.0));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_GT(pixelsOf(view::measuredColour), 60);
    EXPECT_EQ(markerCurves(), 1);
    w->plotsDock->grafikonok->trigger();
    w->plotsDock->refresh();
    const int last = w->plotsDock->plotsWidget->curveCount() - 1;
    EXPECT_EQ(w->plotsDock->plotsWidget->series(plots::PlotsWidget::HeightPlot, last)->name(),
              QStringLiteral("Mért pálya"));
    EXPECT_EQ(w->plotsDock->plotsWidget->series(plots::PlotsWidget::HeightPlot, last)->count(), 61);
    // Measured points have no drag or lift coefficients; the flight beside them has.
    for (const auto plot : {plots::PlotsWidget::DragPlot, plots::PlotsWidget::LiftPlot}) {
        EXPECT_EQ(w->plotsDock->plotsWidget->series(plot, last)->count(), 0);
        EXPECT_EQ(w->plotsDock->plotsWidget->series(plot, 0)->count(),
                  w->tracks().current().stepcount);
    }
    // Nothing of the flights or the readouts changes.
    EXPECT_EQ(files::trajectoryCsv(w->tracks(), sim::unitspermetre(w->parameters())), before);
    EXPECT_EQ(w->left->Label40->text() + w->left->Label41->text() + w->left->Label48->text(),
              readouts);

    // In the space box the points start at its launch point.
    w->applyExampleNamed("Térben1");
    EXPECT_GT(pixelsOf(view::measuredColour), 60);

    w->merespalyatorles->trigger();
    EXPECT_EQ(pixelsOf(view::measuredColour), 0);
    EXPECT_EQ(markerCurves(), 0);
    EXPECT_EQ(w->measuredFlight(), nullptr);
}

TEST_F(MeasuredTest, AnUnreadableTableIsNamedWithItsLineAndChangesNothing) {
    click(w->left->start);
    load(writeText(QStringLiteral("t,x,y,z\n0,0,0,0\n0.1,1,0,0.5\n0.2,2,0,0.8\n"), "jo.csv"));
    ASSERT_NE(w->measuredFlight(), nullptr);
    const QString bad =
        writeText(QStringLiteral("t,x,y,z\n0,0,0,0\n0.1,1,0,0.5\n0.05,2,0,0.8\n"), "rossz.csv");
    load(bad);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(bad)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("4. sor"))) << errors[0].toStdString();
    ASSERT_NE(w->measuredFlight(), nullptr);
    EXPECT_EQ(w->measuredFlight()->time.size(), 3u); // the table read before stays
}

// The message names the file in the window's quotes, with the line and what
// was expected; a missing file says the system's reason, as a settings file does.
TEST_F(MeasuredTest, AnUnreadableTableIsToldAsEveryUnreadableFile) {
    const QString missing = folder.filePath(QStringLiteral("nincs.csv"));
    load(missing);
    const QString bad = writeText(QStringLiteral("t,x,y\n0,0,0\n0.1,abc,1\n"), "szoveg.csv");
    load(bad);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], QStringLiteral("\u201e%1\u201d nem olvasható be: A fájl nem található "
                                        "(No such file or directory).")
                             .arg(missing));
    EXPECT_EQ(errors[1], QStringLiteral("\u201e%1\u201d nem olvasható be: 3. sor: szám helyett "
                                        "szöveg: \u201eabc\u201d.")
                             .arg(bad));
    EXPECT_EQ(w->measuredFlight(), nullptr);
}

// A large table is read off the user-interface thread: the window goes on
// handling its events while it reads, and the table arrives whole.
TEST_F(MeasuredTest, ALargeTableIsReadWhileTheWindowGoesOn) {
    QString text = QStringLiteral("t,x,y,z\n");
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("%1,%2,0,0.5\n").arg(i * 0.001).arg(i * 0.01);
    text += QString(6 * 1024 * 1024, QLatin1Char('\n')); // blank lines to read through
    const QString path = writeText(text, "nagy.csv");
    bool loading = true;
    int ticksWhileLoading = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] { ticksWhileLoading += loading; });
    tick.start();
    load(path);
    loading = false;
    EXPECT_GT(ticksWhileLoading, 0) << "the window stood still while the table was read";
    ASSERT_NE(w->measuredFlight(), nullptr);
    EXPECT_EQ(w->measuredFlight()->time.size(), 20000u);
}

TEST_F(MeasuredTest, ATwoDimensionalTableAsksForItsPlane) {
    click(w->left->start);
    const QString path = writeText(QStringLiteral("0 0 0\n0,1 2 0,5\n0,2 4 0,9\n"), "oldal.txt");
    std::optional<measured::Plane> answer;
    w->askPlane = [&] { return answer; };
    load(path);
    EXPECT_EQ(w->measuredFlight(), nullptr) << "cancelled";
    answer = measured::Plane::Top;
    load(path);
    ASSERT_NE(w->measuredFlight(), nullptr);
    EXPECT_EQ(w->measuredFlight()->plane, measured::Plane::Top);
    EXPECT_DOUBLE_EQ(w->measuredFlight()->metres[2].x, 0.9); // sideways: the box's x
}

// The fit is there whenever a measured flight is loaded and no flight runs:
// also after a flight, with the settings hidden until "Beállítások".
TEST_F(MeasuredTest, TheFitIsAvailableWheneverAMeasuredFlightIsLoaded) {
    click(w->left->start);
    EXPECT_FALSE(w->illesztes->isEnabled()) << "nothing measured yet";
    load(writeText(QStringLiteral("t,x,y,z\n0,0,0,0\n0.1,1,0,0.5\n0.2,2,0,0.8\n"), "jo.csv"));
    ASSERT_NE(w->measuredFlight(), nullptr);
    EXPECT_TRUE(w->illesztes->isEnabled());
    w->Foci1->trigger();
    click(w->left->ujraindit);
    w->illesztesClick();
    EXPECT_EQ(w->fitDialog, nullptr) << "not while a flight runs";
    runFlight();
    EXPECT_FALSE(w->settings->Panel11->isVisible());
    EXPECT_TRUE(w->illesztes->isEnabled()) << "after the flight, before \"Beállítások\"";
    w->merespalyatorles->trigger();
    EXPECT_FALSE(w->illesztes->isEnabled());
}

TEST_F(MeasuredTest, TheFitFindsTheFlightAndAlkalmazSetsTheNearestBars) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    w->sorfal->trigger(); // no wall in the way
    const sim::Parameters p = w->parameters();
    sim::ContinuousLaunch truth = sim::continuousLaunch(p);
    truth.velocity.y += 2.3;
    truth.spin.z -= 6.4;
    load(writeFlight(p, truth, 1.0));
    ASSERT_TRUE(w->illesztes->isEnabled());

    w->illesztesClick();
    panel::FitDialog* dialog = w->fitDialog;
    ASSERT_NE(dialog, nullptr);
    for (int q = 0; q < measured::quantityCount; ++q)
        EXPECT_EQ(dialog->freeBoxes[q]->isChecked(), q < 6) << q;

    // "Mégse" stops it and nothing changes.
    click(dialog->illesztesButton);
    click(dialog->megseButton);
    EXPECT_FALSE(dialog->fitting());
    EXPECT_FALSE(dialog->result());
    EXPECT_EQ(w->parameters(), p);

    click(dialog->illesztesButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->fitting(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result().has_value(); }, 5000));
    ASSERT_TRUE(dialog->result());
    EXPECT_NEAR(dialog->result()->values[measured::Vy], truth.velocity.y, 1e-6);
    EXPECT_NEAR(dialog->result()->values[measured::Wz], truth.spin.z, 1e-6);
    EXPECT_FALSE(dialog->resultText->text().isEmpty());
    EXPECT_EQ(w->parameters(), p) << "the bars wait for \"Alkalmaz\"";

    EXPECT_TRUE(dialog->resultText->text().contains(QStringLiteral("± : egy standard hiba")));
    EXPECT_TRUE(dialog->resultText->text().contains(QStringLiteral("Kezdőpont X")));
    EXPECT_TRUE(dialog->resultText->text().contains(QStringLiteral("illesztés RMS")));

    // The bars that fly closest at the settings' step: the nearest ones, or one
    // position beside them where that flies closer.
    click(dialog->alkalmazButton);
    EXPECT_LE(std::abs(w->settings->bar(session::BarId::vy0)->value() -
                       (int(std::lround(truth.velocity.y)) + 50)),
              1);
    EXPECT_LE(std::abs(w->settings->bar(session::BarId::w0z)->value() -
                       (int(std::lround(truth.spin.z)) + 100)),
              1);
    EXPECT_LE(std::abs(w->settings->bar(session::BarId::vx0)->value() - p.vx0), 1);
    EXPECT_TRUE(dialog->message->text().contains(QStringLiteral("mentett sávok RMS")))
        << dialog->message->text().toStdString();
    // The result and the message are whole: each label has the height its
    // text needs, the dialog grown for them (it opened before either was written).
    QCoreApplication::processEvents();
    for (const QLabel* text : {dialog->resultText, dialog->message}) {
        const int needed =
            text->hasHeightForWidth() ? text->heightForWidth(text->width()) : text->sizeHint().height();
        EXPECT_GE(text->height(), needed) << text->text().toStdString();
    }
    // The measured points stand at the fitted origin.
    EXPECT_EQ(w->measuredFlight()->origin, dialog->result()->origin);
    click(dialog->closeButton);
}

// The fitted origin by the window's names. A first row 10 cm along X and 6 cm
// against Y off the flight leaves the others that much off it the other way:
// the origin, where the first row lies from the launch point, comes near that
// offset (the first row's own square pulls it back a little).
TEST_F(MeasuredTest, TheFittedOriginIsNamedByTheWindowsAxes) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    w->sorfal->trigger(); // no wall in the way
    const sim::Parameters p = w->parameters();
    load(writeFlight(p, sim::continuousLaunch(p), 1.0, "meres.csv", false, {0.10, -0.06, 0}));
    w->illesztesClick();
    panel::FitDialog* dialog = w->fitDialog;
    ASSERT_NE(dialog, nullptr);
    click(dialog->illesztesButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->fitting(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result().has_value(); }, 5000));
    ASSERT_TRUE(dialog->result());
    for (const auto& [axis, offset] : {std::pair{"X", 0.10}, std::pair{"Y", -0.06}}) {
        const QRegularExpressionMatch origin =
            QRegularExpression(QStringLiteral("Kezdőpont %1</td><td>= (\\S+) ±").arg(axis))
                .match(dialog->resultText->text());
        ASSERT_TRUE(origin.hasMatch()) << axis << ": " << dialog->resultText->text().toStdString();
        EXPECT_NEAR(origin.captured(1).replace(',', '.').toDouble(), offset, 0.025) << axis;
    }
    click(dialog->closeButton);
}

// The real ball's scales are offered only in its air; fitted, each is shown
// with its error as a multiplier of the curves, and "Alkalmaz" moves no bar
// for them.
TEST_F(MeasuredTest, TheRealBallsScalesAreOfferedInItsAirAndShownAsTheCurvesMultipliers) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    w->sorfal->trigger();
    load(writeText(QStringLiteral("t,x,y,z\n0,0,0,0\n0.1,1,0,0.5\n0.2,2,0,0.8\n"), "jo.csv"));
    w->illesztesClick();
    panel::FitDialog* dialog = w->fitDialog;
    ASSERT_NE(dialog, nullptr);
    const std::pair<int, const char*> scales[] = {{measured::DragScale, "Légellenállás szorzója"},
                                                  {measured::LiftScale, "Felhajtóerő szorzója"}};
    for (const auto& [q, caption] : scales) {
        EXPECT_EQ(dialog->freeBoxes[q]->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(dialog->freeBoxes[q]->isEnabled()) << "the textbook air has no curves";
        EXPECT_FALSE(dialog->freeBoxes[q]->isChecked());
    }
    click(dialog->closeButton);

    QAction* real = nullptr;
    for (QAction* item : w->legellenallasMenu->actions())
        if (item->text() == QStringLiteral("valósághű labda")) real = item;
    ASSERT_NE(real, nullptr);
    real->trigger();
    const sim::Parameters p = w->parameters();
    ASSERT_EQ(p.air, sim::AirModel::Real);
    sim::ContinuousLaunch truth = sim::continuousLaunch(p);
    truth.dragScale = 1.2;
    truth.liftScale = 0.8;
    load(writeFlight(p, truth, 0.8));
    w->illesztesClick();
    ASSERT_EQ(dialog, w->fitDialog);
    for (int q = 0; q < measured::quantityCount; ++q)
        dialog->freeBoxes[q]->setChecked(q <= measured::Vz);
    for (const auto& [q, caption] : scales) {
        EXPECT_TRUE(dialog->freeBoxes[q]->isEnabled()) << caption;
        dialog->freeBoxes[q]->setChecked(true);
    }
    for (const int q : {measured::Medium, measured::Magnus})
        EXPECT_FALSE(dialog->freeBoxes[q]->isEnabled()) << "the real ball's air reads neither";
    click(dialog->illesztesButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->fitting(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result().has_value(); }, 5000));
    ASSERT_TRUE(dialog->result());
    EXPECT_NEAR(dialog->result()->values[measured::DragScale], 1.2, 1e-4);
    EXPECT_NEAR(dialog->result()->values[measured::LiftScale], 0.8, 1e-4);
    const QString text = dialog->resultText->text();
    for (const auto& [q, caption] : scales)
        EXPECT_TRUE(
            text.contains(QStringLiteral("<tr><td>%1</td><td>= ").arg(QString::fromUtf8(caption))))
            << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("görbéjét szorozzák"))) << text.toStdString();
    click(dialog->alkalmazButton);
    EXPECT_EQ(w->parameters().air, sim::AirModel::Real);
    EXPECT_FALSE(dialog->message->text().contains(QStringLiteral("szorzója")))
        << "no bar holds a scale: " << dialog->message->text().toStdString();
    click(dialog->closeButton);
}

TEST_F(MeasuredTest, ASideViewsFitNamesWhatItsPlaneCannotShow) {
    click(w->left->start);
    w->applyExampleNamed("Foci 1");
    w->sorfal->trigger();
    const sim::Parameters p = w->parameters();
    sim::ContinuousLaunch truth = sim::continuousLaunch(p);
    truth.velocity.y += 1.1;
    w->askPlane = [] { return std::optional<measured::Plane>(measured::Plane::Side); };
    load(writeFlight(p, truth, 1.0, "oldal.csv", true));
    w->illesztesClick();
    panel::FitDialog* dialog = w->fitDialog;
    ASSERT_NE(dialog, nullptr);
    const QString notFitted = QStringLiteral("nem illesztett (a síkban nem látszik)");
    for (const int q : {measured::Vx, measured::Wy, measured::Wz}) {
        EXPECT_FALSE(dialog->freeBoxes[q]->isEnabled()) << q;
        EXPECT_FALSE(dialog->freeBoxes[q]->isChecked()) << q;
        EXPECT_TRUE(dialog->freeBoxes[q]->text().contains(notFitted)) << q;
    }
    EXPECT_TRUE(dialog->freeBoxes[measured::Vy]->isChecked());
    click(dialog->illesztesButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->fitting(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result().has_value(); }, 5000));
    ASSERT_TRUE(dialog->result());
    EXPECT_NEAR(dialog->result()->values[measured::Vy], truth.velocity.y, 1e-5);
    const QString text = dialog->resultText->text();
    EXPECT_EQ(text.count(notFitted), 4) << text.toStdString(); // three rows and the summary
    EXPECT_TRUE(text.contains(QStringLiteral("A síkban"))) << text.toStdString();
    click(dialog->closeButton);
}

} // namespace
