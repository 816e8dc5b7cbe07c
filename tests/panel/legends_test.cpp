// The legends with all a class may put in them: ten kept flights, both
// comparison flights and a measured flight. The plots' legend and the
// exported plots show every name whole (the legend wraps to more lines), and
// the picture's and the plots' legends follow a language switch at once.
#include "window_fixture.h"

#include "panel/plotsdock.h"
#include "plots/plotexport.h"
#include "plots/plotslegend.h"
#include "plots/plotswidget.h"
#include "view/imagecanvas.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

namespace {

using panel_test::WindowTest;

class LegendsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(w->left->start);
        w->applyExampleNamed("Foci 1");
        w->jelmagyarazat->trigger();
        w->porgesnelkul->trigger();
        w->legurester->trigger();
        w->plotsDock->grafikonok->trigger();
        for (int kick = 1; kick <= sim::slotCount; ++kick) {
            if (kick > 1) {
                w->tarolas->trigger();
                w->settings->bar(session::BarId::vx0)
                    ->setValue(w->settings->bar(session::BarId::vx0)->value() + 2);
            }
            click(w->left->ujraindit);
            runFlight();
        }
        const QString table = dir.filePath(QStringLiteral("measured.csv"));
        QFile file(table);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("t,x,y,z\n0,0,0,0\n0.1,2,0.1,0.5\n0.2,4,0.2,0.9\n0.3,6,0.3,1.1\n");
        file.close();
        EXPECT_TRUE(w->loadMeasuredFile(table));
        w->plotsDock->refresh();
        QCoreApplication::processEvents();
    }

    // Every entry of the legend, laid out at its width, lies inside it, apart
    // from the others, its name as wide as its font writes it.
    static void expectWhole(const plots::PlotsLegend& legend, const char* where) {
        const QRect inside(0, 0, legend.width(), legend.height());
        const std::vector<QRect> rects = legend.entryRects(legend.width());
        ASSERT_EQ(rects.size(), legend.entries().size()) << where;
        const QFontMetrics metrics(legend.font());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const QString& name = legend.entries()[i].name;
            EXPECT_TRUE(inside.contains(rects[i])) << where << ": " << name.toStdString();
            EXPECT_GT(rects[i].width(), metrics.horizontalAdvance(name))
                << where << ": " << name.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << where << ": " << name.toStdString();
        }
    }

    QStringList legendNames() const {
        QStringList names;
        for (const auto& entry : w->plotsDock->plotsWidget->legend()->entries())
            names << entry.name;
        return names;
    }

    QTemporaryDir dir;
};

TEST_F(LegendsTest, ThePlotsLegendWrapsRatherThanCuttingANameShort) {
    const QStringList names = legendNames();
    ASSERT_EQ(names.size(), sim::slotCount + 3);
    EXPECT_EQ(names[sim::slotCount - 1], QStringLiteral("10 (most)"));
    EXPECT_TRUE(names.contains(QStringLiteral("Pörgés nélkül")));
    EXPECT_TRUE(names.contains(QStringLiteral("Légüres térben")));
    EXPECT_TRUE(names.contains(QStringLiteral("Mért pálya")));
    const plots::PlotsLegend& legend = *w->plotsDock->plotsWidget->legend();
    for (const QSize size : {QSize(1024, 768), QSize(900, 600), QSize(1600, 900)}) {
        w->resize(size);
        QCoreApplication::processEvents();
        expectWhole(legend, "the plots panel");
        // Thirteen names do not fit in one line of a panel this narrow: it wrapped.
        const std::vector<QRect> rects = legend.entryRects(legend.width());
        EXPECT_GT(rects.back().top(), rects.front().top()) << size.width();
    }
    w->languageMenu->angol->trigger();
    QCoreApplication::processEvents();
    expectWhole(legend, "the plots panel in English");
    w->languageMenu->magyar->trigger();
}

// The exported plots carry the same legend, laid out for the picture's size:
// each entry's sample stands in its colour where the legend puts it.
TEST_F(LegendsTest, TheExportedPlotsShowEveryEntry) {
    const QString name = dir.filePath(QStringLiteral("plots.png"));
    for (const QSize size : {QSize(420, 560), QSize(1600, 1000)}) {
        const plots::SaveOutcome outcome = plots::savePlots(w->plotCurves(), 10, size, name);
        ASSERT_EQ(outcome.status, plots::SaveOutcome::Status::Saved);
        const QImage picture(name);
        ASSERT_EQ(picture.size(), size);
        // The same widget at the same size, to find where its legend lies.
        plots::PlotsWidget widget;
        widget.resize(size);
        widget.setCurves(w->plotCurves(), 10);
        widget.ensurePolished();
        widget.grab();
        const plots::PlotsLegend& legend = *widget.legend();
        expectWhole(legend, size.width() == 420 ? "a narrow export" : "a wide export");
        const std::vector<QRect> rects = legend.entryRects(legend.width());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const QColor colour = legend.entries()[i].colour;
            const QPoint origin = legend.mapTo(&widget, rects[i].topLeft());
            int found = 0;
            for (int y = 0; y < rects[i].height(); ++y)
                for (int x = 0; x < 30 && x < rects[i].width(); ++x) {
                    const QPoint p = origin + QPoint(x, y);
                    if (picture.rect().contains(p) && picture.pixelColor(p) == colour) ++found;
                }
            EXPECT_GT(found, 0) << size.width() << ": " << legend.entries()[i].name.toStdString();
        }
    }
}

// "1 (most)" becomes "1 (now)" in the picture and in the plots as the language
// changes, and back, without another flight or a click.
TEST_F(LegendsTest, BothLegendsFollowALanguageSwitchAtOnce) {
    const auto pictureNow = [this] { return w->bitmap()->image().copy(); };
    const QImage hungarian = pictureNow();
    EXPECT_EQ(w->displayOptions().legendCurrent, "most");
    EXPECT_EQ(legendNames()[sim::slotCount - 1], QStringLiteral("10 (most)"));

    w->languageMenu->angol->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->displayOptions().legendCurrent, "now");
    EXPECT_EQ(legendNames()[sim::slotCount - 1], QStringLiteral("10 (now)"));
    EXPECT_TRUE(legendNames().contains(QStringLiteral("Without spin")));
    EXPECT_TRUE(legendNames().contains(QStringLiteral("Measured flight")));
    const QImage english = pictureNow();
    EXPECT_FALSE(english == hungarian) << "the picture's legend was written anew";

    w->languageMenu->magyar->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(legendNames()[sim::slotCount - 1], QStringLiteral("10 (most)"));
    EXPECT_TRUE(pictureNow() == hungarian) << "and back";
}

} // namespace
