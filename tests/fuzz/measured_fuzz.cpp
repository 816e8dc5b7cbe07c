// Any bytes as a measured table: the reader never crashes on them, and what
// it accepts goes through the model's distances and a fit, which never crash
// either. The fit is kept short by a coarse time step, so a flight is about a
// hundred steps.
#include "measured/fit.h"
#include "measured/table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

sim::Parameters shortKick() {
    sim::Parameters p;
    p.x0 = 200;
    p.y0 = 200;
    p.z0 = 200;
    p.kmagnus = 1;
    p.vx0 = 46;
    p.vy0 = 72;
    p.vz0 = 57;
    p.w0x = 80;
    p.w0y = 108;
    p.w0z = 190;
    p.idolepes = 25;
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const measured::ReadResult read = measured::parseTable(text, "fuzz.csv");
    (void)measured::problemWords(read.problem, sim::TextLanguage::English);
    (void)measured::problemWords(read.problem, sim::TextLanguage::Hungarian);
    if (!read.ok()) return 0;

    // What the reader accepts is finite and within reach.
    for (const measured::Row& row : read.table.rows)
        for (const double v : {row.t, row.a, row.b, row.c})
            if (!std::isfinite(v)) std::abort();
    const measured::Plane plane = size % 2 ? measured::Plane::Top : measured::Plane::Side;
    const measured::Displacements flight = measured::displacements(read.table, plane);
    if (!measured::withinReach(flight)) std::abort();

    const sim::Parameters p = shortKick();
    (void)measured::residualDistances(p, flight, measured::quantitiesOf(p));
    measured::FreeQuantities free = measured::velocityQuantities(flight.plane);
    if (size % 3 == 0) free[measured::Magnus] = true;
    const measured::FitResult fit = measured::fitFlight(p, flight, free);
    if (fit.outOfReach) std::abort();
    (void)measured::nearestBars(p, fit);
    return 0;
}
