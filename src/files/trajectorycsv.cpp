#include "files/trajectorycsv.h"

#include "sim/windowaxes.h"

#include <charconv>
#include <cmath>

namespace files {

namespace {

// Shortest exact text (to_chars ignores the locale), at most 17 significant digits.
void appendNumber(std::string& out, double value) {
    char buf[40];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
    out.append(buf, result.ptr);
}

void appendInteger(std::string& out, int value) {
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

} // namespace

std::string trajectoryCsv(const sim::TrackStore& tracks, double unitspermetre) {
    std::string out = trajectoryCsvHeader;
    out += '\n';
    for (int s = 1; s <= tracks.track; ++s) {
        const sim::Slot& slot = tracks.slots[s];
        for (int k = 1; k <= slot.stepcount; ++k) {
            // The physical columns by the window's axis names: X is the box's y.
            const sim::WindowVector metres = sim::inWindowAxes(
                {(slot.trackx[k] - sim::center) / unitspermetre,
                 (slot.tracky[k] - sim::center) / unitspermetre,
                 (slot.trackz[k] - sim::center) / unitspermetre});
            const sim::WindowVector v = sim::inWindowAxes({slot.velx[k], slot.vely[k], slot.velz[k]});
            const sim::WindowVector w =
                sim::inWindowAxes({slot.spinx[k], slot.spiny[k], slot.spinz[k]});
            const double fields[] = {
                slot.time[k],
                slot.trackx[k],
                slot.tracky[k],
                slot.trackz[k],
                metres.X,
                metres.Y,
                metres.Z,
                v.X,
                v.Y,
                v.Z,
                w.X,
                w.Y,
                w.Z,
                std::sqrt(slot.velx[k] * slot.velx[k] + slot.vely[k] * slot.vely[k] +
                          slot.velz[k] * slot.velz[k]),
            };
            appendInteger(out, s);
            out += ',';
            appendInteger(out, k);
            for (double f : fields) {
                out += ',';
                appendNumber(out, f);
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace files
