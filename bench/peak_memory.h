#pragma once
// The resident memory of this process as the kernel counts it (VmRSS), its
// peak (VmHWM), and starting the peak's count anew, to measure how much one
// step adds at its peak to what the process held before.
#include <fstream>
#include <malloc.h>
#include <string>

// Starts the peak count anew from what is resident now (Linux 4.0 and later).
inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A value of /proc/self/status ("VmRSS:", "VmHWM:") in megabytes.
inline double memoryStatusMegabytes(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return 0;
}

// Measures the peak of one step: created right before it, read right after.
class PeakAboveStart {
public:
    // Memory freed before is handed back first, so that what the step
    // takes counts however the allocator had kept it.
    PeakAboveStart() : m_start((malloc_trim(0), memoryStatusMegabytes("VmRSS:"))) { resetPeakMemory(); }
    // How far the peak since the start rose above what was resident then, in megabytes.
    double megabytes() const { return memoryStatusMegabytes("VmHWM:") - m_start; }

private:
    double m_start;
};
