// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionEnd.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tabulo {
namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
// The newest SessionEnd takes the signals. Its handler stays when it goes,
// and then drops them: the program is ending, its saves are done or under
// way, and the default action would kill it before its exit.
SessionEnd* g_current = nullptr;
volatile sig_atomic_t g_writeEnd = -1;

extern "C" void OnSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds an end that has not been seen yet.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

// nohup and a shell's background jobs start a program with these ignored,
// and mean it to go on at a hangup or at the terminal's Ctrl+C.
bool StaysIgnored(int signal, const struct sigaction& old)
{
    return signal != SIGTERM && old.sa_handler == SIG_IGN;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> save, std::function<bool()> end, QObject* parent)
    : QObject(parent), m_save(std::move(save)), m_end(std::move(end))
{
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(m_pipe[0], bytes, sizeof bytes) > 0) {
            }
            End();
        });
        if (!g_current) {
            struct sigaction action {};
            action.sa_handler = OnSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            for (int signal : Signals) {
                struct sigaction old {};
                ::sigaction(signal, nullptr, &old);
                if (!StaysIgnored(signal, old))
                    ::sigaction(signal, &action, nullptr);
            }
        }
        g_current = this;
        g_writeEnd = m_pipe[1];
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { m_save(); });
        // The session manager's "die" reaches the program as a Quit event to
        // the application. Qt would close every window with it, the Tape
        // window before a close whose box is up has written its state: an
        // end begun here takes the event, and the main window's close ends
        // the program. A filter of the application sees every event: it
        // only compares.
        application->installEventFilter(this);
    }
}

SessionEnd::~SessionEnd()
{
    if (g_current == this) {
        g_writeEnd = -1;
        g_current = nullptr;
    }
    for (int fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Quit && watched == QCoreApplication::instance() && End();
}

bool SessionEnd::End()
{
    if (m_ended)
        return false;
    m_ended = true;
    return m_end();
}

}  // namespace tabulo
