// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

namespace startup {

// CPU time of all the process's live threads, in nanoseconds, from the
// scheduler's own accounting (exact, unlike the clock ticks of /proc/PID/stat).
long long CpuNanoseconds(pid_t pid);

// Resident set size, and the private memory: the pages that only this
// process has written to (its heap, stacks and relocated data), in KiB. The
// clean pages of files are left out, which count as private only while no
// other process happens to map the same library.
long long ResidentKiB(pid_t pid);
long long PrivateKiB(pid_t pid);

// Whether a file whose path contains `part` is mapped into the process.
bool MapsFile(pid_t pid, const std::string& part);

}  // namespace startup
