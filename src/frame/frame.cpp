#include "frame/frame.h"

#include "pitch/goal.h"
#include "pitch/guidelines.h"
#include "pitch/pitch.h"
#include "pitch/wallplayers.h"
#include "space/axes.h"
#include "space/box.h"
#include "space/target.h"
#include "view/arrows.h"
#include "view/curves.h"
#include "view/measuredcrosses.h"
#include "view/projection.h"

#include "view/comparisoncurves.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace frame {

namespace {

// The latest stored point of the current slot, in box coordinates.
sim::Vec3 latestPoint(const sim::TrackStore& tracks) {
    const sim::Slot& slot = tracks.current();
    const int n = std::min(slot.stepcount, sim::maxPoints);
    return {slot.trackx[n], slot.tracky[n], slot.trackz[n]};
}

// The ball's depth; with no point in the current slot the ball counts as the
// farthest thing in the picture.
double ballDepth(const view::ViewState& view, const sim::TrackStore& tracks) {
    if (!view::hasLatestPoint(tracks)) return -std::numeric_limits<double>::infinity();
    const sim::Vec3 b = latestPoint(tracks);
    return view::depth(view, b.x - sim::center, b.y - sim::center, sim::center - b.z);
}

// Spin axis, velocity and wind, each when switched on, at the ball.
void drawArrows(const sim::Parameters& p, const DisplayOptions& options, const sim::BallState& ball,
                const sim::TrackStore& tracks, const view::ViewState& view, view::Canvas& canvas) {
    if (!view::hasLatestPoint(tracks)) return;
    const sim::Vec3 anchor = latestPoint(tracks);
    if (options.forgastengely) view::forgastengelyrajzolas(canvas, view, anchor, ball);
    if (options.sebessegvektor)
        view::vektorrajzolas(canvas, view, anchor, {ball.vx, ball.vy, ball.vz},
                             view::velocityArrow);
    if (options.szelirany)
        view::vektorrajzolas(canvas, view, anchor, sim::wind(p), view::windArrow);
}

void drawSpaceScene(const sim::Parameters& p, const DisplayOptions& options,
                    const sim::BallState& ball, const sim::TrackStore& tracks, FrameState& state,
                    view::Canvas& canvas, const Comparisons& comparisons) {
    const view::ViewState& view = state.view;
    const bool haveBall = view::hasLatestPoint(tracks);
    torles(canvas);
    view::kockahatsorajzolas(canvas, view);
    state.balldepth = ballDepth(view, tracks);
    state.targetdepth =
        view::depth(view, p.x0cel - sim::center, p.y0cel - sim::center, sim::center - p.z0cel);

    auto axes = [&] {
        if (options.tengelyek && haveBall) view::tengelyrajzolas(canvas, view, latestPoint(tracks));
    };
    auto curvesAndBall = [&] {
        if (options.palya)
            view::gorberajzolas(canvas, view, tracks, p.scene == sim::Scene::Pitch,
                                options.curveLook());
        if (options.labda) view::labdarajzolas(canvas, view, tracks);
    };
    auto target = [&] {
        if (p.celpont) view::celpontrajzolas(canvas, view, p);
    };
    // The target as near as the ball, or nearer, is drawn after it.
    if (state.targetdepth >= state.balldepth) {
        axes();
        curvesAndBall();
        target();
    } else {
        target();
        axes();
        curvesAndBall();
    }
    drawComparisons(comparisons, view, canvas, options.curveLook());
    drawArrows(p, options, ball, tracks, view, canvas);
    view::kockaelsorajzolas(canvas, view, p.Xalfa, p.Zbeta);
}

void drawPitchScene(const sim::Parameters& p, const DisplayOptions& options,
                    const sim::BallState& ball, const sim::TrackStore& tracks, FrameState& state,
                    view::Canvas& canvas, const Comparisons& comparisons) {
    const view::ViewState& view = state.view;
    view::focipalyarajzolas(canvas, view);
    if (options.segedvonalak) view::segedvonalrajzolas(canvas, view, p);
    const view::CurveLook look = options.curveLook();
    if (options.palya) view::gorberajzolas(canvas, view, tracks, true, look);
    if (options.labda) view::labdarajzolas(canvas, view, tracks);
    if (p.sorfal) view::sorfalrajzolas(canvas, view, p, state.wall);

    // The wall has covered the curves: redraw the part of each that lies in
    // front of it. Looking from behind the goal the first halves are in front.
    const bool fromBehindGoal = view::rearGoalOnTop(p.Zbeta);
    if (options.palya) {
        for (int s = 1; s <= tracks.track - 1; ++s) {
            state.drawtrack = s;
            if (fromBehindGoal)
                view::gorbeelsofele(canvas, view, tracks, s, true, look);
            else
                view::gorbemasodikfele(canvas, view, tracks, s, true, look);
        }
    }
    state.drawtrack = tracks.track;
    if (state.balldepth >= state.walldepth) {
        if (options.palya)
            view::gorbemasodikfele(canvas, view, tracks, state.drawtrack, true, look);
        if (options.labda) view::labdarajzolas(canvas, view, tracks);
    } else if (options.palya) {
        view::gorbeelsofele(canvas, view, tracks, state.drawtrack, true, look);
    }

    drawComparisons(comparisons, view, canvas, options.curveLook());
    drawArrows(p, options, ball, tracks, view, canvas);
    if (view::frontGoalOnTop(p.Zbeta)) view::elsokapurajzolas(canvas, view);
    if (view::rearGoalOnTop(p.Zbeta)) view::hatsokapurajzolas(canvas, view);
}

} // namespace

void torles(view::Canvas& canvas) {
    canvas.setBrushColor(view::clWhite);
    canvas.FillRect(0, 0, canvas.width(), canvas.height());
}

void rajzolasvezerlo(const sim::Parameters& p, const DisplayOptions& options,
                     const sim::BallState& ball, sim::TrackStore& tracks, FrameState& state,
                     view::Canvas& canvas) {
    rajzolasvezerlo(p, options, ball, tracks, state, canvas, Comparisons{});
}

void rajzolasvezerlo(const sim::Parameters& p, const DisplayOptions& options,
                     const sim::BallState& ball, sim::TrackStore& tracks, FrameState& state,
                     view::Canvas& canvas, const Comparisons& comparisons) {
    view::setView(state.view, p);
    if (p.sorfal) {
        state.balldepth = ballDepth(state.view, tracks);
        state.wall = sim::wallGeometry(p);
        state.walldepth = view::depth(state.view, state.wall.wallx, state.wall.wally, 0);
    }
    view::gorbeszamolas(state.view, tracks, p.sorfal, state.walldepth);
    if (p.scene == sim::Scene::Space)
        drawSpaceScene(p, options, ball, tracks, state, canvas, comparisons);
    if (p.scene == sim::Scene::Pitch)
        drawPitchScene(p, options, ball, tracks, state, canvas, comparisons);
    if (options.jelmagyarazat) drawLegend(options, tracks, comparisons, canvas);
}

void drawLegend(const DisplayOptions& options, const sim::TrackStore& tracks,
                const Comparisons& comparisons, view::Canvas& canvas) {
    // One row a flight shown: a short line in its colour and its name.
    struct Row {
        view::Color colour;
        view::PenStyle style;
        std::string text;
        bool cross = false; // a measured flight's mark instead of a line
    };
    std::vector<Row> rows;
    const auto word = [](const std::string& given, const char* hungarian) {
        return given.empty() ? std::string(hungarian) : given;
    };
    for (int s = 1; s <= std::min(tracks.track, sim::slotCount); ++s) {
        if (tracks.slots[s].stepcount < 1) continue;
        std::string text = std::to_string(s);
        if (s == tracks.track) text += " (" + word(options.legendCurrent, "most") + ")";
        rows.push_back({view::slotColor(s), view::PenStyle::psSolid, text});
    }
    if (comparisons.withoutSpin)
        rows.push_back({view::withoutSpinColour, view::PenStyle::psDot,
                        word(options.legendWithoutSpin, "Pörgés nélkül")});
    if (comparisons.withoutMedium)
        rows.push_back({view::withoutMediumColour, view::PenStyle::psDot,
                        word(options.legendWithoutMedium, "Légüres térben")});
    if (comparisons.realBall)
        rows.push_back({view::realBallColour, view::PenStyle::psDot,
                        word(options.legendRealBall, "valósághű labdával")});
    if (comparisons.measured && !comparisons.measured->empty())
        rows.push_back({view::measuredColour, view::PenStyle::psSolid,
                        word(options.legendMeasured, "Mért pálya"), true});
    if (rows.empty()) return;
    // Each name written whole: the columns as wide as the longest name, and
    // as many columns as the picture's height asks for.
    constexpr int rowHeight = 16, sample = 24, margin = 8;
    int textWidth = 0;
    for (const Row& row : rows)
        textWidth = std::max(textWidth, canvas.TextWidth(row.text.c_str()));
    const int columnWidth = 12 + sample + textWidth + 8;
    const int fitting = std::max(1, (canvas.height() - 2 * margin - 8) / rowHeight);
    const int columns = (int(rows.size()) + fitting - 1) / fitting;
    const int perColumn = (int(rows.size()) + columns - 1) / columns;
    const int boxWidth = columns * columnWidth;
    const int height = perColumn * rowHeight + 8;
    // The top right corner of the part of the picture in view, clear of the
    // settings panel on the window's right edge.
    // A video frame drawn with the window's options may be narrower than the
    // window's picture: the legend then keeps to the frame's own right edge.
    const int right = std::min(options.legendRight > 0 ? options.legendRight : canvas.width() - 200,
                               canvas.width());
    const int left = std::max(margin, right - boxWidth - margin), top = margin;
    canvas.setBrushColor(view::clWhite);
    canvas.setPenWidth(1);
    canvas.setPenStyle(view::PenStyle::psSolid);
    canvas.setPenColor(view::clBlack);
    const view::ScreenPoint frame[] = {
        {left, top}, {left + boxWidth, top}, {left + boxWidth, top + height}, {left, top + height}};
    canvas.Polygon(frame, 4);
    const view::CurveLook look = options.curveLook();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int x = left + int(i) / perColumn * columnWidth;
        const int y = top + 4 + int(i) % perColumn * rowHeight;
        canvas.setPenWidth(rows[i].cross ? 1 : look.width);
        canvas.setPenStyle(rows[i].style);
        canvas.setPenColor(rows[i].colour);
        if (rows[i].cross) {
            // The cross the picture marks each measured point with.
            const int cx = x + 6 + sample / 2, cy = y + rowHeight / 2;
            canvas.MoveTo(cx - view::measuredCrossHalf, cy);
            canvas.LineTo(cx + view::measuredCrossHalf + 1, cy);
            canvas.MoveTo(cx, cy - view::measuredCrossHalf);
            canvas.LineTo(cx, cy + view::measuredCrossHalf + 1);
        } else {
            canvas.MoveTo(x + 6, y + rowHeight / 2);
            canvas.LineTo(x + 6 + sample, y + rowHeight / 2);
        }
        canvas.setPenWidth(1);
        canvas.setPenStyle(view::PenStyle::psSolid);
        canvas.setPenColor(view::clBlack);
        canvas.TextOut(x + 12 + sample, y + 1, rows[i].text.c_str());
    }
}

} // namespace frame
