// The aim's corners as the kicker sees them, checked on the picture: the
// answer's flight drawn from behind the kicker ends near the post on the side
// the corner is named after.
#include "aim/search.h"
#include "frame/frame.h"
#include "session/examples.h"
#include "session/settings.h"
#include "sim/flight.h"
#include "view/imagecanvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// "Foci 1", as the examples menu sets it: a free kick over a wall of five.
sim::Parameters foci1() {
    session::Settings settings;
    settings.applyRecord(session::exampleNamed("Foci 1")->values);
    return settings.parameters();
}

bool isWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// How far along the row through `from` the first white pixel lies, going by `dx`.
int distanceToWhite(const QImage& image, QPoint from, int dx) {
    for (int x = from.x() + dx, d = 1; x >= 0 && x < image.width(); x += dx, ++d)
        if (isWhite(image, x, from.y())) return d;
    return image.width();
}

// The middle of the yellow ball.
QPoint ballCentre(const QImage& image) {
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 0)) {
                sx += x;
                sy += y;
                ++n;
            }
    return n > 0 ? QPoint(int(sx / n), int(sy / n)) : QPoint(-1, -1);
}

TEST(CornerPicture, FromBehindTheKickerEachCornerLiesOnItsOwnSide) {
    using aim::Corner;
    const struct {
        Corner corner;
        bool left, top;
    } cases[] = {{Corner::TopLeft, true, true},
                 {Corner::TopRight, false, true},
                 {Corner::BottomLeft, true, false},
                 {Corner::BottomRight, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.corner));
        sim::Parameters p = foci1();
        const aim::SearchInput input{p, aim::mouthGoal(aim::cornerPoint(p, c.corner)),
                                     aim::velocityBars, aim::defaultRanges(p)};
        aim::SearchControl control;
        const aim::SearchResult result = aim::findLaunch(input, control);
        ASSERT_TRUE(result.found());
        p = aim::withLaunchBars(p, result.solutions.front().bars);

        // Behind the kicker, looking at the goal: the view turned half round
        // from the default 75, low and close.
        p.Zbeta = 255;
        p.Xalfa = 5;
        p.nagyitas = 75;
        auto tracks = std::make_unique<sim::TrackStore>();
        sim::flyWholeFlight(p, tracks->current());
        // The ball alone, on the pitch and the goal's frame: no curve, and no
        // wall, whose players' heads are yellow too.
        p.sorfal = false;
        frame::DisplayOptions options;
        options.palya = false;
        sim::BallState ball;
        frame::FrameState state;
        view::ImageCanvas canvas(1200, 900);
        state.view.cx = canvas.width() / 2;
        state.view.cy = canvas.height() / 2;
        frame::rajzolasvezerlo(p, options, ball, *tracks, state, canvas);
        const QImage& image = canvas.image();

        const QPoint centre = ballCentre(image);
        ASSERT_GE(centre.x(), 0) << "no ball in the picture";
        // The posts, on the row a ball's width nearer the goal's middle (below
        // a top corner, above a bottom one), clear of the ball and of the bar.
        const QPoint beside(centre.x(), centre.y() + (c.top ? 12 : -12));
        const int toLeft = distanceToWhite(image, beside, -1);
        const int toRight = distanceToWhite(image, beside, 1);
        // Both posts are in sight, and the ball is by the one on its side.
        ASSERT_LT(toLeft, image.width());
        ASSERT_LT(toRight, image.width());
        EXPECT_EQ(toLeft < toRight, c.left)
            << toLeft << " px to the left post, " << toRight << " px to the right one";
    }
}

} // namespace
