// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServerProbe.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <stdexcept>

namespace startup {
namespace {

// Windows come and go while the probe looks at them: their errors are normal.
int IgnoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores this value. What matters is that returning replaces the default handler, which
    // would print the error and end the process.
    return 0;
}

// Areas are summed, not merged: two drawings of 100 by 20 over the same spot count as 2 rectangles
// and 4000 pixels. First is set once, Last moves with every call.
void Add(Drawing& drawing, const XRectangle& area, Clock::time_point at)
{
    ++drawing.Rectangles;
    // The cast comes before the multiplication because two 16-bit sides can overflow an int.
    drawing.Pixels += static_cast<long long>(area.width) * area.height;
    if (!drawing.First)
        drawing.First = at;
    drawing.Last = at;
}

}  // namespace

XServerProbe::XServerProbe() : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        throw std::runtime_error("cannot open the X display");
    XSetErrorHandler(IgnoreErrors);
    int damageError = 0;
    int major = 0;
    int minor = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    // The server assigns the extension's event numbers at run time, so Track needs this base to
    // recognise a damage event.
    if (!XDamageQueryExtension(m_display, &m_damageEvent, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(m_display, &xtestEvent, &xtestError, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    // On the root window this mask reports the creation, mapping and destruction of its direct
    // children.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    // Waits until the server has handled the selection, so that a program started after the
    // constructor can't create its window unseen. False keeps events already queued.
    XSync(m_display, False);
}

XServerProbe::~XServerProbe()
{
    XCloseDisplay(m_display);
}

// Events already queued are returned even after the deadline; only waiting is limited by it.
bool XServerProbe::NextEvent(XEvent& event, Clock::time_point deadline)
{
    // XPending comes before poll because Xlib may already have read events into its own queue,
    // where poll on the socket would not see them. It also sends buffered requests.
    while (!XPending(m_display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        // The cast above drops fractions, so 2.7 ms left becomes a wait of 3 ms. The result of
        // poll isn't needed, since the loop checks both the queue and the time again.
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    XNextEvent(m_display, &event);
    return true;
}

bool XServerProbe::Track(const XEvent& event)
{
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(m_display)) {
        // From creation on, so that no drawing after the map can come first.
        const Window window = event.xcreatewindow.window;
        m_damages[window] = XDamageCreate(m_display, window, XDamageReportRawRectangles);
        // Sends the request at once, to keep the gap between the window's creation and its first
        // report short.
        XFlush(m_display);
    } else if (event.type == DestroyNotify) {
        m_damages.erase(event.xdestroywindow.window);
        m_unclaimed.erase(event.xdestroywindow.window);
    }
    return event.type == m_damageEvent + XDamageNotify;
}

// Gives -1 when the window has no usable process id, which matches no real process.
pid_t XServerProbe::WindowPid(Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        // Xlib hands 32-bit properties over as longs, even where a long has 64 bits, hence the
        // read through unsigned long.
        if (format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

std::optional<MappedWindow> XServerProbe::WaitForMap(pid_t pid, Clock::time_point deadline)
{
    // Drops counts left by earlier waits, so they can't be added to the next window's drawing.
    m_unclaimed.clear();
    XEvent event;
    while (NextEvent(event, deadline)) {
        const Clock::time_point at = Clock::now();
        if (Track(event)) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            Add(m_unclaimed[damage.drawable], damage.area, at);
            continue;
        }
        // Override-redirect windows, such as menus and tooltips, don't count as the program's
        // window.
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        if (event.xmap.event != DefaultRootWindow(m_display))
            continue;
        if (WindowPid(event.xmap.window) == pid) {
            // Drawing into a window that is not mapped leaves no pixels.
            m_unclaimed.erase(event.xmap.window);
            return MappedWindow{event.xmap.window, at};
        }
    }
    return std::nullopt;
}

// With no drawing at all this waits for the full deadline. Otherwise each drawing moves the end:
// with a quiet time of 200 ms, drawings at 1000 and 1150 ms end the wait at 1350 ms, unless the
// deadline comes first.
Drawing XServerProbe::CollectDrawing(Window window, Clock::duration quiet, Clock::time_point deadline)
{
    // Starts with the reports that arrived while another wait was reading events, then erases them
    // so they are counted once.
    Drawing drawing = m_unclaimed[window];
    m_unclaimed.erase(window);
    XEvent event;
    for (;;) {
        const Clock::time_point until = drawing.Last ? std::min(deadline, *drawing.Last + quiet) : deadline;
        if (!NextEvent(event, until))
            return drawing;
        const Clock::time_point at = Clock::now();
        if (!Track(event))
            continue;
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // Drawing in other windows is kept, so a later call for such a window begins with it.
        if (damage.drawable == window)
            Add(drawing, damage.area, at);
        else
            Add(m_unclaimed[damage.drawable], damage.area, at);
    }
}

void XServerProbe::Focus(Window window)
{
    // The server refuses focus to a window that is not viewable; IgnoreErrors swallows that error,
    // so the caller gets no sign of it.
    XSetInputFocus(m_display, window, RevertToPointerRoot, CurrentTime);
    XFlush(m_display);
}

// Only this one key is faked. A full keystroke takes two calls, a press and then a release, and a
// modifier needs calls of its own.
void XServerProbe::Key(unsigned long keySymbol, bool press)
{
    const KeyCode code = XKeysymToKeycode(m_display, keySymbol);
    XTestFakeKeyEvent(m_display, code, press ? True : False, CurrentTime);
    XFlush(m_display);
}

}  // namespace startup
