#pragma once

#include "sim/airlog.h"
#include "sim/trackstore.h"

#include <QColor>
#include <QString>

#include <vector>

namespace plots {

// One flight to plot: a kept slot in its slot colour, or a comparison flight,
// dotted in the colour it has in the picture.
struct PlotCurve {
    const sim::Slot* flight = nullptr;
    QColor colour;
    bool dotted = false;
    QString name; // in the legend: the slot's number, or the comparison's name
    // A measured flight: crosses at its points and no line, named "Mért pálya";
    // it has no spin to plot.
    bool markers = false;
    int width = 1; // pixels; 3 with "Vastag vonalak"
    // The air it flew in, for its drag and lift coefficients; null for a
    // flight that has none (a measured one).
    const sim::AirLog* air = nullptr;
};

// A comparison flight and the air it flew in; null when it is off.
struct ComparedFlight {
    const sim::Slot* flight = nullptr;
    const sim::AirLog* air = nullptr;
};

// The colour of slot s (1..10) in the plots: ten colours that tell the kept
// flights apart on white, none of them a comparison flight's orange or sky blue.
QColor slotColour(int s);

// The curves of the slots in use (1..tracks.track, those with a point, each
// with its air from tracks.airs) and of the comparison flights given, as the
// plots draw them.
std::vector<PlotCurve> plotCurves(const sim::TrackStore& tracks, ComparedFlight withoutSpin,
                                  ComparedFlight withoutMedium, ComparedFlight realBall = {});

} // namespace plots
