/*
 * Counts the CPUs in the affinity mask, or the hardware's threads if that query fails.
 */
#include "base/usable_cores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace velisto {

int usableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    // hardware_concurrency() returns 0 when the count is unknown, hence the floor of 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace velisto
