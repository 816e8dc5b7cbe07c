#include "window_fixture.h"

#include <QLabel>
#include <QScrollBar>

#include <functional>

namespace {

using panel::TForm1;
using panel_test::WindowTest;

// The readout panel says how the flight ended once it has ended, and nothing
// while a flight is being set up or flies.
TEST_F(WindowTest, TheOutcomeOfAFlightIsShownUnderTheReadouts) {
    struct Case {
        const char* name;
        std::function<void(TForm1&)> setUp;
        const char* outcome;
        const char* distance;
    };
    const Case cases[] = {
        {"Foci 1, curled in under the bar", [](TForm1& f) { f.Foci1->trigger(); }, "Gól!", nullptr},
        {"over the bar",
         [](TForm1& f) {
             f.settings->bar(session::BarId::y0)
                 ->setValue(300); // 25 m out, 25 m/s at the goal, 15 m/s up
             f.settings->bar(session::BarId::vy0)->setValue(75);
             f.settings->bar(session::BarId::vz0)->setValue(65);
         },
         "Fölé", nullptr},
        {"into the wall",
         [](TForm1& f) {
             f.sorfal->trigger();
             f.settings->bar(session::BarId::y0)->setValue(300);
             f.settings->bar(session::BarId::vy0)->setValue(75);
             f.settings->bar(session::BarId::vz0)->setValue(53);
         },
         "Sorfal", nullptr},
        {"a ball at rest", [](TForm1&) {}, "Megállt", nullptr},
        {"the target hit",
         [](TForm1& f) {
             f.befoglalokocka->trigger();
             f.celpont->trigger();
             f.settings->bar(session::BarId::vz0)
                 ->setValue(60); // 10 m/s straight up through the target 2,5 m above
             f.left->bar(session::BarId::leptek)->setValue(100);
             f.settings->bar(session::BarId::z0cel)->setValue(210);
         },
         "Talált!", "Talált!"},
        {"out of the box", [](TForm1& f) { f.terben1->trigger(); }, "Kirepült", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        click(w->left->start);
        c.setUp(*w);
        EXPECT_EQ(w->left->eredmeny->text(), "");
        click(w->left->ujraindit);
        w->tick();
        EXPECT_EQ(w->left->eredmeny->text(), "") << "nothing is said while it flies";
        runFlight();
        ASSERT_FALSE(w->Timer1->isEnabled());
        EXPECT_EQ(w->left->eredmeny->text(), QString::fromUtf8(c.outcome));
        EXPECT_TRUE(w->left->eredmeny->isVisibleTo(w.get()));
        if (c.distance) {
            EXPECT_EQ(w->left->Label48->text(), QString::fromUtf8(c.distance));
        }
        click(w->left->ujraindit);
        EXPECT_EQ(w->left->eredmeny->text(), "") << "a new flight has no outcome yet";
        click(w->left->stop);
        runFlight();
        click(w->left->start);
        EXPECT_EQ(w->left->eredmeny->text(), "");
    }
}

} // namespace
