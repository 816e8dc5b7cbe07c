// The run's states walked through every button, menu command and dialog: the
// buttons and the timer always show what the state allows, and a finished
// flight never takes another step, whatever is opened and cancelled on the way.
#include "window_fixture.h"

#include "panel/videocommand.h"
#include "session/flightsession.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

using panel_test::WindowTest;
using State = session::RunState;

// Every command of the menu bar, submenus included, with its path of captions.
void collectCommands(QMenu* menu, const QString& path,
                     std::vector<std::pair<QString, QAction*>>& out) {
    for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        const QString name = path + QStringLiteral(" > ") + item->text();
        if (item->menu())
            collectCommands(item->menu(), name, out);
        else
            out.emplace_back(name, item);
    }
}

class RunStatesTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A dialog that a command opens is cancelled as soon as it shows.
        w->videoCommand->ask = [](QSize) { return std::nullopt; };
        closer = std::make_unique<QTimer>();
        closer->setInterval(20);
        QObject::connect(closer.get(), &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        closer->start();
    }
    void TearDown() override { closer.reset(); }

    std::vector<std::pair<QString, QAction*>> commands() const {
        std::vector<std::pair<QString, QAction*>> all;
        for (QAction* item : w->menuBar()->actions()) {
            if (item->menu())
                collectCommands(item->menu(), item->text(), all);
            else
                all.emplace_back(item->text(), item);
        }
        return all;
    }

    // Brings the run to `state` from whatever it is now, as a user would:
    // Foci 1 is loaded and flown.
    void reach(State state) {
        const auto& s = w->flightSession();
        if (state == State::NoFlight) return;
        w->applyExampleNamed("Foci 1");
        if (state == State::Ready) return;
        click(w->left->ujraindit);
        w->tick();
        if (state == State::Flying) return;
        if (state == State::Paused) {
            click(w->left->stop);
            return;
        }
        runFlight();
        ASSERT_EQ(s.state(), State::Finished);
    }

    // The buttons and the timer are the state's.
    void expectButtonsOfState(const std::string& where) {
        const session::FlightSession& s = w->flightSession();
        const State state = s.state();
        SCOPED_TRACE(where);
        EXPECT_EQ(w->Timer1->isEnabled(), state == State::Flying);
        EXPECT_EQ(w->left->stop->isEnabled(), state == State::Flying);
        EXPECT_EQ(w->left->tovabb->isEnabled(), state == State::Paused && s.canContinue());
        if (state != State::NoFlight) {
            EXPECT_EQ(w->left->ujraindit->isEnabled(), state != State::Flying);
        }
        EXPECT_EQ(w->left->start->isEnabled(), state != State::Ready && state != State::Flying);
    }

    int steps() { return w->tracks().current().stepcount; }

    std::unique_ptr<QTimer> closer;
};

TEST_F(RunStatesTest, EveryStateKeepsItsMovesThroughEveryCommand) {
    const State states[] = {State::NoFlight, State::Ready, State::Flying, State::Paused,
                            State::Finished};
    // The commands are counted once, on a window that shows them all.
    const auto all = [&] {
        click(w->left->start);
        return commands();
    }();
    ASSERT_GT(all.size(), 20u);
    for (const State state : states) {
        SetUp();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QString name = all[i].first;
            // Without a flight there is no way back to that state: a window
            // of its own for each command that can be reached then.
            if (state == State::NoFlight && w->flightSession().state() != State::NoFlight) SetUp();
            reach(state);
            const std::vector<std::pair<QString, QAction*>> now = commands();
            ASSERT_EQ(now.size(), all.size());
            QAction* item = now[i].second;
            const std::string where =
                name.toStdString() + " in state " + std::to_string(int(state));
            SCOPED_TRACE(where);
            // What a user can reach: a shown and enabled item.
            if (!item->isVisible() || !item->isEnabled()) continue;
            item->trigger();
            QCoreApplication::processEvents();
            expectButtonsOfState(where);
            if (w->flightSession().state() == State::Finished) {
                // Neither "Tovább" nor a tick takes the finished flight on.
                const int after = steps();
                click(w->left->tovabb);
                w->tovabbClick();
                w->tick();
                w->tick();
                EXPECT_EQ(steps(), after) << "a finished flight took another step";
                EXPECT_FALSE(w->Timer1->isEnabled());
            }
        }
        TearDown();
    }
}

TEST_F(RunStatesTest, FileDialogsCancelledAfterTheEndLeaveTheFlightFinished) {
    // Foci 1 flown to its end, Ctrl+S or Ctrl+O, and the dialog cancelled.
    for (const char* command : {"save", "open"}) {
        SCOPED_TRACE(command);
        SetUp();
        reach(State::Finished);
        const int before = steps();
        const double lastTime = w->tracks().current().time[before];
        saveName.clear();
        openName.clear();
        if (std::string(command) == "save")
            w->adatmentesClick();
        else
            w->adatbeolvasasClick();
        EXPECT_FALSE(w->left->tovabb->isEnabled()) << "Tovább offered after the end";
        click(w->left->tovabb);
        w->tovabbClick();
        w->tick();
        EXPECT_EQ(steps(), before);
        EXPECT_EQ(w->tracks().current().time[before], lastTime);
        EXPECT_EQ(w->flightSession().state(), State::Finished);
        TearDown();
    }
}

TEST_F(RunStatesTest, AFileCommandPausesAFlightAndLeavesAReadyLaunchReady) {
    reach(State::Flying);
    w->adatmentesClick(); // cancelled
    EXPECT_EQ(w->flightSession().state(), State::Paused);
    expectButtonsOfState("paused by the file command");
    click(w->left->tovabb);
    EXPECT_EQ(w->flightSession().state(), State::Flying);

    SetUp();
    reach(State::Ready);
    w->adatbeolvasasClick(); // cancelled
    EXPECT_EQ(w->flightSession().state(), State::Ready);
    EXPECT_FALSE(w->left->tovabb->isEnabled()) << "nothing was launched to continue";
    const int before = steps();
    w->tovabbClick();
    w->tick();
    EXPECT_EQ(steps(), before);
}

} // namespace
