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

struct QuantityInfo {
    Quantity quantity;
    const char* name;
    session::BarId bar;
    const char* unit;
};

constexpr std::array<QuantityInfo, quantityCount> quantities = {{
    {Quantity::vx0, "vx0", session::BarId::vx0, "m/s"},
    {Quantity::vy0, "vy0", session::BarId::vy0, "m/s"},
    {Quantity::vz0, "vz0", session::BarId::vz0, "m/s"},
    {Quantity::w0x, "w0x", session::BarId::w0x, "1/s"},
    {Quantity::w0y, "w0y", session::BarId::w0y, "1/s"},
    {Quantity::w0z, "w0z", session::BarId::w0z, "1/s"},
    {Quantity::x0, "x0", session::BarId::x0, "m"},
    {Quantity::y0, "y0", session::BarId::y0, "m"},
    {Quantity::z0, "z0", session::BarId::z0, "m"},
}};

const QuantityInfo& info(Quantity q) {
    return quantities[std::size_t(q)];
}

// Flights flown at once: their launches and endings take about 8 MB,
// whatever the map's size.
constexpr std::size_t flightsAtOnce = 1 << 16;

// The passes' strides, coarse to fine.
constexpr std::array<int, 4> strides = {8, 4, 2, 1};

} // namespace

const char* quantityName(Quantity q) {
    return info(q).name;
}

std::optional<Quantity> quantityNamed(std::string_view name) {
    for (const QuantityInfo& i : quantities)
        if (name == i.name) return i.quantity;
    return std::nullopt;
}

const char* quantityUnit(Quantity q) {
    return info(q).unit;
}

Range quantityRange(const sim::Parameters& p, Quantity q) {
    const session::BarId bar = info(q).bar;
    const session::BarRange& range =
        session::sceneRange(bar, sim::pitchMode(p) ? session::Scene::Pitch : session::Scene::Space);
    return {session::barValue(bar, range.min, p.leptek),
            session::barValue(bar, range.max, p.leptek)};
}

std::string checkRequest(const sim::Parameters& p, const MapRequest& request) {
    const auto side = [](int n) { return n >= 1 && n <= maximumSide; };
    if (!side(request.columns) || !side(request.rows))
        return "the grid is 1 to " + std::to_string(maximumSide) + " cells on each side";
    if (request.across.quantity == request.down.quantity)
        return "the map needs two different quantities";
    for (const Axis* axis : {&request.across, &request.down}) {
        const std::string name = quantityName(axis->quantity);
        if (!std::isfinite(axis->low) || !std::isfinite(axis->high))
            return name + ": the range's ends must be numbers";
        if (!(axis->low < axis->high))
            return name + ": the range's low end must be below its high end";
        const Range reach = quantityRange(p, axis->quantity);
        // Half a box unit of slack: a launch point is put on the nearest one.
        const double slack = axis->quantity >= Quantity::x0 ? 0.5 / sim::unitspermetre(p) : 0;
        if (axis->low < reach.low - slack || axis->high > reach.high + slack) {
            char text[200];
            std::snprintf(text, sizeof text, "%s: the range must lie within %g to %g %s here",
                          name.c_str(), reach.low, reach.high, quantityUnit(axis->quantity));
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

int boxPosition(const sim::Parameters& p, double metres) {
    return int(std::lround(sim::center + metres * sim::unitspermetre(p)));
}

void setQuantity(const sim::Parameters& p, sim::BatchLaunch& launch, Quantity q, double value) {
    switch (q) {
    case Quantity::vx0:
        launch.launch.velocity.x = value;
        break;
    case Quantity::vy0:
        launch.launch.velocity.y = value;
        break;
    case Quantity::vz0:
        launch.launch.velocity.z = value;
        break;
    case Quantity::w0x:
        launch.launch.spin.x = value;
        break;
    case Quantity::w0y:
        launch.launch.spin.y = value;
        break;
    case Quantity::w0z:
        launch.launch.spin.z = value;
        break;
    case Quantity::x0:
        launch.x0 = boxPosition(p, value);
        break;
    case Quantity::y0:
        launch.y0 = boxPosition(p, value);
        break;
    case Quantity::z0:
        launch.z0 = boxPosition(p, value);
        break;
    }
}

} // namespace

double launchedValue(const sim::Parameters& p, const Axis& axis, int index, int count) {
    const double value = axisValue(axis, index, count);
    if (axis.quantity < Quantity::x0) return value;
    return sim::metresFromCentre(p, boxPosition(p, value));
}

sim::BatchLaunch cellLaunch(const sim::Parameters& p, const MapRequest& request, int column,
                            int row) {
    sim::BatchLaunch launch = sim::batchLaunch(p);
    setQuantity(p, launch, request.across.quantity,
                axisValue(request.across, column, request.columns));
    setQuantity(p, launch, request.down.quantity, axisValue(request.down, row, request.rows));
    return launch;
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
        return std::string(quantityName(axis.quantity)) + " (" + quantityUnit(axis.quantity) + ")";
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
