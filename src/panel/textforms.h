#pragma once

#include <QString>

namespace panel {

// The texts that the window writes again and again (every tick), translated
// once for each language rather than looked up on every write.
struct TextForms {
    // One readout label: its text before the first write, its number as %1
    // with the unit, and the step's message (empty where it has none).
    struct Readout {
        QString initial, number, message;
    };
    Readout speed, acceleration, spin, deceleration, distance;
    QString iterations;    // "Iterációszám=%1"
    QString simulatedTime; // "t= %1 s"
    QString playbackSpeed; // "%1×"

    // Takes the texts in the current language.
    void translate();
};

} // namespace panel
