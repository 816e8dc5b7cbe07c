// "Eredménytérkép…": the map in the window, its cells against the window's own
// flights, its cancel, the kick a click loads and the undo that takes it back,
// and the legend in the window's language.
#include "window_fixture.h"

#include "panel/mapdialog.h"
#include "sim/outcome.h"
#include "sim/windowaxes.h"
#include "sim/world.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using map::Ending;
using panel_test::WindowTest;

class MapTest : public WindowTest {
  protected:
    panel::MapDialog* openMap() {
        w->eredmenyterkepClick();
        panel::MapDialog* dialog = w->mapDialog;
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    // Sets both axes and the grid as a user would.
    static void ask(panel::MapDialog* dialog, session::BarId across, double acrossLow,
                    double acrossHigh, session::BarId down, double downLow, double downHigh,
                    int columns, int rows) {
        dialog->choose(dialog->acrossQuantity, across);
        dialog->acrossLow->setValue(acrossLow);
        dialog->acrossHigh->setValue(acrossHigh);
        dialog->choose(dialog->downQuantity, down);
        dialog->downLow->setValue(downLow);
        dialog->downHigh->setValue(downHigh);
        dialog->columns->setValue(columns);
        dialog->rows->setValue(rows);
    }

    static void waitForMap(panel::MapDialog* dialog) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->computing(); }, 120000));
        EXPECT_TRUE(dialog->finished());
    }

    const map::Cell& cell(panel::MapDialog* dialog, int column, int row) const {
        return dialog->cells()[std::size_t(row) * std::size_t(dialog->request().columns) +
                               std::size_t(column)];
    }

    // The window's own flight of what the settings hold, from "Indít" to its end.
    void flyInWindow() {
        w->ujrainditClick();
        w->flyToEnd();
    }
    sim::Vec3 lastPoint() const {
        const sim::Slot& slot = w->tracks().current();
        const int n = slot.stepcount;
        return {slot.trackx[n], slot.tracky[n], slot.trackz[n]};
    }
};

// How the window's flight ended, as the map names its endings: the player's
// words on the pitch, and in the box the face the last point lies on.
Ending windowEnding(const sim::Parameters& p, sim::Outcome outcome, sim::Vec3 last) {
    switch (outcome) {
    case sim::Outcome::Goal:
        return Ending::Goal;
    case sim::Outcome::Wide:
        return Ending::Wide;
    case sim::Outcome::Over:
        return Ending::Over;
    case sim::Outcome::Wall:
        return Ending::Wall;
    case sim::Outcome::AtRest:
        return Ending::AtRest;
    case sim::Outcome::Hit:
        return Ending::Hit;
    case sim::Outcome::None:
        return Ending::None;
    case sim::Outcome::Out:
        break;
    }
    if (sim::pitchMode(p)) return Ending::Out;
    // The window's X runs along the box's y, its Y along the box's x.
    if (last.z == 0) return Ending::Floor;
    if (last.z == sim::boxSize) return Ending::Top;
    if (last.y == 0) return Ending::FaceXLow;
    if (last.y == sim::boxSize) return Ending::FaceXHigh;
    if (last.x == 0) return Ending::FaceYLow;
    if (last.x == sim::boxSize) return Ending::FaceYHigh;
    return Ending::None;
}

struct SceneCase {
    const char* name;
    void (panel::TForm1::*example)();
    bool target;
    // The ranges from the example's own values, in the bars' units.
    session::BarId across;
    double acrossLow, acrossHigh;
    session::BarId down;
    double downLow, downHigh;
    std::set<Ending> seen; // endings the map must show, so that it tells kicks apart
};

// Every cell lies on a bar position, so that a click loads exactly its kick;
// the window then flies it, and its ending, end point and time are the cell's.
TEST_F(MapTest, EveryCellEndsAsTheWindowFliesItsKick) {
    const SceneCase cases[] = {
        {"Foci 1 over Vox and ωz",
         &panel::TForm1::Foci1Click,
         false,
         session::BarId::vy0,
         -20,
         4,
         session::BarId::w0z,
         -30,
         30,
         {Ending::Goal, Ending::Wall}},
        {"Térben1 with a target on its path, over Voz and Vox",
         &panel::TForm1::terben1Click,
         true,
         session::BarId::vz0,
         -10,
         10,
         session::BarId::vy0,
         -20,
         20,
         {Ending::Hit}},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        click(w->left->start);
        (w.get()->*c.example)();
        if (c.target) {
            // The target where the example's own flight passes half-way.
            flyInWindow();
            const sim::Slot& flown = w->tracks().current();
            const int k = flown.stepcount / 2;
            if (!w->celpont->isChecked()) w->celpontClick();
            ASSERT_TRUE(w->settingsModel().target());
            w->bars().set(session::BarId::x0cel, int(std::lround(flown.trackx[k])));
            w->bars().set(session::BarId::y0cel, int(std::lround(flown.tracky[k])));
            w->bars().set(session::BarId::z0cel, int(std::lround(flown.trackz[k])));
            click(w->left->start);
        }
        panel::MapDialog* dialog = openMap();
        ASSERT_TRUE(dialog);
        // The launch bars as the settings panel shows them, each triple by its
        // window axes; on the pitch the ball lies on the ground.
        QStringList offered;
        for (int i = 0; i < dialog->acrossQuantity->count(); ++i)
            offered << session::barRow(session::BarId(dialog->acrossQuantity->itemData(i).toInt()))
                           .name;
        EXPECT_EQ(offered.join(' '),
                  c.target ? "y0 x0 z0 vy0 vx0 vz0 w0y w0x w0z" : "y0 x0 vy0 vx0 vz0 w0y w0x w0z");
        const auto now = [&](session::BarId id) {
            return session::barValue(id, w->settingsModel().position(id),
                                     w->settingsModel().position(session::BarId::leptek));
        };
        // Whole steps of the bars (6 m/s and 15 1/s, or 5 and 10 m/s), the
        // example's own kick among them.
        ask(dialog, c.across, now(c.across) + c.acrossLow, now(c.across) + c.acrossHigh, c.down,
            now(c.down) + c.downLow, now(c.down) + c.downHigh, 5, 5);
        click(dialog->szamitasButton);
        waitForMap(dialog);
        ASSERT_EQ(dialog->cells().size(), 25u);

        std::set<Ending> endings;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row);
                const map::Cell want = cell(dialog, column, row);
                ASSERT_TRUE(want.flown);
                endings.insert(want.ending);
                dialog->loadCell(column, row);
                flyInWindow();
                const sim::Parameters p = w->parameters();
                const sim::Slot& flown = w->tracks().current();
                const sim::Vec3 last = lastPoint();
                const sim::Outcome outcome = sim::flightOutcome(p, flown, w->flightEnd());
                EXPECT_EQ(int(windowEnding(p, outcome, last)), int(want.ending))
                    << panel::MapDialog::endingText(want.ending).toStdString();
                const double upm = sim::unitspermetre(p);
                const sim::WindowVector end =
                    sim::inWindowAxes({(last.x - sim::center) / upm, (last.y - sim::center) / upm,
                                       (last.z - sim::center) / upm});
                EXPECT_DOUBLE_EQ(want.end.X, end.X);
                EXPECT_DOUBLE_EQ(want.end.Y, end.Y);
                EXPECT_DOUBLE_EQ(want.end.Z, end.Z);
                EXPECT_DOUBLE_EQ(want.time, flown.time[flown.stepcount]);
            }
        for (const Ending e : c.seen)
            EXPECT_TRUE(endings.count(e)) << panel::MapDialog::endingText(e).toStdString();
        EXPECT_GE(endings.size(), 2u) << "the map tells kicks apart";
        click(dialog->closeButton);
    }
}

TEST_F(MapTest, ACancelledMapLeavesTheWindowAsItWas) {
    click(w->left->start);
    w->Foci1Click();
    flyInWindow();
    w->tarolasClick();
    w->ujrainditClick();
    w->tick(); // a second flight paused on its way
    w->tick();
    w->stopClick();
    const session::Settings settings = w->settingsModel();
    const session::RunState state = w->flightSession().state();
    const int track = w->tracks().track;
    const int points = w->tracks().current().stepcount;
    const int keptPoints = w->tracks().slots[1].stepcount;

    panel::MapDialog* dialog = openMap();
    ASSERT_TRUE(dialog);
    dialog->columns->setValue(1000);
    dialog->rows->setValue(1000);
    click(dialog->szamitasButton);
    ASSERT_TRUE(dialog->computing());
    EXPECT_FALSE(dialog->pngButton->isEnabled());
    click(dialog->megseButton);
    EXPECT_FALSE(dialog->computing()) << "stopped when the click returns";
    EXPECT_FALSE(dialog->finished());
    // Stopped, not waited for: a million flights take seconds.
    EXPECT_LT(std::count_if(dialog->cells().begin(), dialog->cells().end(),
                            [](const map::Cell& c) { return c.flown; }),
              1000 * 1000);
    EXPECT_EQ(dialog->message->text(), "A térkép számítása megszakítva.");
    EXPECT_FALSE(dialog->csvButton->isEnabled());
    EXPECT_TRUE(dialog->szamitasButton->isEnabled());

    // Closing the dialog while it computes stops it too.
    click(dialog->szamitasButton);
    ASSERT_TRUE(dialog->computing());
    click(dialog->closeButton);
    EXPECT_FALSE(dialog->computing());
    EXPECT_FALSE(dialog->isVisible());

    EXPECT_TRUE(w->settingsModel() == settings);
    EXPECT_EQ(int(w->flightSession().state()), int(state));
    EXPECT_EQ(w->tracks().track, track);
    EXPECT_EQ(w->tracks().current().stepcount, points);
    EXPECT_EQ(w->tracks().slots[1].stepcount, keptPoints);
    EXPECT_FALSE(w->mayUndo());
}

TEST_F(MapTest, AClickLoadsTheKickAndUndoTakesItBack) {
    click(w->left->start);
    w->Foci1Click();
    const session::Settings before = w->settingsModel();
    panel::MapDialog* dialog = openMap();
    ASSERT_TRUE(dialog);
    // Vox 10, 15 … 30 m/s, ωz −20, −10 … 20 1/s.
    ask(dialog, session::BarId::vy0, 10, 30, session::BarId::w0z, -20, 20, 5, 5);
    click(dialog->szamitasButton);
    waitForMap(dialog);

    // Hovering tells the cell's values and ending.
    const QPoint at = dialog->view->cellCentre(1, 3);
    QMouseEvent move(QEvent::MouseMove, at, dialog->view->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog->view, &move);
    EXPECT_TRUE(dialog->cellText->text().contains("15,00 m/s"))
        << dialog->cellText->text().toStdString();
    EXPECT_TRUE(dialog->cellText->text().contains("10,00 1/s"))
        << dialog->cellText->text().toStdString();
    EXPECT_TRUE(
        dialog->cellText->text().endsWith(panel::MapDialog::endingText(cell(dialog, 1, 3).ending)));

    QTest::mouseClick(dialog->view, Qt::LeftButton, {}, at);
    // Vox's bar is the speed + 50, ωz's the spin + 100.
    EXPECT_EQ(w->settingsModel().position(session::BarId::vy0), 65);
    EXPECT_EQ(w->settingsModel().position(session::BarId::w0z), 110);
    EXPECT_EQ(panel_test::barNamed(*w, "vy0")->value(), 65);
    EXPECT_EQ(int(w->flightSession().state()), int(session::RunState::Ready));
    QTest::qWait(100); // the marks follow the settings
    ASSERT_TRUE(dialog->view->currentMark());
    EXPECT_EQ(*dialog->view->currentMark(), QPointF(15, 10));
    EXPECT_TRUE(w->mayUndo());

    // The usual undo key, pressed where the click was.
    QApplication::setActiveWindow(dialog);
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w->settingsModel() == before);
    EXPECT_EQ(panel_test::barNamed(*w, "vy0")->value(), before.position(session::BarId::vy0));
    EXPECT_FALSE(w->mayUndo());

    // An aim answer applied is taken back the same way, and marked on the map.
    sim::Parameters answer = w->parameters();
    answer.vy0 = 75; // 25 m/s
    answer.w0z = 80; // −20 1/s
    w->aimAnswers = {answer};
    w->applyLaunch(answer);
    EXPECT_EQ(w->settingsModel().position(session::BarId::vy0), 75);
    QTest::qWait(100);
    ASSERT_EQ(dialog->view->answerMarks().size(), 1u);
    EXPECT_EQ(dialog->view->answerMarks()[0], QPointF(25, -20));
    QApplication::setActiveWindow(w.get());
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w->settingsModel() == before);
}

// A range's end is read as every number typed in the window is (a decimal
// comma or point, either minus sign) and written with the window's separator.
TEST_F(MapTest, ARangesEndIsReadAsEveryTypedNumber) {
    click(w->left->start);
    w->Foci1Click();
    panel::MapDialog* dialog = openMap();
    ASSERT_TRUE(dialog);
    dialog->choose(dialog->acrossQuantity, session::BarId::vy0); // -50 to 50 m/s
    QDoubleSpinBox* low = dialog->acrossLow;
    const struct {
        const char* typed;
        QValidator::State state;
        double value;
    } cases[] = {
        {"-12,5 m/s", QValidator::Acceptable, -12.5},
        {"\u221212.5 m/s", QValidator::Acceptable, -12.5},
        {"1e1 m/s", QValidator::Acceptable, 10},
        {"3", QValidator::Acceptable, 3},
        {"\u2212 m/s", QValidator::Intermediate, 0}, // on its way
        {"1e m/s", QValidator::Intermediate, 0},
        {"60 m/s", QValidator::Intermediate, 0}, // beyond the bar's reach
        {"1,2,3 m/s", QValidator::Invalid, 0},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        int position = 0;
        EXPECT_EQ(low->validate(text, position), c.state) << c.typed;
        if (c.state == QValidator::Acceptable) {
            EXPECT_EQ(low->valueFromText(text), c.value) << c.typed;
        }
    }
    low->setValue(-12.5);
    EXPECT_EQ(low->text(), "-12,50 m/s");
}

TEST_F(MapTest, TheLegendFollowsALanguageSwitch) {
    click(w->left->start);
    w->Foci1Click();
    panel::MapDialog* dialog = openMap();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->legendTexts().contains("Gól"));
    EXPECT_TRUE(dialog->legendTexts().contains("Sorfalba"));
    w->languageMenu->angol->trigger();
    const QStringList english = dialog->legendTexts();
    for (const char* name : {"Goal", "Wide", "Over", "Wall", "At rest", "Out"})
        EXPECT_TRUE(english.contains(name)) << name << " in " << english.join('|').toStdString();
    EXPECT_FALSE(english.contains("Gól"));
    EXPECT_EQ(dialog->windowTitle(), "Outcome map");
    EXPECT_EQ(dialog->acrossQuantity->currentText(), "Launch velocity Vox");
    w->languageMenu->magyar->trigger();
    EXPECT_TRUE(dialog->legendTexts().contains("Gól"));
}

// The map saved as the runner writes it: a PNG of a square a cell and a CSV
// row a cell, the extension added to the name typed; a file that cannot be
// written is reported and nothing else happens.
TEST_F(MapTest, TheMapIsSavedAsPictureAndCsv) {
    click(w->left->start);
    w->Foci1Click();
    panel::MapDialog* dialog = openMap();
    ASSERT_TRUE(dialog);
    ask(dialog, session::BarId::vy0, 10, 30, session::BarId::w0z, -20, 20, 3, 2);
    EXPECT_FALSE(dialog->pngButton->isEnabled()) << "nothing to save before a map";
    click(dialog->szamitasButton);
    waitForMap(dialog);

    QTemporaryDir dir;
    saveName = dir.filePath(QStringLiteral("terkep"));
    click(dialog->pngButton);
    click(dialog->csvButton);
    const QImage png(saveName + QStringLiteral(".png"));
    EXPECT_EQ(png.size(), QSize(3 * 200, 2 * 200)); // 600 / 3 pixels a cell
    QFile csv(saveName + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 6);
    EXPECT_TRUE(lines[0].startsWith("vy0 (m/s),w0z (1/s),ending,"));
    EXPECT_TRUE(lines[1].startsWith("10,-20,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[6].startsWith("30,20,")) << lines[6].toStdString();
    EXPECT_TRUE(errors.isEmpty());

    saveName = dir.filePath(QStringLiteral("nincs/terkep"));
    click(dialog->csvButton);
    EXPECT_EQ(errors.size(), 1);
}

} // namespace
