// The quantities by name (the runner's arguments, the panels' captions), without the solver.
#include "measured/fit.h"
#include "sim/windowaxes.h"

#include <cstdlib>

namespace measured {

namespace {

// A quantity's bar's name ("vx0", "kmagnus"): its quantity, or -1.
int barQuantity(std::string_view name) {
    for (int i = 0; i < quantityCount; ++i)
        if (name == session::barRow(quantityBar(Quantity(i))).name) return i;
    return -1;
}

} // namespace

session::BarId quantityBar(Quantity q) {
    const std::vector<session::BarId>& bars = session::fitFreeBars();
    if (bars.size() != std::size_t(quantityCount)) std::abort(); // one bar a quantity
    return bars[std::size_t(q)];
}

const char* componentCaption(Quantity q) {
    if (q >= Vx && q <= Vz) return sim::velocityCaptions[q - Vx];
    if (q >= Wx && q <= Wz) return sim::spinCaptions[q - Wx];
    return nullptr;
}

FreeQuantities velocityQuantities(Plane plane) {
    const SeenAxes s = seenAxes(plane);
    return {s.x, s.y, s.z, false, false, false, false, false};
}

FreeQuantities spinQuantities(Plane plane) {
    // A spin about the axis that the camera looks along bends the path within its picture.
    switch (plane) {
    case Plane::Side:
        return {false, false, false, true, false, false, false, false};
    case Plane::Top:
        return {false, false, false, false, false, true, false, false};
    case Plane::Space:
        break;
    }
    return {false, false, false, true, true, true, false, false};
}

FreeQuantities visibleQuantities(Plane plane) {
    const FreeQuantities v = velocityQuantities(plane), w = spinQuantities(plane);
    FreeQuantities out{};
    for (int i = 0; i < quantityCount; ++i)
        out[i] = v[i] || w[i];
    out[Medium] = out[Magnus] = true;
    return out;
}

std::optional<FreeQuantities> parseFreeQuantities(std::string_view text, Plane plane) {
    FreeQuantities free{};
    bool any = false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(',', start);
        const std::string_view item =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        FreeQuantities add{};
        if (item == "velocity")
            add = velocityQuantities(plane);
        else if (item == "spin")
            add = spinQuantities(plane);
        else if (item == "medium")
            add[Medium] = true;
        else if (item == "magnus")
            add[Magnus] = true;
        else if (const int bar = barQuantity(item); bar >= 0)
            add[bar] = true;
        else
            return std::nullopt;
        for (int i = 0; i < quantityCount; ++i)
            free[i] = free[i] || add[i];
        any = true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!any) return std::nullopt;
    return free;
}

} // namespace measured
