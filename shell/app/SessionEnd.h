// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace tabulo {

// Ends the program when the desktop session ends, through `end` (a close
// that saves): on SIGTERM and SIGHUP, which session managers and systemd
// send at logout, and on the session manager's request to save. A signal
// only writes to a pipe; `end` runs from the event loop. The newest one takes
// the signals; the old signal handlers come back when it goes.
class SessionEnd : public QObject {
public:
    SessionEnd(std::function<void()> end, QObject* parent);
    ~SessionEnd() override;

private:
    std::function<void()> m_end;
    int m_pipe[2] = {-1, -1};  // the signal handler writes, the event loop reads
};

}  // namespace tabulo
