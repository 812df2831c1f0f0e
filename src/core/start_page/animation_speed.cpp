/*
 * Works out the next speed from a copy of the current one; a step in one direction lifts the stop
 * of the other.
 */
#include "start_page/animation_speed.h"

namespace velisto {

AnimationSpeed faster(AnimationSpeed speed)
{
    speed.slowerEnabled = true;
    // Above 251 ms a step still leaves more than 1 ms.
    if (speed.interval > kIntervalStep + 1) {
        speed.interval -= kIntervalStep;
    } else {
        speed.interval = kFastestInterval;
        speed.fasterEnabled = false;
    }
    return speed;
}

AnimationSpeed slower(AnimationSpeed speed)
{
    // Counting from 0 keeps the steps on multiples of 250: 1, 250, 500 instead of 1, 251, 501.
    if (!speed.fasterEnabled) {
        speed.fasterEnabled = true;
        speed.interval = 0;
    }
    if (speed.interval < kSlowestInterval) {
        speed.interval += kIntervalStep;
    } else {
        speed.interval = kSlowestInterval;
        speed.slowerEnabled = false;
    }
    return speed;
}

} // namespace velisto
