#pragma once
// How many threads are worth starting for work that keeps a core busy.

namespace velisto {

// The CPUs this process may run on: its affinity mask, as taskset or a
// container's CPU set limit it, not the machine's count of cores (which
// std::thread::hardware_concurrency says). At least 1.
int usableCores();

} // namespace velisto
