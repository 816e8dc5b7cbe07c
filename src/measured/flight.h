#pragma once

#include "measured/table.h"
#include "sim/parameters.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

#include <vector>

// A measured flight beside the model: the table's points placed at the launch
// point, and the model's position at the table's times.

namespace measured {

// What a table's coordinates are. 3-D: X, Y, Z in the window's axis names (X
// along the box's y axis, towards the goal on the pitch; Y along the box's x
// axis; Z up). A single camera sees one plane: the side view holds the distance
// along X and the height, the top view the distance along X and Y sideways.
enum class Plane { Space, Side, Top };

// The table's rows as displacements from the first row, in metres along the
// box axes, and times since the first row. In 2-D the unseen coordinate is 0.
struct Displacements {
    Plane plane = Plane::Space;
    std::vector<double> time;      // s since the first row
    std::vector<sim::Vec3> metres; // box axes, from the first row's point
    std::vector<int> lines;        // the file's line of each row
    // Where the first row lies from the launch point, m along the box axes: 0
    // until a fit has found it (the first row is a measured point too).
    sim::Vec3 origin;
};

// `plane` is ignored for a 3-D table; a 2-D table with Plane::Space is read as a side view.
Displacements displacements(const Table& table, Plane plane);

// Whether every time and displacement is a finite number within what a flight
// in this program can reach (twice a table's bounds, since they are
// differences of two of its values). A fit refuses a flight beyond them before
// the solver: the model's distances from such points overflow.
bool withinReach(const Displacements& flight);

// The points in box units, the first one at `origin` from the launch point of `p`.
std::vector<sim::Vec3> placeAtLaunch(const Displacements& flight, const sim::Parameters& p);

// Which box axes a plane shows: x, y, z.
struct SeenAxes {
    bool x = true, y = true, z = true;
};
SeenAxes seenAxes(Plane plane);

// Where the recorded flight is at time t (s since its launch), in box units:
// between two recorded points the cubic through both positions with both
// velocities (Hermite); past the last point straight on with its velocity.
// `hint` is the recorded interval to look in first (it is updated), so that
// rising times cost no search. The slot holds at least one point.
sim::Vec3 positionAt(const sim::Slot& slot, double t, double unitspermetre, int& hint);

} // namespace measured
