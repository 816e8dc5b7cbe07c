#include "window_fixture.h"

#include "view/imagecanvas.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include <functional>
#include <vector>

namespace {

using panel_test::barNamed;
using panel_test::WindowTest;

struct BarState {
    int min, max, position;
    bool operator==(const BarState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const BarState& b) {
    return os << b.min << ".." << b.max << " at " << b.position;
}

BarState of(const QScrollBar* bar) {
    return {bar->minimum(), bar->maximum(), bar->value()};
}

struct DefaultRow {
    const char* bar;
    BarState space, pitch;
    bool enabledInSpace = true, enabledInPitch = true;
};

// The final state of both sets of defaults, bar by bar.
const DefaultRow defaultRows[] = {
    {"idolepes", {1, 25, 25}, {1, 25, 25}},
    {"timerido", {1, 50, 20}, {1, 50, 20}},
    {"Zbeta", {0, 360, 75}, {0, 360, 75}},
    {"Xalfa", {0, 90, 15}, {0, 90, 15}},
    {"nagyitas", {10, 20, 15}, {15, 75, 30}},
    {"leptek", {1, 400, 400}, {1, 400, 100}, true, false},
    {"x0", {0, 400, 200}, {40, 360, 200}},
    {"y0", {0, 400, 200}, {0, 400, 200}},
    {"z0", {0, 400, 200}, {0, 400, 200}, true, false},
    {"vx0", {0, 100, 50}, {0, 100, 50}},
    {"vy0", {0, 100, 50}, {0, 100, 50}},
    {"vz0", {0, 100, 50}, {50, 100, 50}},
    {"w0x", {0, 200, 100}, {0, 200, 100}},
    {"w0y", {0, 200, 100}, {0, 200, 100}},
    {"w0z", {0, 200, 100}, {0, 200, 100}},
    {"vszelx", {0, 100, 50}, {0, 100, 50}},
    {"vszely", {0, 100, 50}, {0, 100, 50}},
    {"vszelz", {0, 100, 50}, {0, 100, 50}, true, false},
    {"kozegsuruseg", {0, 1000, 0}, {0, 1000, 129}},
    {"labdasuruseg", {1, 1000, 100}, {1, 1000, 75}},
    {"sugar", {1, 100, 10}, {1, 100, 11}},
    {"kmagnus", {0, 10, 0}, {0, 10, 5}},
    {"x0cel", {0, 400, 200}, {40, 360, 200}},
    {"y0cel", {0, 400, 200}, {0, 400, 200}},
    {"z0cel", {0, 400, 200}, {200, 212, 200}},
};

class ModesTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(w->left->start);
    }

    // Everything that the defaults put back, moved away from them, with a
    // flight running.
    void disturb() {
        w->sorfal->trigger();
        w->Foci2->setChecked(true);
        for (const DefaultRow& row : defaultRows) {
            QScrollBar* bar = barNamed(*w, row.bar);
            bar->setValue(bar->minimum() == bar->value() ? bar->maximum() : bar->minimum());
        }
        click(w->left->ujraindit);
        w->tick();
        w->tick();
    }

    void expectDefaults(bool space) {
        for (const DefaultRow& row : defaultRows) {
            SCOPED_TRACE(row.bar);
            const QScrollBar* bar = barNamed(*w, row.bar);
            EXPECT_EQ(of(bar), space ? row.space : row.pitch);
            EXPECT_EQ(bar->isEnabled(), space ? row.enabledInSpace : row.enabledInPitch);
            EXPECT_EQ(bar->toolTip(), w->hintText(bar)) << "hint rewritten";
        }
        EXPECT_EQ(w->settings->bar(session::BarId::z0cel)->pageStep(), space ? 10 : 1);
        EXPECT_EQ(w->settings->bar(session::BarId::kozegsuruseg)->toolTip(),
                  space ? "0 kg/m3" : "1,29 kg/m3");
        EXPECT_EQ(w->befoglalokocka->isChecked(), space);
        EXPECT_EQ(w->focipalya->isChecked(), !space);
        if (!space) {
            EXPECT_FALSE(w->tengelyek->isChecked());
        }
        EXPECT_FALSE(w->sorfal->isChecked());
        EXPECT_FALSE(shown(w->left->sorfalpanel));
        for (QAction* example : {w->Foci1, w->Foci2, w->Foci3, w->terben1, w->terben2, w->terben3})
            EXPECT_FALSE(example->isChecked());
        // The Ready state: stopped, ball at its launch point, settings shown.
        EXPECT_FALSE(w->Timer1->isEnabled());
        EXPECT_EQ(w->Timer1->interval(), 20);
        EXPECT_FALSE(w->left->start->isEnabled());
        EXPECT_FALSE(w->left->stop->isEnabled());
        EXPECT_FALSE(w->left->tovabb->isEnabled());
        EXPECT_TRUE(w->left->ujraindit->isEnabled());
        EXPECT_TRUE(shown(w->settings->Panel11));
        EXPECT_EQ(w->tracks().track, 1);
        EXPECT_EQ(w->tracks().current().stepcount, 1);
        EXPECT_EQ(w->parameters().leptek, space ? 400 : 100);
    }
};

TEST_F(ModesTest, EverySwitchStopsTheFlightAndAppliesItsDefaults) {
    struct Case {
        const char* name;
        std::function<void(panel::TForm1&)> command;
        bool space;
    };
    const Case cases[] = {
        {"to space", [](panel::TForm1& f) { f.befoglalokocka->trigger(); }, true},
        {"space again", [](panel::TForm1& f) { f.befoglalokocka->trigger(); }, true},
        {"defaults in space", [](panel::TForm1& f) { f.alap->trigger(); }, true},
        {"back to the pitch", [](panel::TForm1& f) { f.focipalya->trigger(); }, false},
        {"defaults on the pitch", [](panel::TForm1& f) { f.alap->trigger(); }, false},
    };
    // The refresh bar is in use only when it sets the pace.
    w->setPlaybackRate(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        disturb();
        c.command(*w);
        expectDefaults(c.space);
    }
}

struct Visibility {
    bool sorfal, segedvonalak, tengelyek, celpont, foci, terben, torol, label48;
    bool operator==(const Visibility&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Visibility& v) {
    return os << "sorfal " << v.sorfal << " segedvonalak " << v.segedvonalak << " tengelyek "
              << v.tengelyek << " celpont " << v.celpont << " foci " << v.foci << " terben "
              << v.terben << " torol " << v.torol << " Label48 " << v.label48;
}

TEST_F(ModesTest, TheSceneDecidesWhichItemsAreOffered) {
    const auto visibility = [this] {
        return Visibility{w->sorfal->isVisible(),
                          w->segedvonalak->isVisible(),
                          w->tengelyek->isVisible(),
                          w->celpont->isVisible(),
                          w->Foci1->isVisible() && w->Foci2->isVisible() && w->Foci3->isVisible(),
                          w->terben1->isVisible() && w->terben2->isVisible() &&
                              w->terben3->isVisible(),
                          w->torol->isVisible(),
                          shown(w->left->Label48)};
    };
    w->tarolasClick(); // "Labdapályák törlése" shown before each switch
    w->segedvonalak->trigger();
    w->befoglalokocka->trigger();
    EXPECT_EQ(visibility(), (Visibility{0, 0, 1, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(w->segedvonalak->isChecked());
    EXPECT_EQ(w->left->Label48->toolTip(), "A labda távolsága a célponttól");
    EXPECT_EQ(w->left->Label48->text(), "") << "the distance is emptied at once";

    w->celpont->trigger();
    w->tengelyek->trigger();
    w->tarolasClick();
    w->focipalya->trigger();
    EXPECT_EQ(visibility(), (Visibility{1, 1, 0, 0, 1, 0, 0, 1}));
    EXPECT_FALSE(w->celpont->isChecked());
    EXPECT_FALSE(w->tengelyek->isChecked());
    EXPECT_FALSE(shown(w->settings->celpanel));
    EXPECT_EQ(w->left->Label48->toolTip(), "A labda távolsága az alapvonal (a kapu) közepétől");
    EXPECT_EQ(w->left->Label48->text(), "d= 50,0 m");

    w->befoglalokocka->trigger();
    EXPECT_FALSE(w->celpont->isChecked()) << "back in space without a target";
}

TEST_F(ModesTest, SpaceAgainKeepsTheAxesAndTheTarget) {
    w->befoglalokocka->trigger();
    w->tengelyek->trigger();
    w->celpont->trigger();
    w->befoglalokocka->trigger();
    EXPECT_TRUE(w->tengelyek->isChecked());
    EXPECT_TRUE(w->celpont->isChecked());
    EXPECT_TRUE(shown(w->settings->celpanel));
}

TEST_F(ModesTest, TheTargetShowsItsDistanceAndItsBars) {
    w->befoglalokocka->trigger();
    w->settings->bar(session::BarId::z0cel)
        ->setValue(0); // hidden bars still obey the position rule
    w->celpont->trigger();
    EXPECT_TRUE(w->celpont->isChecked());
    EXPECT_TRUE(shown(w->settings->celpanel));
    EXPECT_TRUE(shown(w->left->Label48));
    // (200, 200, 200) to (200, 200, 0) at one box unit per metre.
    EXPECT_EQ(w->left->Label48->text(), "d= 200,0 m");
    w->settings->bar(session::BarId::x0cel)->setValue(0);
    EXPECT_EQ(w->left->Label48->text(), "d= 282,8 m") << "moving the target updates the distance";

    w->celpont->trigger();
    EXPECT_FALSE(w->celpont->isChecked());
    EXPECT_FALSE(shown(w->settings->celpanel));
    EXPECT_FALSE(shown(w->left->Label48));
}

TEST_F(ModesTest, SceneItemsStayClearedOutsideTheirScene) {
    struct Case {
        const char* name;
        QAction* panel::TForm1::*item;
        void (panel::TForm1::*handler)();
        bool space; // the scene where the item has no meaning
    };
    const Case cases[] = {
        {"wall in space", &panel::TForm1::sorfal, &panel::TForm1::sorfalClick, true},
        {"guide lines in space", &panel::TForm1::segedvonalak, &panel::TForm1::segedvonalakClick,
         true},
        {"axes on the pitch", &panel::TForm1::tengelyek, &panel::TForm1::tengelyekClick, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.space)
            w->befoglalokockaClick();
        else
            w->focipalyaClick();
        (w.get()->*c.handler)();
        EXPECT_FALSE((w.get()->*c.item)->isChecked());
        (w.get()->*c.handler)();
        EXPECT_FALSE((w.get()->*c.item)->isChecked());
    }
    EXPECT_FALSE(shown(w->left->sorfalpanel));
}

TEST_F(ModesTest, OptionTogglesFlipTheirMarkAndNothingElse) {
    w->settings->bar(session::BarId::vy0)->setValue(60);
    click(w->left->ujraindit);
    w->tick();
    w->tick();
    w->tarolasClick(); // a toggle must not reset the slots either
    struct Case {
        const char* name;
        QAction* panel::TForm1::*item;
        bool frame::DisplayOptions::*option;
    };
    const Case cases[] = {
        {"curves", &panel::TForm1::palya, &frame::DisplayOptions::palya},
        {"ball", &panel::TForm1::labda, &frame::DisplayOptions::labda},
        {"velocity arrow", &panel::TForm1::sebessegvektor, &frame::DisplayOptions::sebessegvektor},
        {"spin arrow", &panel::TForm1::forgastengely, &frame::DisplayOptions::forgastengely},
        {"wind arrow", &panel::TForm1::szelirany, &frame::DisplayOptions::szelirany},
        {"guide lines", &panel::TForm1::segedvonalak, &frame::DisplayOptions::segedvonalak},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* item = w.get()->*c.item;
        const bool before = item->isChecked();
        item->trigger();
        EXPECT_EQ(item->isChecked(), !before);
        EXPECT_EQ(w->displayOptions().*c.option, !before);
        item->trigger();
        EXPECT_EQ(item->isChecked(), before);
    }
    w->sorfal->trigger();
    EXPECT_TRUE(w->sorfal->isChecked());
    EXPECT_TRUE(w->parameters().sorfal);
    EXPECT_TRUE(shown(w->left->sorfalpanel));
    EXPECT_EQ(w->tracks().track, 2);
    EXPECT_TRUE(w->Timer1->isEnabled());
}

TEST_F(ModesTest, ATogglePaintsTheFrameAtOnce) {
    const QImage withBall = w->bitmap()->image().copy();
    w->labda->trigger();
    EXPECT_NE(w->bitmap()->image(), withBall);
    w->labda->trigger();
    EXPECT_EQ(w->bitmap()->image(), withBall);
}

} // namespace

namespace {

using panel_test::WindowTest;

// A new scene starts without a flight: the iteration count and the simulated
// time read as in a window where nothing has flown.
TEST_F(WindowTest, SwitchingTheSceneForgetsTheLastFlightsCountAndTime) {
    panel::TForm1 fresh;
    fresh.startClick();
    const QString freshCount = fresh.left->Label22->text();
    const QString freshTime = fresh.left->szimulaltido->text();
    for (QAction* panel::TForm1::*scene :
         {&panel::TForm1::befoglalokocka, &panel::TForm1::focipalya}) {
        click(w->left->start);
        if (scene == &panel::TForm1::befoglalokocka)
            w->Foci1->trigger();
        else
            w->terben2->trigger();
        click(w->left->ujraindit);
        runFlight();
        ASSERT_NE(w->left->Label22->text(), freshCount);
        ASSERT_NE(w->left->szimulaltido->text(), freshTime);
        ((*w).*scene)->trigger();
        EXPECT_EQ(w->left->Label22->text(), freshCount);
        EXPECT_EQ(w->left->szimulaltido->text(), freshTime);
        EXPECT_TRUE(w->left->lejatszasiseb->text().isEmpty());
    }
}

} // namespace
