// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tabulo {

// Ends the program when the desktop session ends, through `end` (a close
// that saves): on SIGTERM and SIGHUP, which session managers and systemd
// send at logout, and on the session manager's request to save. A signal
// only writes to a pipe; `end` runs from the event loop. One at a time; the
// old signal handlers come back when it goes.
class SessionEnd : public QObject {
public:
    SessionEnd(std::function<void()> end, QObject* parent);
    ~SessionEnd() override;

private:
    void Ended();

    std::function<void()> m_end;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace tabulo
