// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>

namespace startup {

using Clock = std::chrono::steady_clock;

// What a program drew into its window over a stretch of time, as the X
// server's damage reports give it: one rectangle for each drawing request.
struct Drawing {
    int Rectangles = 0;
    long long Pixels = 0;
    std::optional<Clock::time_point> First;
    std::optional<Clock::time_point> Last;
};

struct MappedWindow {
    Window Id = 0;
    Clock::time_point At;
};

// The benchmark's own connection to the X server: sees every top-level
// window created and mapped, what is drawn into it (XDamage), and types keys
// (XTEST). The programs measured run without a window manager, so their
// windows are the root's children.
class XServerProbe {
public:
    XServerProbe();
    ~XServerProbe();
    XServerProbe(const XServerProbe&) = delete;
    XServerProbe& operator=(const XServerProbe&) = delete;

    // The first top-level window of process `pid` to be mapped; nothing when
    // none is mapped before the deadline.
    std::optional<MappedWindow> WaitForMap(pid_t pid, Clock::time_point deadline);

    // What is drawn into `window` from now until the first drawing is
    // followed by `quiet` without any, or until the deadline.
    Drawing CollectDrawing(Window window, Clock::duration quiet, Clock::time_point deadline);

    // Gives `window` the keyboard focus, as a window manager would on a click.
    void Focus(Window window);
    // Presses or releases the key that types this key symbol.
    void Key(unsigned long keySymbol, bool press);

private:
    // The next event, or false at the deadline.
    bool NextEvent(XEvent& event, Clock::time_point deadline);
    // Starts damage reports for a new top-level window; true for damage events.
    bool Track(const XEvent& event);
    pid_t WindowPid(Window window);

    Display* m_display;
    int m_damageEvent = 0;
    Atom m_pidAtom;
    std::map<Window, unsigned long> m_damages;
    // Damage reports read while waiting for something else.
    std::map<Window, Drawing> m_unclaimed;
};

}  // namespace startup
