#include "sim/goal.h"

#include "sim/world.h"

#include <cmath>

namespace sim {

GoalCrossing judgeGoalCrossing(Vec3 at) {
    // Written so that NaN is outside.
    if (!(std::abs(at.x - goalCentreX) < goalHalfWidth)) return GoalCrossing::Wide;
    if (!(at.z - groundZ < goalHeight)) return GoalCrossing::Over;
    return GoalCrossing::Goal;
}

} // namespace sim
