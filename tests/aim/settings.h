#pragma once

#include "sim/parameters.h"

namespace aim_test {

// "Foci 1": a free kick from (2.5, 20, 0) m over a wall of five at
// (-12, 40, 10) m/s with a spin of 15 1/s about the vertical.
inline sim::Parameters foci1() {
    sim::Parameters p;
    p.idolepes = 25;
    p.timerido = 1;
    p.leptek = 100;
    p.sorfal = true;
    p.sorfalszam = 5;
    p.sorfaleltolas = 10;
    p.x0 = 210;
    p.y0 = 280;
    p.z0 = 200;
    p.vx0 = 38;
    p.vy0 = 90;
    p.vz0 = 60;
    p.w0x = 100;
    p.w0y = 100;
    p.w0z = 115;
    return p;
}

// "Foci 2": a free kick from (5, 33.2, 0) m over a wall of seven shifted one
// place, at (2, 30, 4) m/s with a spin of -25 1/s about the vertical.
inline sim::Parameters foci2() {
    sim::Parameters p = foci1();
    p.sorfalszam = 7;
    p.sorfaleltolas = 9;
    p.x0 = 220;
    p.y0 = 332;
    p.vx0 = 52;
    p.vy0 = 80;
    p.vz0 = 54;
    p.w0z = 75;
    return p;
}

// "Foci 3": from the corner flag on the goal line, no wall.
inline sim::Parameters foci3() {
    sim::Parameters p = foci1();
    p.sorfal = false;
    p.x0 = 40;
    p.y0 = 400;
    p.vx0 = 78;
    p.vy0 = 44;
    p.vz0 = 67;
    p.w0z = 84;
    return p;
}

// "Térben1" with "Célpont" on: the target where the space defaults put it, the
// box centre, 86.6 m from the start in the box's top corner.
inline sim::Parameters terben1WithTarget() {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    p.idolepes = 25;
    p.timerido = 1;
    p.leptek = 100;
    p.x0 = p.y0 = p.z0 = 400;
    p.vx0 = 50;
    p.vy0 = 50;
    p.vz0 = 40;
    p.w0x = 130;
    p.w0y = 70;
    p.w0z = 100;
    p.kozegsuruseg = 130;
    p.labdasuruseg = 100;
    p.sugar = 15;
    p.kmagnus = 10;
    p.celpont = true;
    p.x0cel = p.y0cel = p.z0cel = 200;
    return p;
}

} // namespace aim_test
