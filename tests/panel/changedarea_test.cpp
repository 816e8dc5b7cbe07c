#include "frame/changedarea.h"

#include "tick_reference.h"
#include "window_fixture.h"

#include <QImage>
#include <QScrollBar>

#include <cstring>
#include <deque>
#include <functional>
#include <vector>

namespace {

using panel_test::TickThatDraws;
using panel_test::WindowTest;

class ChangedAreaTest : public WindowTest {};

// The first pixel in which two RGB32 pictures of the same size differ outside
// the area, or (-1, -1).
QPoint firstChangeOutside(const QImage& x, const QImage& y, const QRect& area) {
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        if (std::memcmp(p, q, sizeof(QRgb) * std::size_t(x.width())) == 0) continue;
        for (int col = 0; col < x.width(); ++col)
            if (p[col] != q[col] && !area.contains(col, row)) return {col, row};
    }
    return {-1, -1};
}

// Over whole flights, every pixel in which a frame differs from a frame shown
// a few ticks before lies in the area that the refresh repaints.
TEST_F(ChangedAreaTest, EveryChangedPixelLiesInTheRepaintedArea) {
    struct Case {
        const char* name;
        std::function<void(panel::TForm1&)> setUp;
    } cases[] = {
        {"pitch, wall in the way, arrows, seen from behind the goal",
         [](panel::TForm1& f) {
             f.Foci1->trigger();
             f.sebessegvektor->trigger();
             f.forgastengely->trigger();
             f.szelirany->trigger();
         }},
        {"pitch, wall, seen from behind the start",
         [](panel::TForm1& f) {
             f.Foci2->trigger();
             f.left->bar(session::BarId::Zbeta)->setValue(270);
             f.sebessegvektor->trigger();
         }},
        {"space, axes, target and arrows",
         [](panel::TForm1& f) {
             f.terben2->trigger();
             f.tengelyek->trigger();
             f.celpont->trigger();
             f.sebessegvektor->trigger();
             f.forgastengely->trigger();
         }},
        {"space, zoomed in close",
         [](panel::TForm1& f) {
             f.terben1->trigger();
             f.tengelyek->trigger();
             f.left->bar(session::BarId::nagyitas)
                 ->setValue(f.left->bar(session::BarId::nagyitas)->maximum());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        click(w->left->start);
        c.setUp(*w);
        click(w->left->ujraindit);
        TickThatDraws reference(*w);
        const QRect whole(QPoint(0, 0), reference.canvas.image().size());
        ASSERT_EQ(reference.canvas.image().format(), QImage::Format_RGB32);
        // Only the frames a gap reaches back to are kept: the newest is compared
        // with the ones shown 1, 4 and 30 ticks before it.
        constexpr std::size_t gaps[] = {1, 4, 30};
        constexpr std::size_t kept = 30 + 1;
        std::deque<QImage> pictures;
        std::deque<frame::FrameSummary> summaries;
        int partial = 0;
        // The reference flies the window's launch on its own: the window
        // need not tick beside it.
        for (int tick = 0; tick < 400 && !reference.ended; ++tick) {
            reference.tick();
            pictures.push_back(reference.canvas.image().copy());
            summaries.push_back(frame::summarise(reference.p, reference.options, *reference.tracks,
                                                 reference.state));
            if (pictures.size() > kept) {
                pictures.pop_front();
                summaries.pop_front();
            }
            for (const std::size_t gap : gaps) {
                if (pictures.size() <= gap) continue;
                const std::size_t now = pictures.size() - 1;
                const std::size_t shown = now - gap;
                const QRect area = frame::changedArea(summaries[shown], summaries[now],
                                                      reference.tracks->current(), whole);
                if (area != whole) ++partial;
                const QPoint outside = firstChangeOutside(pictures[shown], pictures[now], area);
                ASSERT_EQ(outside, QPoint(-1, -1))
                    << "tick " << tick << " gap " << gap << " area " << area.x() << "," << area.y()
                    << " " << area.width() << "x" << area.height();
            }
        }
        EXPECT_GT(partial, 0) << "a flight going on repaints less than the whole picture";
    }
}

TEST_F(ChangedAreaTest, AnythingButTheFlightGoingOnRepaintsTheWholePicture) {
    click(w->left->start);
    w->Foci1->trigger();
    click(w->left->ujraindit);
    TickThatDraws reference(*w);
    for (int i = 0; i < 10; ++i)
        reference.tick();
    const QRect whole(0, 0, 1024, 768);
    const frame::FrameSummary shown =
        frame::summarise(reference.p, reference.options, *reference.tracks, reference.state);
    struct Case {
        const char* name;
        std::function<void(frame::FrameSummary&)> change;
    } cases[] = {
        {"the view turned", [](frame::FrameSummary& s) { s.p.Zbeta += 1; }},
        {"an option toggled", [](frame::FrameSummary& s) { s.options.labda = false; }},
        {"another slot", [](frame::FrameSummary& s) { ++s.track; }},
        {"a new flight", [](frame::FrameSummary& s) { s.stepcount = 1; }},
        {"the ball passed the wall's depth",
         [](frame::FrameSummary& s) { s.ballBeforeWall = !s.ballBeforeWall; }},
        {"the curve crossed the wall", [](frame::FrameSummary& s) { s.wallsplit += 1; }},
        {"the ball passed the target's depth",
         [](frame::FrameSummary& s) { s.targetBeforeBall = !s.targetBeforeBall; }},
        {"nothing shown yet", [](frame::FrameSummary& s) { s.valid = false; }},
        {"a comparison flight switched on",
         [&](frame::FrameSummary& s) { s.withoutSpin = &reference.tracks->current(); }},
    };
    for (const Case& c : cases) {
        frame::FrameSummary now = shown;
        now.stepcount += 1;
        c.change(now);
        EXPECT_EQ(frame::changedArea(shown, now, reference.tracks->current(), whole), whole)
            << c.name;
    }
}

} // namespace
