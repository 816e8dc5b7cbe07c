// The quantities by name (the runner's arguments, the panels' captions), without the solver.
#include "measured/fit.h"
#include "sim/windowaxes.h"

#include <cstdlib>

// Marks a source text of the window's translation; the text itself stays.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace measured {

namespace {

const std::array<CurveScale, quantityCount - barQuantityCount> scales = {{
    {DragScale, "drag", QT_TRANSLATE_NOOP("panel::FitDialog", "Légellenállás szorzója"),
     "drag curve C_D"},
    {LiftScale, "lift", QT_TRANSLATE_NOOP("panel::FitDialog", "Felhajtóerő szorzója"),
     "lift curve C_L"},
}};

// The quantity a name of the runner names ("vx0", "kmagnus", "drag"), or -1.
int namedQuantity(std::string_view name) {
    for (int i = 0; i < quantityCount; ++i)
        if (name == quantityName(Quantity(i))) return i;
    return -1;
}

} // namespace

session::BarId quantityBar(Quantity q) {
    const std::vector<session::BarId>& bars = session::fitFreeBars();
    // One bar a bar's quantity.
    if (bars.size() != std::size_t(barQuantityCount) || !isBarQuantity(q)) std::abort();
    return bars[std::size_t(q)];
}

const std::array<CurveScale, quantityCount - barQuantityCount>& curveScales() {
    return scales;
}

const CurveScale* curveScale(Quantity q) {
    for (const CurveScale& s : scales)
        if (s.quantity == q) return &s;
    return nullptr;
}

bool airReads(Quantity q, sim::AirModel air) {
    if (curveScale(q)) return air == sim::AirModel::Real;
    if (q == Medium || q == Magnus) return air == sim::AirModel::Textbook;
    return true;
}

const char* quantityName(Quantity q) {
    if (const CurveScale* s = curveScale(q)) return s->name;
    return session::barRow(quantityBar(q)).name;
}

const char* quantityUnit(Quantity q) {
    if (curveScale(q)) return "";
    return session::barRow(quantityBar(q)).unit;
}

const char* componentCaption(Quantity q) {
    if (q >= Vx && q <= Vz) return sim::velocityCaptions[q - Vx];
    if (q >= Wx && q <= Wz) return sim::spinCaptions[q - Wx];
    return nullptr;
}

FreeQuantities velocityQuantities(Plane plane) {
    const SeenAxes s = seenAxes(plane);
    FreeQuantities out{};
    out[Vx] = s.x;
    out[Vy] = s.y;
    out[Vz] = s.z;
    return out;
}

FreeQuantities spinQuantities(Plane plane) {
    // A spin about the axis that the camera looks along bends the path within its picture.
    FreeQuantities out{};
    switch (plane) {
    case Plane::Side:
        out[Wx] = true;
        break;
    case Plane::Top:
        out[Wz] = true;
        break;
    case Plane::Space:
        out[Wx] = out[Wy] = out[Wz] = true;
        break;
    }
    return out;
}

FreeQuantities visibleQuantities(Plane plane) {
    const FreeQuantities v = velocityQuantities(plane), w = spinQuantities(plane);
    FreeQuantities out{};
    for (int i = 0; i < quantityCount; ++i)
        out[i] = v[i] || w[i];
    // The air's coefficients and the curves' scales bend any track.
    out[Medium] = out[Magnus] = true;
    for (const CurveScale& s : scales)
        out[s.quantity] = true;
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
        else if (const int named = namedQuantity(item); named >= 0)
            add[named] = true;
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
