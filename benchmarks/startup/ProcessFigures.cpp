// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessFigures.h"

#include <dirent.h>

#include <fstream>
#include <sstream>

namespace startup {
namespace {

// Reads the figures of another process from its folder under /proc while it runs. SumFields serves
// the two memory figures, CpuNanoseconds adds up the threads one by one, and MapsFile searches the
// list of mappings. A process that is already gone gives 0 or false, not an error, so callers must
// ask before they stop it.
std::string ProcPath(pid_t pid, const char* file)
{
    return "/proc/" + std::to_string(pid) + "/" + file;
}

// The sum of the fields named in `names` (lines "Name:   value kB").
long long SumFields(const std::string& path, std::initializer_list<const char*> names)
{
    std::ifstream in(path);
    std::string line;
    long long sum = 0;
    while (std::getline(in, line)) {
        for (const char* name : names) {
            const std::string prefix = std::string(name) + ":";
            // The colon in the prefix rules out longer names that begin alike. stoll skips the
            // blanks and stops at the unit: "VmRSS:   5120 kB" adds 5120.
            if (line.compare(0, prefix.size(), prefix) == 0)
                sum += std::stoll(line.substr(prefix.size()));
        }
    }
    return sum;
}

}  // namespace

long long CpuNanoseconds(pid_t pid)
{
    const std::string tasks = ProcPath(pid, "task");
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    long long sum = 0;
    while (const dirent* entry = readdir(dir)) {
        // Passes over "." and "..", which are no threads.
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        // The first number in schedstat is the time spent on the CPU. A thread that ended since
        // readdir leaves nothing to read and adds nothing.
        long long onCpu = 0;
        if (in >> onCpu)
            sum += onCpu;
    }
    closedir(dir);
    return sum;
}

long long ResidentKiB(pid_t pid)
{
    return SumFields(ProcPath(pid, "status"), {"VmRSS"});
}

long long PrivateKiB(pid_t pid)
{
    return SumFields(ProcPath(pid, "smaps_rollup"), {"Private_Dirty"});
}

bool MapsFile(pid_t pid, const std::string& part)
{
    std::ifstream in(ProcPath(pid, "maps"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace startup
