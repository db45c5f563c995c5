#pragma once

#include <sys/types.h>

#include <string>

namespace startup {

// CPU time of all the process's live threads, in nanoseconds, from the
// scheduler's own accounting (exact, unlike the clock ticks of /proc/PID/stat).
long long CpuNanoseconds(pid_t pid);

// Resident set size, and the private part of it (pages no other process
// shares), in KiB.
long long ResidentKiB(pid_t pid);
long long PrivateKiB(pid_t pid);

// Whether a file whose path contains `part` is mapped into the process.
bool MapsFile(pid_t pid, const std::string& part);

}  // namespace startup
