// "Célzás…": the command, the dialog, and flying what it found.
#include "window_fixture.h"

#include "panel/aimdialog.h"
#include "panel/aimresulttable.h"
#include "sim/vec3.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>

namespace {

using panel_test::WindowTest;

class AimTest : public WindowTest {
  protected:
    panel::AimDialog* openAim() {
        w->celzasClick();
        panel::AimDialog* dialog = w->aimDialog;
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    // Lets the event loop run until the search has ended; notes whether the
    // window's events were handled while it still searched (a search on the
    // interface thread would end before the first look). A quick search may
    // move the progress bar only between two looks, so the looks are counted,
    // not the bar's values.
    void waitForSearch(panel::AimDialog* dialog) {
        EXPECT_TRUE(dialog->searching());
        int looks = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const bool searching = dialog->searching();
                progressSeenMoving = progressSeenMoving || (looks++ > 0 && searching);
                return !searching;
            },
            120000));
    }

    sim::Vec3 lastPoint() const {
        const sim::Slot& slot = w->tracks().current();
        const int n = slot.stepcount;
        return {slot.trackx[n], slot.tracky[n], slot.trackz[n]};
    }

    bool progressSeenMoving = false;
};

TEST_F(AimTest, TheCommandIsThereWhileTheSettingsAreShown) {
    EXPECT_FALSE(w->celzas->isVisible()) << "only \"Beállítások\" before it is pressed";
    click(w->left->start);
    EXPECT_TRUE(available(w->celzas));
    w->Foci1Click();
    EXPECT_TRUE(available(w->celzas));
    click(w->left->ujraindit);
    EXPECT_FALSE(w->celzas->isEnabled()) << "not while a flight runs";
    w->celzasClick();
    EXPECT_EQ(w->aimDialog, nullptr);
    w->tick();
    click(w->left->stop);
    EXPECT_FALSE(w->celzas->isEnabled()) << "nor while it is paused";
    click(w->left->tovabb);
    runFlight();
    click(w->left->start);
    EXPECT_TRUE(available(w->celzas));
    EXPECT_FALSE(w->celzas->shortcut().isEmpty());
}

TEST_F(AimTest, Foci1OverTheWallOfFiveScoresInTheTopLeftCorner) {
    click(w->left->start);
    w->Foci1Click();
    // A kept flight, which the aim must leave alone.
    click(w->left->ujraindit);
    runFlight();
    w->tarolasClick();
    const int keptPoints = w->tracks().slots[1].stepcount;
    click(w->left->start);

    panel::AimDialog* dialog = openAim();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->mouthBox->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->targetText->isVisibleTo(dialog));
    dialog->topLeft->setChecked(true);
    for (QCheckBox* free : dialog->freeBars)
        EXPECT_TRUE(free->isChecked()) << "velocity and spin are free";
    // A typed point keeps to the settings; a corner is aimed at by the quickest shot.
    dialog->typedPoint->setChecked(true);
    EXPECT_TRUE(dialog->leastChange->isChecked());
    dialog->topLeft->setChecked(true);
    EXPECT_TRUE(dialog->quickest->isChecked());
    EXPECT_TRUE(dialog->mouthHint->text().contains("bal keze felőli kapufa"))
        << dialog->mouthHint->text().toStdString();
    click(dialog->keresesButton);
    EXPECT_FALSE(dialog->keresesButton->isEnabled());
    EXPECT_TRUE(dialog->megseButton->isEnabled());
    waitForSearch(dialog);
    EXPECT_TRUE(progressSeenMoving) << "the window's event loop ran during the search";
    ASSERT_TRUE(dialog->result().found());
    // "Foci 1" is kicked at 42.9 m/s, beyond what a player can do.
    EXPECT_TRUE(dialog->message->text().startsWith(
        "A mostani indítás (42,9 m/s, 15 1/s) a korlátokon kívül esik"))
        << dialog->message->text().toStdString();
    const std::vector<aim::Solution>& found = dialog->result().solutions;
    panel::AimResultTable* table = dialog->solutionTable;
    ASSERT_EQ(table->rowCount(), int(found.size()));
    using Column = panel::AimResultTable;
    EXPECT_TRUE(table->horizontalHeaderItem(Column::VelocityX)->text().startsWith("Vox"));
    EXPECT_TRUE(table->horizontalHeaderItem(Column::SpinY)->text().startsWith("ωy"));
    // Best first, in the panel's names: Vox is the velocity's y component.
    EXPECT_EQ(table->item(0, Column::Miss)->text(), QLocale().toString(found[0].miss, 'f', 2));
    EXPECT_EQ(table->item(0, Column::FineMiss)->text(),
              QLocale().toString(found[0].fine.miss, 'f', 2));
    EXPECT_LE(found[0].fine.flightTime, 1.6) << "the quickest shot first: a driven kick";
    EXPECT_EQ(table->item(0, Column::VelocityX)->text(),
              QLocale().toString(found[0].velocity.y, 'f', 0));
    EXPECT_EQ(table->item(0, Column::Bounces)->text(), "0");
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << "every column shows at once";
    EXPECT_FALSE(table->verticalScrollBar()->isVisible()) << "and every answer";

    // Sorted by speed with a click on its header; the fastest, chosen, is applied.
    ASSERT_GE(found.size(), 2u) << "varied answers";
    QHeaderView* header = table->horizontalHeader();
    const QPoint speedHeader(header->sectionViewportPosition(Column::Speed) +
                                 header->sectionSize(Column::Speed) / 2,
                             header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, speedHeader);
    EXPECT_EQ(header->sortIndicatorSection(), Column::Speed);
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, speedHeader);
    std::vector<double> speeds;
    for (int row = 0; row < table->rowCount(); ++row)
        speeds.push_back(table->item(row, Column::Speed)->data(Qt::UserRole).toDouble());
    EXPECT_TRUE(std::is_sorted(speeds.begin(), speeds.end()));
    const auto fastest = std::max_element(
        found.begin(), found.end(),
        [](const aim::Solution& a, const aim::Solution& b) { return a.speed < b.speed; });
    table->selectRow(table->rowCount() - 1);
    const aim::LaunchBars bars = fastest->bars;
    click(dialog->alkalmazButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(aim::launchBars(w->parameters()), bars);
    EXPECT_EQ(w->settings->bar(session::BarId::vx0)->toolTip(), QString("%1 m/s").arg(bars[0] - 50))
        << "hints follow the bars";
    EXPECT_EQ(w->tracks().track, 2) << "kept flights stay";
    EXPECT_EQ(w->tracks().slots[1].stepcount, keptPoints);
    EXPECT_TRUE(w->left->ujraindit->isEnabled()) << "shown as \"Beállítások\" shows a launch";
    EXPECT_EQ(w->tracks().current().stepcount, 1);

    click(w->left->ujraindit);
    runFlight();
    // It ends on the goal line, not at the wall, within 0.3 m of the corner
    // 0.4 m inside the post on the kicker's left (the larger x) and under the bar.
    EXPECT_EQ(w->flightEnd(), sim::FlightEnd::GoalLine);
    const sim::Vec3 corner{200 + 3.35 * 4, 400, 200 + 2.6 * 4};
    EXPECT_LE(sim::norm(lastPoint() - corner) / 4, 0.3);
}

TEST_F(AimTest, Terben1HitsTheTargetWithTheVelocityFree) {
    click(w->left->start);
    w->terben1Click();
    w->celpontClick(); // the target, where the space defaults put it
    ASSERT_TRUE(w->celpont->isChecked());

    panel::AimDialog* dialog = openAim();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->mouthBox->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->targetText->text().contains("célpont"));
    for (int i = 3; i < 6; ++i)
        dialog->freeBars[std::size_t(i)]->setChecked(false);
    EXPECT_TRUE(dialog->leastChange->isChecked()) << "the target keeps to the settings";
    // "Térben1" curls so hard that at its 25 ms step no throw of a player hits
    // at 1 ms as well; at 10 ms and without the limits, throws do.
    dialog->close();
    w->left->bar(session::BarId::idolepes)->setValue(10);
    dialog = openAim();
    dialog->limited->setChecked(false);
    const sim::Parameters before = w->parameters();
    click(dialog->keresesButton);
    waitForSearch(dialog);
    ASSERT_TRUE(dialog->result().found());
    click(dialog->alkalmazButton); // the best is chosen
    const sim::Parameters after = w->parameters();
    EXPECT_EQ(after.w0x, before.w0x);
    EXPECT_EQ(after.w0y, before.w0y);
    EXPECT_EQ(after.w0z, before.w0z);

    click(w->left->ujraindit);
    runFlight();
    EXPECT_EQ(w->flightEnd(), sim::FlightEnd::Target); // the step that said "Talált!"
}

TEST_F(AimTest, WhatCannotBeSearchedIsRefusedWithTheReason) {
    click(w->left->start);
    w->Foci1Click();
    panel::AimDialog* dialog = openAim();
    ASSERT_TRUE(dialog);
    const QString ranges = "A célpont a kapu torkában legyen: oldalt −3,75 és 3,75 m, "
                           "magasságban 0 és 3 m között.";
    struct Case {
        const char* sideways;
        const char* height;
        bool accepted;
    } cases[] = {
        {"3,76", "1", false},  {"-3,76", "1", false}, {"0", "3,01", false},
        {"0", "-0,1", false},  {"abc", "1", false},   {"", "1", false},
        {"1e999", "1", false}, {"-3,75", "3", true},  {"−2.5", "1,2", true},
    };
    // Only w0z free: a quick search that flies each of its positions. The
    // launch's 42.9 m/s then stays, beyond the limits.
    for (int i = 0; i < 5; ++i)
        dialog->freeBars[std::size_t(i)]->setChecked(false);
    click(dialog->keresesButton);
    EXPECT_FALSE(dialog->searching());
    EXPECT_TRUE(dialog->message->text().startsWith("A korlátokon belül nincs olyan indítás"));
    dialog->limited->setChecked(false);
    for (const Case& c : cases) {
        dialog->typedPoint->setChecked(true);
        dialog->sideways->setText(QString::fromUtf8(c.sideways));
        dialog->height->setText(c.height);
        click(dialog->keresesButton);
        EXPECT_EQ(dialog->searching(), c.accepted) << c.sideways << " " << c.height;
        if (c.accepted) {
            waitForSearch(dialog);
            EXPECT_FALSE(dialog->result().solutions.empty());
        } else {
            EXPECT_EQ(dialog->message->text(), ranges);
            EXPECT_EQ(dialog->solutionTable->rowCount(), 0);
        }
    }

    dialog->tolerance->setValue(0);
    click(dialog->keresesButton);
    EXPECT_FALSE(dialog->searching());
    EXPECT_EQ(dialog->message->text(), "A tűrés legyen nagyobb 0 m-nél.");
    EXPECT_EQ(dialog->solutionTable->rowCount(), 0);
    dialog->tolerance->setValue(0.3);
    dialog->limited->setChecked(true);
    dialog->speedLimit->setValue(0);
    dialog->freeBars[0]->setChecked(true);
    click(dialog->keresesButton);
    EXPECT_FALSE(dialog->searching());
    EXPECT_TRUE(dialog->message->text().startsWith("A korlátokon belül nincs olyan indítás"));
    dialog->freeBars[0]->setChecked(false);

    dialog->freeBars[5]->setChecked(false);
    click(dialog->keresesButton);
    EXPECT_FALSE(dialog->searching());
    EXPECT_EQ(dialog->message->text(), "Jelöljön be legalább egy szabad csúszkát.");

    // In the space box without the target there is nothing to aim at yet.
    dialog->close();
    w->terben1Click();
    dialog = openAim();
    dialog->freeBars[0]->setChecked(true);
    click(dialog->keresesButton);
    EXPECT_FALSE(dialog->searching());
    EXPECT_TRUE(dialog->message->text().contains("„Célpont”"));
}

TEST_F(AimTest, InTheSpaceBoxWithoutATargetTheDialogPlacesOne) {
    click(w->left->start);
    w->terben1Click();
    ASSERT_FALSE(w->celpont->isChecked());
    panel::AimDialog* dialog = openAim();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->tolerance->isEnabled()) << "a hit is a hit in the box";
    ASSERT_TRUE(dialog->placeTarget->isVisibleTo(dialog));
    click(dialog->placeTarget);
    EXPECT_TRUE(w->celpont->isChecked());
    EXPECT_FALSE(dialog->placeTarget->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->targetText->text().startsWith("Cél: a célpont"));
    for (int i = 3; i < 6; ++i)
        dialog->freeBars[std::size_t(i)]->setChecked(false);
    click(dialog->keresesButton);
    waitForSearch(dialog);
    EXPECT_FALSE(dialog->result().solutions.empty());
}

TEST_F(AimTest, TheRulesOfASuccessAreRememberedAndStartAsAPlayersKick) {
    click(w->left->start);
    w->Foci1Click();
    panel::AimDialog* dialog = openAim();
    ASSERT_TRUE(dialog);
    // A first run: the human limits, 0.3 m, straight in.
    EXPECT_TRUE(dialog->limited->isChecked());
    EXPECT_EQ(dialog->speedLimit->value(), 35);
    EXPECT_EQ(dialog->spinLimit->value(), 100);
    EXPECT_EQ(dialog->tolerance->value(), 0.3);
    EXPECT_FALSE(dialog->pattanhat->isChecked());

    dialog->limited->setChecked(false);
    dialog->speedLimit->setValue(28);
    dialog->spinLimit->setValue(60);
    dialog->tolerance->setValue(0.5);
    dialog->pattanhat->setChecked(true);
    dialog->close();
    delete w->aimDialog;
    w->aimDialog = nullptr;
    dialog = openAim();
    EXPECT_FALSE(dialog->limited->isChecked());
    EXPECT_FALSE(dialog->speedLimit->isEnabled());
    EXPECT_EQ(dialog->speedLimit->value(), 28);
    EXPECT_EQ(dialog->spinLimit->value(), 60);
    EXPECT_EQ(dialog->tolerance->value(), 0.5);
    EXPECT_TRUE(dialog->pattanhat->isChecked());

    // A preferences file with nonsense in it gives the defaults.
    dialog->close();
    delete w->aimDialog;
    w->aimDialog = nullptr;
    QSettings().setValue("aim/tolerance", "abc");
    QSettings().setValue("aim/speedLimit", "nan");
    dialog = openAim();
    EXPECT_EQ(dialog->tolerance->value(), 0.3);
    EXPECT_EQ(dialog->speedLimit->value(), 35);
    // The rules set are the search's.
    dialog->limited->setChecked(true);
    dialog->speedLimit->setValue(28);
    dialog->spinLimit->setValue(60);
    dialog->tolerance->setValue(0.1);
    click(dialog->keresesButton);
    waitForSearch(dialog);
    ASSERT_TRUE(dialog->result().found());
    for (const aim::Solution& s : dialog->result().solutions) {
        EXPECT_LE(s.speed, 28);
        EXPECT_LE(sim::norm(s.spin), 60);
        EXPECT_LE(s.miss, 0.1);
    }
}

TEST_F(AimTest, MegseStopsTheSearchAtOnceAndChangesNothing) {
    click(w->left->start);
    w->Foci1Click();
    const sim::Parameters before = w->parameters();
    panel::AimDialog* dialog = openAim();
    ASSERT_TRUE(dialog);
    click(dialog->keresesButton);
    ASSERT_TRUE(dialog->searching());
    click(dialog->megseButton);
    EXPECT_FALSE(dialog->searching()) << "stopped when the click returns";
    EXPECT_EQ(dialog->message->text(), "A keresés megszakítva.");
    EXPECT_EQ(dialog->solutionTable->rowCount(), 0);
    EXPECT_FALSE(dialog->alkalmazButton->isEnabled());
    EXPECT_TRUE(dialog->keresesButton->isEnabled());
    EXPECT_EQ(aim::launchBars(w->parameters()), aim::launchBars(before));

    // Closing the dialog during a search stops it too.
    click(dialog->keresesButton);
    ASSERT_TRUE(dialog->searching());
    click(dialog->closeButton);
    EXPECT_FALSE(dialog->searching());
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
