#include "window_fixture.h"

#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>

#include <random>
#include <vector>

namespace {

using panel_test::WindowTest;

// Any order of clicks on whatever is offered: nothing breaks, and no slot
// ever holds more than its 2501 points.
TEST_F(WindowTest, SurvivesThousandsOfRandomClicks) {
    std::mt19937 random(20240611);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    const std::vector<QPushButton*> buttons = {w->left->start, w->left->stop, w->left->tovabb,
                                               w->left->ujraindit};
    const std::vector<QScrollBar*> bars = {w->left->bar(session::BarId::idolepes),
                                           w->left->bar(session::BarId::timerido),
                                           w->left->bar(session::BarId::Zbeta),
                                           w->left->bar(session::BarId::Xalfa),
                                           w->left->bar(session::BarId::nagyitas),
                                           w->left->bar(session::BarId::leptek),
                                           w->left->bar(session::BarId::sorfalszam),
                                           w->left->bar(session::BarId::sorfaleltolas),
                                           w->settings->bar(session::BarId::x0),
                                           w->settings->bar(session::BarId::y0),
                                           w->settings->bar(session::BarId::z0),
                                           w->settings->bar(session::BarId::vx0),
                                           w->settings->bar(session::BarId::vy0),
                                           w->settings->bar(session::BarId::vz0),
                                           w->settings->bar(session::BarId::w0x),
                                           w->settings->bar(session::BarId::w0y),
                                           w->settings->bar(session::BarId::w0z),
                                           w->settings->bar(session::BarId::vszelx),
                                           w->settings->bar(session::BarId::vszely),
                                           w->settings->bar(session::BarId::vszelz),
                                           w->settings->bar(session::BarId::kozegsuruseg),
                                           w->settings->bar(session::BarId::labdasuruseg),
                                           w->settings->bar(session::BarId::sugar),
                                           w->settings->bar(session::BarId::kmagnus),
                                           w->settings->bar(session::BarId::x0cel),
                                           w->settings->bar(session::BarId::y0cel),
                                           w->settings->bar(session::BarId::z0cel)};
    const std::vector<std::pair<QAction*, QAction*>> items = [&] {
        std::vector<std::pair<QAction*, QAction*>> all; // item and the submenu holding it
        for (QMenu* menu : {w->fajlMenu, w->abrazolasmodMenu, w->peldakMenu})
            for (QAction* item : menu->actions())
                all.emplace_back(item, menu->menuAction());
        for (QAction* item : {w->tarolas, w->torol, w->nevjegy, w->kilepes})
            all.emplace_back(item, nullptr);
        return all;
    }();
    const QAbstractSlider::SliderAction moves[] = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
        QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};

    int ticks = 0;
    for (int step = 0; step < 4000; ++step) {
        answerYes = pick(2) == 0;
        const int what = pick(10);
        if (what < 4 || (w->Timer1->isEnabled() && what < 7)) {
            w->tick();
            ++ticks;
        } else if (what == 7) {
            std::vector<QPushButton*> offered;
            for (QPushButton* b : buttons)
                if (b->isEnabled() && shown(b)) offered.push_back(b);
            if (!offered.empty()) click(offered[pick(int(offered.size()))]);
        } else if (what == 8) {
            std::vector<QScrollBar*> offered;
            for (QScrollBar* b : bars)
                if (b->isEnabled() && shown(b)) offered.push_back(b);
            if (!offered.empty()) {
                QScrollBar* bar = offered[pick(int(offered.size()))];
                if (pick(2) == 0)
                    bar->triggerAction(moves[pick(6)]);
                else
                    bar->setSliderPosition(bar->minimum() +
                                           pick(bar->maximum() - bar->minimum() + 1));
            }
        } else {
            std::vector<QAction*> offered;
            for (const auto& [item, menu] : items)
                if (available(item) && (!menu || available(menu))) offered.push_back(item);
            if (shown(w->Memo1) && pick(4) == 0)
                QTest::mouseClick(w->Memo1->viewport(), Qt::LeftButton);
            else if (!offered.empty())
                offered[pick(int(offered.size()))]->trigger();
        }
        for (int s = 1; s <= sim::slotCount; ++s)
            ASSERT_LE(w->tracks().slots[s].stepcount, sim::maxPoints) << "step " << step;
        ASSERT_GE(w->tracks().track, 1);
        ASSERT_LE(w->tracks().track, sim::slotCount);
    }
    EXPECT_GT(ticks, 1000);
    EXPECT_GT(exitQuestions, 0);
}

} // namespace
