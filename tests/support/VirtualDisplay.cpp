// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace tabulo::testing {

VirtualDisplay::VirtualDisplay()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    m_server = fork();
    if (m_server == 0) {
        close(pipeEnds[0]);
        // Xvfb writes the display number it took to this descriptor.
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
               "640x480x24", static_cast<char*>(nullptr));
        std::perror("Xvfb");
        // _exit skips the exit handlers and the unflushed stdio buffers that the child copied from
        // the test process.
        _exit(127);
    }
    // With the parent's write end closed, a server that dies early gives end of file, so the loop
    // below stops at once instead of waiting out the poll.
    close(pipeEnds[1]);
    std::string number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char ch = 0;
    // The 20 seconds start afresh for each byte; "42" and a newline make the name ":42".
    while (m_server > 0 && poll(&ready, 1, 20000) == 1 && read(pipeEnds[0], &ch, 1) == 1 &&
           ch != '\n')
        number += ch;
    close(pipeEnds[0]);
    if (!number.empty())
        m_name = ':' + number;
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    // Reaps the child, so that no zombie stays.
    waitpid(m_server, nullptr, 0);
}

}  // namespace tabulo::testing
