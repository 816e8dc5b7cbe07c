#include "map/outcomemap.h"

#include "session/bars.h"
#include "sim/goal.h"
#include "sim/world.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace map {

namespace {

// Flights flown at once: their launches and endings take about 8 MB,
// whatever the map's size.
constexpr std::size_t flightsAtOnce = 1 << 16;

// The passes' strides, coarse to fine.
constexpr std::array<int, 4> strides = {8, 4, 2, 1};

// The launch point is flown from its bars' whole positions (box units); the
// velocity and the spin take any value.
bool onWholePositions(session::BarId bar) {
    return session::barRow(bar).rule == session::PositionRule::BoxMetres;
}

} // namespace

const std::vector<session::BarId>& mapBars() {
    static const std::vector<session::BarId> bars = session::barsInGroup(session::BarGroup::Launch);
    return bars;
}

std::optional<session::BarId> mapBarNamed(std::string_view name) {
    for (const session::BarId bar : mapBars())
        if (name == session::barRow(bar).name) return bar;
    return std::nullopt;
}

const char* quantityUnit(session::BarId bar) {
    const char* unit = session::barRow(bar).unit;
    return *unit == ' ' ? unit + 1 : unit;
}

Range quantityRange(const sim::Parameters& p, session::BarId bar) {
    const session::BarRange& range =
        session::sceneRange(bar, sim::pitchMode(p) ? session::Scene::Pitch : session::Scene::Space);
    return {session::barValue(bar, range.min, p.leptek),
            session::barValue(bar, range.max, p.leptek)};
}

std::string checkRequest(const sim::Parameters& p, const MapRequest& request) {
    const auto side = [](int n) { return n >= 1 && n <= maximumSide; };
    if (!side(request.columns) || !side(request.rows))
        return "the grid is 1 to " + std::to_string(maximumSide) + " cells on each side";
    if (request.across.bar == request.down.bar) return "the map needs two different quantities";
    for (const Axis* axis : {&request.across, &request.down}) {
        const std::string name = session::barRow(axis->bar).name;
        if (std::find(mapBars().begin(), mapBars().end(), axis->bar) == mapBars().end())
            return name + " is no launch bar";
        if (!std::isfinite(axis->low) || !std::isfinite(axis->high))
            return name + ": the range's ends must be numbers";
        if (!(axis->low < axis->high))
            return name + ": the range's low end must be below its high end";
        const Range reach = quantityRange(p, axis->bar);
        // Half a position of slack where the launch takes the nearest whole one.
        const double slack = onWholePositions(axis->bar)
                                 ? std::abs(session::barValue(axis->bar, 1, p.leptek) -
                                            session::barValue(axis->bar, 0, p.leptek)) /
                                       2
                                 : 0;
        if (axis->low < reach.low - slack || axis->high > reach.high + slack) {
            char text[200];
            std::snprintf(text, sizeof text, "%s: the range must lie within %g to %g %s here",
                          name.c_str(), reach.low, reach.high, quantityUnit(axis->bar));
            return text;
        }
    }
    return {};
}

const char* endingEnglish(Ending ending) {
    switch (ending) {
    case Ending::Goal:
        return "goal";
    case Ending::Wide:
        return "wide";
    case Ending::Over:
        return "over";
    case Ending::Wall:
        return "wall";
    case Ending::AtRest:
        return "at rest";
    case Ending::Out:
        return "out";
    case Ending::Hit:
        return "hit";
    case Ending::FaceXLow:
        return "X-";
    case Ending::FaceXHigh:
        return "X+";
    case Ending::FaceYLow:
        return "Y-";
    case Ending::FaceYHigh:
        return "Y+";
    case Ending::Floor:
        return "floor";
    case Ending::Top:
        return "top";
    case Ending::None:
        break;
    }
    return "none";
}

double axisValue(const Axis& axis, int index, int count) {
    if (count <= 1) return axis.low;
    if (index == count - 1) return axis.high;
    return axis.low + (axis.high - axis.low) * index / (count - 1);
}

namespace {

// The whole position nearest `value`, where the launch takes whole positions.
int wholePosition(const sim::Parameters& p, session::BarId bar, double value) {
    return int(std::lround(session::barPosition(bar, value, p.leptek)));
}

// `value` put along the window axis `axis` of `v`.
void setAlong(sim::Vec3& v, session::WindowAxis axis, double value) {
    sim::WindowVector w = sim::inWindowAxes(v);
    switch (axis) {
    case session::WindowAxis::X:
        w.X = value;
        break;
    case session::WindowAxis::Y:
        w.Y = value;
        break;
    case session::WindowAxis::Z:
        w.Z = value;
        break;
    case session::WindowAxis::None:
        return;
    }
    v = sim::inBoxAxes(w);
}

// What a value of a launch row sets: the launch point's bar of `bars`, or the
// velocity's or the spin's component of `launch`.
void setQuantity(sim::Parameters& bars, sim::ContinuousLaunch& launch, session::BarId bar,
                 double value) {
    const session::BarRow& row = session::barRow(bar);
    switch (row.rule) {
    case session::PositionRule::BoxMetres:
        bars.*row.field = wholePosition(bars, bar, value);
        break;
    case session::PositionRule::Velocity:
        setAlong(launch.velocity, row.axis, value);
        break;
    case session::PositionRule::Spin:
        setAlong(launch.spin, row.axis, value);
        break;
    case session::PositionRule::Position:
    case session::PositionRule::WallShift:
    case session::PositionRule::Hundredths:
        break; // no launch row
    }
}

} // namespace

double launchedValue(const sim::Parameters& p, const Axis& axis, int index, int count) {
    const double value = axisValue(axis, index, count);
    if (!onWholePositions(axis.bar)) return value;
    return session::barValue(axis.bar, wholePosition(p, axis.bar, value), p.leptek);
}

sim::BatchLaunch cellLaunch(const sim::Parameters& p, const MapRequest& request, int column,
                            int row) {
    sim::Parameters bars = p;
    sim::ContinuousLaunch launch = sim::continuousLaunch(p);
    setQuantity(bars, launch, request.across.bar,
                axisValue(request.across, column, request.columns));
    setQuantity(bars, launch, request.down.bar, axisValue(request.down, row, request.rows));
    return {bars.x0, bars.y0, bars.z0, launch};
}

Ending endingOf(const sim::Parameters& p, const sim::BatchEnding& flight) {
    if (flight.outcome.pointLimit) return Ending::None;
    const bool pitch = sim::pitchMode(p);
    const sim::Vec3 at = flight.last;
    switch (flight.outcome.end) {
    case sim::FlightEnd::GoalLine:
        if (pitch) {
            switch (sim::judgeGoalCrossing(at)) {
            case sim::GoalCrossing::Goal:
                return Ending::Goal;
            case sim::GoalCrossing::Wide:
                return Ending::Wide;
            case sim::GoalCrossing::Over:
                return Ending::Over;
            }
        }
        return Ending::FaceXHigh;
    case sim::FlightEnd::Wall:
        return Ending::Wall;
    case sim::FlightEnd::AtRest:
        return Ending::AtRest;
    case sim::FlightEnd::Target:
        return Ending::Hit;
    case sim::FlightEnd::BoxFace:
        if (pitch) return Ending::Out;
        // The ball is put on the face it crossed first, which was corrected
        // last, in the order x, y, top, floor.
        if (at.z == 0) return Ending::Floor;
        if (at.z == sim::boxSize) return Ending::Top;
        if (at.y == sim::boxSize) return Ending::FaceXHigh;
        if (at.y == 0) return Ending::FaceXLow;
        if (at.x == sim::boxSize) return Ending::FaceYHigh;
        if (at.x == 0) return Ending::FaceYLow;
        return Ending::None;
    case sim::FlightEnd::AccelerationLimit:
    case sim::FlightEnd::None:
        break;
    }
    return Ending::None;
}

std::optional<std::vector<Cell>> computeMap(const sim::Parameters& p, const MapRequest& request,
                                            const MapControl& control) {
    const long total = long(request.columns) * request.rows;
    std::vector<Cell> cells(static_cast<std::size_t>(total));
    std::vector<std::size_t> indices;
    std::vector<sim::BatchLaunch> launches;
    std::vector<sim::BatchEnding> endings;
    indices.reserve(flightsAtOnce);
    launches.reserve(flightsAtOnce);
    endings.resize(flightsAtOnce);
    std::atomic<long> done{0};
    const double upm = sim::unitspermetre(p);

    const auto flyGathered = [&] {
        if (launches.empty()) return true;
        const bool complete =
            sim::flyBatchOnWorkers(p, launches, std::span(endings).first(launches.size()),
                                   control.threads, control.cancelled, [&](std::size_t flights) {
                                       const long now =
                                           done.fetch_add(long(flights)) + long(flights);
                                       if (control.progress) control.progress(now, total);
                                   });
        if (!complete) return false;
        for (std::size_t i = 0; i < launches.size(); ++i) {
            const sim::BatchEnding& e = endings[i];
            Cell& cell = cells[indices[i]];
            cell.ending = endingOf(p, e);
            cell.flown = true;
            const sim::Vec3 offset{(e.last.x - sim::center) / upm, (e.last.y - sim::center) / upm,
                                   (e.last.z - sim::center) / upm};
            cell.end = sim::inWindowAxes(offset);
            cell.time = e.time;
        }
        indices.clear();
        launches.clear();
        return true;
    };

    for (std::size_t pass = 0; pass < strides.size(); ++pass) {
        const int stride = strides[pass];
        const int coarser = pass > 0 ? strides[pass - 1] : 0;
        for (int row = 0; row < request.rows; row += stride)
            for (int column = 0; column < request.columns; column += stride) {
                // Flown in a coarser pass already.
                if (coarser > 0 && row % coarser == 0 && column % coarser == 0) continue;
                indices.push_back(std::size_t(row) * std::size_t(request.columns) +
                                  std::size_t(column));
                launches.push_back(cellLaunch(p, request, column, row));
                if (launches.size() == flightsAtOnce && !flyGathered()) return std::nullopt;
            }
        if (!flyGathered()) return std::nullopt;
        if (control.pass) control.pass(cells);
    }
    return cells;
}

std::string mapCsv(const sim::Parameters& p, const MapRequest& request,
                   const std::vector<Cell>& cells) {
    std::string csv;
    csv.reserve(cells.size() * 80 + 100);
    const auto head = [](const Axis& axis) {
        return std::string(session::barRow(axis.bar).name) + " (" + quantityUnit(axis.bar) + ")";
    };
    csv += head(request.across) + "," + head(request.down) +
           ",ending,end X (m),end Y (m),end Z (m),time (s)\n";
    char line[256];
    for (int row = 0; row < request.rows; ++row)
        for (int column = 0; column < request.columns; ++column) {
            const Cell& c =
                cells[std::size_t(row) * std::size_t(request.columns) + std::size_t(column)];
            const int n = std::snprintf(line, sizeof line, "%.10g,%.10g,%s,%.9g,%.9g,%.9g,%.9g\n",
                                        launchedValue(p, request.across, column, request.columns),
                                        launchedValue(p, request.down, row, request.rows),
                                        endingEnglish(c.ending), c.end.X, c.end.Y, c.end.Z, c.time);
            csv.append(line, std::size_t(std::max(0, n)));
        }
    return csv;
}

} // namespace map
