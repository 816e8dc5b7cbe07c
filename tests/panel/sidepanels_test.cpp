#include "window_fixture.h"

#include "panel/leftpanel.h"
#include "panel/settingspanel.h"
#include "session/bars.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include <vector>

namespace {

using panel_test::WindowTest;
using session::BarId;

class SidePanelsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(w->left->start);
        w->left->sorfalpanel->show();
        w->settings->celpanel->show();
    }
    // The bar's top in its side panel's coordinates.
    int topInPanel(const QScrollBar* bar, const QWidget* panel) const {
        return bar->mapTo(panel, QPoint(0, 0)).y();
    }
};

// The bars stand where the window has always shown them, top to bottom: on
// the right the launch point, velocity and spin, the wind, the medium, the
// ball and the target, each triple read X, Y, Z by the window's axes (its X
// row is the box's y component); on the left the time step and the refresh
// period, the view and the scale, the wall.
TEST_F(SidePanelsTest, EveryBarStandsOnItsPanelInTheWindowsOrder) {
    const std::vector<BarId> right = {
        BarId::y0,      BarId::x0,     BarId::z0,           BarId::vy0,          BarId::vx0,
        BarId::vz0,     BarId::w0y,    BarId::w0x,          BarId::w0z,          BarId::vszely,
        BarId::vszelx,  BarId::vszelz, BarId::kozegsuruseg, BarId::labdasuruseg, BarId::sugar,
        BarId::kmagnus, BarId::y0cel,  BarId::x0cel,        BarId::z0cel};
    const std::vector<BarId> left = {BarId::idolepes,   BarId::timerido,     BarId::Zbeta,
                                     BarId::Xalfa,      BarId::nagyitas,     BarId::leptek,
                                     BarId::sorfalszam, BarId::sorfaleltolas};
    ASSERT_EQ(right.size() + left.size(), session::barTable().size());
    const auto check = [this](const std::vector<BarId>& order, auto* panel, QWidget* side,
                              auto* other) {
        int above = -1;
        for (const BarId id : order) {
            const char* name = session::barRow(id).name;
            QScrollBar* bar = panel->bar(id);
            ASSERT_NE(bar, nullptr) << name;
            EXPECT_EQ(other->bar(id), nullptr) << name << " on both panels";
            EXPECT_TRUE(side->isAncestorOf(bar)) << name;
            EXPECT_EQ(bar->objectName().toStdString(), name);
            EXPECT_TRUE(bar->isVisibleTo(w.get())) << name;
            const int top = topInPanel(bar, side);
            EXPECT_GT(top, above) << name << " stands above the bar before it";
            above = top;
        }
    };
    check(right, w->settings, w->settings->Panel11, w->left);
    check(left, w->left, w->left->Panel9, w->settings);
}

// Each row of the right panel begins with its symbol in the colour of the
// box's edge along its window axis: teal X, fuchsia Y, olive Z, black for one
// number.
TEST_F(SidePanelsTest, EveryRowOfTheRightPanelShowsItsSymbolInItsAxisColour) {
    const struct {
        BarId id;
        const char* symbol; // in the label's text
        const char* colour;
    } cases[] = {
        {BarId::y0, "X0", "#008080"},          {BarId::x0, "Y0", "#ff00ff"},
        {BarId::z0, "Z0", "#808000"},          {BarId::vy0, "Vox", "#008080"},
        {BarId::vx0, "Voy", "#ff00ff"},        {BarId::w0y, "ω", "#008080"},
        {BarId::w0z, "ω", "#808000"},          {BarId::vszely, "Vx", "#008080"},
        {BarId::kozegsuruseg, "ρ", "#000000"}, {BarId::sugar, "R", "#000000"},
        {BarId::kmagnus, "κ", "#000000"},      {BarId::x0cel, "Y0", "#ff00ff"},
    };
    for (const auto& c : cases) {
        QScrollBar* bar = w->settings->bar(c.id);
        ASSERT_NE(bar, nullptr);
        const QLabel* symbol = nullptr;
        for (const QLabel* label : bar->parentWidget()->findChildren<QLabel*>()) {
            const QRect place = label->geometry();
            if (place.right() < bar->x() && place.top() <= bar->geometry().center().y() &&
                place.bottom() >= bar->geometry().center().y())
                symbol = label;
        }
        ASSERT_NE(symbol, nullptr) << session::barRow(c.id).name;
        EXPECT_TRUE(symbol->text().contains(QString::fromUtf8(c.symbol)))
            << session::barRow(c.id).name << ": " << symbol->text().toStdString();
        EXPECT_TRUE(symbol->styleSheet().contains(QLatin1String(c.colour)))
            << session::barRow(c.id).name << ": " << symbol->styleSheet().toStdString();
    }
}

} // namespace
