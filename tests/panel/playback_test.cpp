#include "tick_reference.h"
#include "window_fixture.h"

#include "panel/playbackspeed.h"

#include <QComboBox>
#include <QKeySequence>
#include <QMenu>

#include "frame/frame.h"
#include "panel/imageview.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/run.h"
#include "view/imagecanvas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using panel_test::TickThatDraws;
using panel_test::WindowTest;

class PlaybackTest : public WindowTest {};

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST_F(PlaybackTest, TheShownAndSavedPictureIsTheOneATickThatDrewWouldHaveLeft) {
    struct Case {
        const char* name;
        std::function<void(panel::TForm1&)> setUp;
        int stopAfter; // 0: the whole flight
    } cases[] = {
        // The wall stands in the kick's way and the ball passes its depth:
        // the curve halves and the ball change their order over it.
        {"pitch, whole flight",
         [](panel::TForm1& f) {
             f.Foci1->trigger();
             f.sebessegvektor->trigger();
             f.forgastengely->trigger();
         },
         0},
        {"pitch, stopped in mid-air",
         [](panel::TForm1& f) {
             f.Foci1->trigger();
             f.sebessegvektor->trigger();
             f.forgastengely->trigger();
         },
         20},
        {"space with target and axes, stopped",
         [](panel::TForm1& f) {
             f.terben2->trigger();
             f.tengelyek->trigger();
             f.sebessegvektor->trigger();
             f.szelirany->trigger();
         },
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        errors.clear();
        click(w->left->start);
        c.setUp(*w);
        click(w->left->ujraindit);
        TickThatDraws reference(*w);
        int ticks = 0;
        while (w->Timer1->isEnabled() && ticks < 3000) {
            w->tick();
            reference.tick();
            ++ticks;
            // Let the screen refresh now and then, as it would between ticks.
            if (ticks % 7 == 0) QCoreApplication::processEvents();
            if (ticks == c.stopAfter) click(w->left->stop);
        }
        ASSERT_GT(ticks, 10);
        const QImage expected = rgb(reference.canvas.image());
        EXPECT_TRUE(rgb(w->bitmap()->image()) == expected) << "the bitmap";
        // The window as the screen gets it.
        EXPECT_TRUE(rgb(w->Image->grab().toImage()) == expected.copy(w->Image->rect()))
            << "the screen";
        // The picture export writes the same bitmap.
        QTemporaryDir dir;
        saveName = dir.filePath(QStringLiteral("kep"));
        w->kepmentes->trigger();
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_TRUE(rgb(QImage(saveName + QStringLiteral(".bmp"))) == expected) << "the export";
    }
}

TEST_F(PlaybackTest, ATickDrawsNothingUntilThePictureIsNeeded) {
    click(w->left->start);
    w->Foci1->trigger();
    click(w->left->ujraindit);
    view::ImageCanvas* canvas = w->bitmap();
    const QImage launch = canvas->image().copy();
    for (int i = 0; i < 30; ++i)
        w->tick();
    EXPECT_TRUE(canvas->image() == launch) << "ticks alone leave the bitmap as it was";
    w->bitmap();
    EXPECT_FALSE(canvas->image() == launch) << "reading the bitmap brings it up to date";
}

TEST_F(PlaybackTest, KeepingAFlightKeepsItsLastPicture) {
    click(w->left->start);
    w->Foci1->trigger();
    click(w->left->ujraindit);
    TickThatDraws reference(*w);
    while (w->Timer1->isEnabled()) {
        w->tick();
        reference.tick();
    }
    // Nothing is drawn by keeping the flight or by the launch of the next
    // one: the picture stays the last frame of the kept flight.
    w->tarolas->trigger();
    click(w->left->ujraindit);
    EXPECT_TRUE(rgb(w->bitmap()->image()) == rgb(reference.canvas.image()));
}

TEST_F(PlaybackTest, TheSimulatedTimeOfThePointShownStandsBesideTheIterationCount) {
    struct Case {
        int idolepes; // ms per step
        int ticks;
        const char* iterations;
        const char* time;
    } cases[] = {
        {25, 1, "Iterációszám=0", "t= 0,000 s"},
        {25, 48, "Iterációszám=47", "t= 1,175 s"},
        {10, 11, "Iterációszám=10", "t= 0,100 s"},
    };
    click(w->left->start);
    // Kicked up at 20 m/s, so that every case's ticks fall inside the flight.
    panel_test::barNamed(*w, "vz0")->setValue(70);
    for (const Case& c : cases) {
        if (w->left->stop->isEnabled()) click(w->left->stop);
        w->left->bar(session::BarId::idolepes)->setValue(c.idolepes);
        click(w->left->ujraindit);
        for (int i = 0; i < c.ticks; ++i)
            w->tick();
        EXPECT_EQ(w->left->Label22->text(), QString::fromUtf8(c.iterations));
        EXPECT_EQ(w->left->szimulaltido->text(), QString::fromUtf8(c.time));
        EXPECT_EQ(w->left->szimulaltido->parentWidget(), w->left->Label22->parentWidget());
        EXPECT_EQ(w->left->szimulaltido->x(), w->left->Label22->x());
        EXPECT_GE(w->left->szimulaltido->y(), w->left->Label22->y() + w->left->Label22->height());
    }
}

// "Foci 1" crosses the goal line about 1.155 s after the kick, within its
// 48th step of 25 ms: the ended flight's "t=" shows when it crossed, not the
// step's end (1.175 s).
TEST_F(PlaybackTest, TheEndedFlightShowsWhenItCrossedTheGoalLine) {
    click(w->left->start);
    w->Foci1Click();
    click(w->left->ujraindit);
    for (int i = 0; i < 100 && w->flightEnd() == sim::FlightEnd::None; ++i)
        w->tick();
    EXPECT_EQ(w->flightEnd(), sim::FlightEnd::GoalLine);
    EXPECT_EQ(w->left->Label22->text(), QString::fromUtf8("Iterációszám=47"));
    EXPECT_EQ(w->left->szimulaltido->text(), QString::fromUtf8("t= 1,155 s"));
}

TEST_F(PlaybackTest, ThePlaybackSpeedIsShownWhileAFlightPlaysOnTheClock) {
    click(w->left->start);
    w->setPlaybackRate(0); // the refresh period's pace
    EXPECT_TRUE(w->left->lejatszasiseb->text().isEmpty());
    w->Timer1->setApplicationActive(true);
    click(w->left->ujraindit);
    QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1->isEnabled(), 30000);
    const QString speed = w->left->lejatszasiseb->text();
    // The default kick: 25 ms steps every 10 ms at most, so at most 2,5×.
    ASSERT_TRUE(speed.endsWith(QStringLiteral("×"))) << speed.toStdString();
    QString number = speed.chopped(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double ratio = number.toDouble(&ok);
    ASSERT_TRUE(ok) << speed.toStdString();
    EXPECT_GT(ratio, 0);
    EXPECT_LE(ratio, 2.5 + 0.05);
    EXPECT_TRUE(speed.contains(QLatin1Char(',')) || ratio >= 10) << "decimal comma below 10×";
    click(w->left->start);
    EXPECT_TRUE(w->left->lejatszasiseb->text().isEmpty()) << "no flight runs";
}

// The playback speed: six choices in "Ábrázolás" and in the box under "t=",
// real time on a first start, the refresh bar only for "Képfrissítés szerint",
// and the choice remembered for the next start.
TEST_F(PlaybackTest, PlaybackSpeedIsChosenInTheMenuOrTheBoxAndRemembered) {
    panel::PlaybackSpeedChoice* choice = w->left->lejatszas;
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(w->abrazolasmodMenu->actions().contains(choice->menu->menuAction()));
    EXPECT_EQ(choice->menu->menuAction()->text(), QStringLiteral("Lejátszás sebessége"));
    const QStringList texts = {QStringLiteral("0,1×"), QStringLiteral("0,25×"),
                               QStringLiteral("0,5×"), QStringLiteral("1× (valós idő)"),
                               QStringLiteral("2×"),   QStringLiteral("Képfrissítés szerint")};
    const std::vector<double> rates = {0.1, 0.25, 0.5, 1, 2, 0};
    ASSERT_EQ(choice->items.size(), rates.size());
    for (std::size_t i = 0; i < rates.size(); ++i) {
        EXPECT_EQ(choice->items[i]->text(), texts[int(i)]);
        EXPECT_EQ(choice->box->itemText(int(i)), texts[int(i)]);
    }
    // A first start plays in real time, and Ctrl+T brings real time back.
    EXPECT_TRUE(choice->items[3]->isChecked());
    EXPECT_EQ(choice->items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(w->Timer1->playbackRate(), 1.0);
    EXPECT_FALSE(w->left->bar(session::BarId::timerido)->isEnabled());

    click(w->left->start);
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // The menu for the even ones, the box for the odd ones.
        if (i % 2 == 0)
            choice->items[i]->trigger();
        else
            choice->box->activated(int(i));
        EXPECT_EQ(w->Timer1->playbackRate(), rates[i]) << i;
        EXPECT_TRUE(choice->items[i]->isChecked()) << i;
        EXPECT_EQ(choice->box->currentIndex(), int(i));
        EXPECT_EQ(w->left->bar(session::BarId::timerido)->isEnabled(), rates[i] == 0)
            << "the refresh bar, " << i;
        panel::TForm1 next;
        EXPECT_EQ(next.Timer1->playbackRate(), rates[i]) << "remembered, " << i;
        EXPECT_TRUE(next.left->lejatszas->items[i]->isChecked()) << i;
    }
    // In English the numbers have a decimal point.
    w->languageMenu->angol->trigger();
    EXPECT_EQ(choice->items[0]->text(), QStringLiteral("0.1×"));
    EXPECT_EQ(choice->box->itemText(1), QStringLiteral("0.25×"));
    EXPECT_EQ(choice->items[5]->text(), QStringLiteral("By the refresh period"));
    w->languageMenu->magyar->trigger();
}

TEST_F(PlaybackTest, InRealTimeAFlightLastsItsSimulatedTime) {
    click(w->left->start);
    w->Foci1->trigger();
    w->left->lejatszas->items[3]->trigger();
    w->Timer1->setApplicationActive(true);
    QElapsedTimer clock;
    click(w->left->ujraindit);
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1->isEnabled(), 30000);
    const double elapsed = double(clock.nsecsElapsed()) * 1e-9;
    const sim::Slot& slot = w->tracks().current();
    const double simulated = slot.time[slot.stepcount];
    ASSERT_GT(simulated, 0.5);
    // Never ahead of the world; behind it only by what a busy machine costs.
    EXPECT_GE(elapsed, simulated - 0.002);
    EXPECT_LT(elapsed, simulated + 1.0);
    EXPECT_FALSE(w->left->lejatszasiseb->text().isEmpty());
}

TEST_F(PlaybackTest, AFileNamedAtLaunchLoadsAsTheOpenDialogDoesOrLeavesTheStartAlone) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("terben.txt"));
    const QString bad = dir.filePath(QStringLiteral("rossz.txt"));
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n20\n3\n");
        QFile broken(bad);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("-1\n12abc\n");
    }
    w->openSettingsFile(good);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(w->befoglalokocka->isChecked());
    EXPECT_EQ(w->left->bar(session::BarId::idolepes)->value(), 20);
    EXPECT_EQ(w->left->bar(session::BarId::timerido)->value(), 3);
    EXPECT_TRUE(w->left->ujraindit->isEnabled()) << "ready to launch";
    EXPECT_TRUE(w->fajl->isVisible());
    EXPECT_NE(w->bitmap(), nullptr);

    for (const QString& failing : {dir.filePath(QStringLiteral("nincs.txt")), bad}) {
        SCOPED_TRACE(failing.toStdString());
        // What the open dialog's command says about the same file.
        SetUp();
        errors.clear();
        click(w->left->start);
        openName = failing;
        w->adatbeolvasas->trigger();
        ASSERT_EQ(errors.size(), 1);
        const QString dialogMessage = errors[0];

        SetUp();
        errors.clear();
        w->openSettingsFile(failing);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0], dialogMessage);
        // The window as it starts: only "Beállítások" and the exit command.
        EXPECT_TRUE(w->left->start->isEnabled());
        for (QPushButton* button : {w->left->stop, w->left->tovabb, w->left->ujraindit})
            EXPECT_FALSE(button->isEnabled());
        for (QAction* item : {w->fajl, w->abrazolasmod, w->peldak, w->tarolas, w->nevjegy})
            EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(w->bitmap(), nullptr);
        EXPECT_TRUE(w->focipalya->isChecked());
    }
}

} // namespace
