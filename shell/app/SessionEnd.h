// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace tabulo {

// Ends the program when the desktop session ends, through `end` (a close
// that saves, false when the program was ending already): on SIGTERM and
// SIGHUP, which session managers and systemd send at logout, on SIGINT
// (Ctrl+C in a terminal), and when the session manager tells the program to
// quit. Its request to save only saves (`save`):
// a logout may still be cancelled, and the calculator must then stay. A
// signal only writes to a pipe; `end` runs from the event loop, once: a second
// ending signal is dropped and the save in progress goes on. SIGHUP and
// SIGINT that the program was started ignoring (nohup, a background job)
// stay ignored. The newest one takes the signals; once it has gone, the
// program is ending, and they are dropped until its exit.
class SessionEnd : public QObject {
public:
    SessionEnd(std::function<void()> save, std::function<bool()> end, QObject* parent);
    ~SessionEnd() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether this call began the end.
    bool End();

    std::function<void()> m_save;
    std::function<bool()> m_end;
    bool m_ended = false;
    int m_pipe[2] = {-1, -1};  // the signal handler writes, the event loop reads
};

}  // namespace tabulo
