#pragma once

// The world box: positions are in box units, 0 to 400 on every axis, z upward.
// In the pitch mode the ground is the plane z = 200 and the centre of the goal
// line is (200, 400, 200).

namespace sim {

inline constexpr int center = 200;      // the box centre on every axis
inline constexpr double boxSize = 400;  // edge of the box in box units
inline constexpr double groundZ = 200;  // the pitch lies at mid-height
inline constexpr double wallheight = 8; // top of the wall players' heads, 2 m on the pitch
inline constexpr int maxPoints = 2501;  // the launch point and 2500 steps per slot
inline constexpr int slotCount = 10;    // flights kept side by side

} // namespace sim
