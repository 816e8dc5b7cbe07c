#pragma once

#include "sim/vec3.h"

namespace sim {

// The two scenes: a free kick on a football pitch, or a flight in an open box.
enum class Scene { Pitch, Space };

// The air's model: the textbook sphere (a constant drag coefficient and a
// Magnus force in proportion to v x w, from the medium, ball and Magnus bars),
// or a real ball of a chosen kind in air of a chosen weather (sim/realball.h).
enum class AirModel { Textbook, Real };

// The real balls, in the order of their table (sim/realball.h).
enum class BallType {
    Football5,
    Football4,
    Futsal,
    Volleyball,
    Basketball,
    Handball,
    Tennis,
    TableTennis,
};
inline constexpr int ballTypeCount = 8;

// What the user set: the integer positions of the scroll bars and the check
// marks that the physics and the drawing read. The settings model builds one
// (session::Settings::parameters) whenever it is needed, so a tick never sees
// a control change halfway.
// The defaults are the bars' positions when the program starts.
struct Parameters {
    // launch position, box units
    int x0 = 200, y0 = 200, z0 = 200;
    // launch velocity, p - 50 m/s per component
    int vx0 = 50, vy0 = 50, vz0 = 50;
    // launch spin, p - 100 1/s per component
    int w0x = 100, w0y = 100, w0z = 100;
    // wind, p - 50 m/s per component
    int vszelx = 50, vszely = 50, vszelz = 50;
    int kozegsuruseg = 129; // medium density, p / 100 kg/m3
    int labdasuruseg = 75;  // ball density, p kg/m3 (at least 1)
    int sugar = 11;         // ball radius, p cm (at least 1)
    int kmagnus = 5;        // Magnus factor, a plain multiplier
    int idolepes = 25;      // integration step, p ms
    int timerido = 10;      // tick period, p ms
    int leptek = 100;       // box edge in metres (at least 1)
    // target, box units
    int x0cel = 200, y0cel = 200, z0cel = 0;
    int sorfalszam = 3;     // wall players, 1..10
    int sorfaleltolas = 10; // wall shift, (p - 10) wall units of 0.3 m
    // view: tilt, azimuth and zoom bars
    int Xalfa = 15, Zbeta = 75, nagyitas = 30;

    Scene scene = Scene::Pitch; // "Focipálya és kapu" or "Térben"
    bool sorfal = false;        // the defensive wall stands (pitch mode only)
    bool celpont = false;       // the target is on (space mode only)

    // The air's model, and for the real one the ball and the weather. The
    // textbook model reads none of these.
    AirModel air = AirModel::Textbook;
    BallType ball = BallType::Football5;
    int temperature = 15;  // air temperature, degrees Celsius
    int pressure = 1013;   // air pressure, hPa
    int humidity = 0;      // relative humidity, %
    bool spinDecay = true; // the real ball's spin slowed by the air's torque

    bool operator==(const Parameters&) const = default;
};

// Box units per metre when the box edge is `leptek` metres long.
inline double unitsPerMetreAt(int leptek) {
    return 400.0 / leptek;
}
// Box units per metre of the box in force.
inline double unitspermetre(const Parameters& p) {
    return unitsPerMetreAt(p.leptek);
}

inline bool pitchMode(const Parameters& p) {
    return p.scene == Scene::Pitch;
}

inline Vec3 launchPosition(const Parameters& p) {
    return {double(p.x0), double(p.y0), double(p.z0)};
}
inline Vec3 launchVelocity(const Parameters& p) {
    return {double(p.vx0 - 50), double(p.vy0 - 50), double(p.vz0 - 50)};
}
inline Vec3 launchSpin(const Parameters& p) {
    return {double(p.w0x - 100), double(p.w0y - 100), double(p.w0z - 100)};
}
inline Vec3 wind(const Parameters& p) {
    return {double(p.vszelx - 50), double(p.vszely - 50), double(p.vszelz - 50)};
}
inline Vec3 targetPosition(const Parameters& p) {
    return {double(p.x0cel), double(p.y0cel), double(p.z0cel)};
}
// The step set by the user, in seconds (1 to 25 ms).
inline double timeStep(const Parameters& p) {
    return p.idolepes / 1000.0;
}
// Position of a bar in metres from the box centre: (p - 200) / unitspermetre.
inline double metresFromCentre(const Parameters& p, int position) {
    return (position - 200) / unitspermetre(p);
}

} // namespace sim
