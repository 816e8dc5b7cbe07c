// Every value beside a bar shows its whole text in the window's font: typed
// values held at a bar's end ("min. …", "max. …"), the examples' values, in
// both languages. The same tests run again at scale factors 1.5, 2 and 3.
#include "window_fixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>

namespace {

using panel::Language;
using panel_test::WindowTest;

class ValueLabelFitTest : public WindowTest {
  protected:
    std::vector<QScrollBar*> bars() const {
        return {w->left->bar(session::BarId::Zbeta),
                w->left->bar(session::BarId::Xalfa),
                w->left->bar(session::BarId::nagyitas),
                w->left->bar(session::BarId::leptek),
                w->left->bar(session::BarId::idolepes),
                w->left->bar(session::BarId::timerido),
                w->left->bar(session::BarId::sorfalszam),
                w->left->bar(session::BarId::sorfaleltolas),
                w->settings->bar(session::BarId::y0),
                w->settings->bar(session::BarId::x0),
                w->settings->bar(session::BarId::z0),
                w->settings->bar(session::BarId::vy0),
                w->settings->bar(session::BarId::vx0),
                w->settings->bar(session::BarId::vz0),
                w->settings->bar(session::BarId::w0y),
                w->settings->bar(session::BarId::w0x),
                w->settings->bar(session::BarId::w0z),
                w->settings->bar(session::BarId::vszely),
                w->settings->bar(session::BarId::vszelx),
                w->settings->bar(session::BarId::vszelz),
                w->settings->bar(session::BarId::kozegsuruseg),
                w->settings->bar(session::BarId::labdasuruseg),
                w->settings->bar(session::BarId::sugar),
                w->settings->bar(session::BarId::kmagnus),
                w->settings->bar(session::BarId::y0cel),
                w->settings->bar(session::BarId::x0cel),
                w->settings->bar(session::BarId::z0cel)};
    }

    // The label's whole text fits inside it, in the font of the window.
    void expectAllFit(const char* when) {
        for (QScrollBar* bar : bars()) {
            const QLabel* label = w->valueLabel(bar);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(QFontInfo(label->font()).pixelSize(), QFontInfo(w->font()).pixelSize())
                << when << ": " << label->text().toStdString();
            EXPECT_EQ(QFontInfo(label->font()).family(), QFontInfo(w->font()).family())
                << when << ": " << label->text().toStdString();
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            EXPECT_LE(needed, label->contentsRect().width())
                << when << ": \"" << label->text().toStdString() << "\" is clipped";
            const QWidget* side = bar->parentWidget()->parentWidget();
            EXPECT_LE(label->mapTo(side, QPoint(label->width(), 0)).x(), side->width())
                << when << ": " << label->text().toStdString() << " runs past its panel";
        }
    }

    // Every bar's value typed far beyond both of its ends.
    void typeBeyondTheEnds(const char* when) {
        for (const char* typed : {"-500", "100000"}) {
            for (QScrollBar* bar : bars()) {
                bar->setEnabled(true);
                w->typeValue(bar, QString::fromLatin1(typed));
            }
            expectAllFit(when);
        }
    }
};

TEST_F(ValueLabelFitTest, EveryValueShowsWholeInTheWindowsFont) {
    click(w->left->start);
    w->befoglalokocka->trigger(); // every bar shown, the target's too
    w->celpont->trigger();
    typeBeyondTheEnds("typed, Hungarian");
    // Values of an example after marked ones go back to the normal look.
    w->Foci1->trigger();
    expectAllFit("Foci 1 after typed values");
    for (QScrollBar* bar : bars())
        EXPECT_NE(w->valueLabel(bar)->text().left(4), QStringLiteral("min.")) << "marks stay";

    w->languageMenu->angol->trigger();
    QCoreApplication::processEvents();
    expectAllFit("Foci 1, English");
    typeBeyondTheEnds("typed, English");
    w->terben2->trigger();
    expectAllFit("Térben 2, English");
    w->languageMenu->magyar->trigger();
}

} // namespace
