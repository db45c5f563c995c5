// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace startup {

// A program started by the benchmark, with the benchmark's environment
// changed by a few variables (an empty value unsets one). Ended and reaped
// when the object goes.
class ChildProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    ChildProcess(const std::vector<std::string>& command, const Environment& changes);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    bool Running();
    // SIGTERM, then SIGKILL when it has not gone within the grace time.
    void Stop(double graceSeconds = 5);

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
};

}  // namespace startup
