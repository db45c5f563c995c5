// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

#include <functional>
#include <memory>

namespace tabulo {

class TAboutCalc;
class TInstructions;
class TapeKeeper;

// A secondary window built when it is first opened, then kept hidden between
// openings, so that it keeps its size, place and scroll position; a start
// pays for none of it. Closing the main window ends the program even while
// it is shown. The window is kept where the program keeps it, and outlives
// the main window; copies of this refer to the same window.
template <typename Window>
class BuiltWhenFirstOpened {
public:
    BuiltWhenFirstOpened() = default;
    explicit BuiltWhenFirstOpened(std::unique_ptr<Window>& window) : m_window(&window) {}

    // Finishes the window once it is made, before it is first opened.
    std::function<void(Window&)> Finish;

    Window& Opened() const
    {
        if (!*m_window) {
            *m_window = std::make_unique<Window>();
            (*m_window)->setAttribute(Qt::WA_QuitOnClose, false);
            if (Finish)
                Finish(**m_window);
        }
        return **m_window;
    }
    // Null until it is first opened, or where the program keeps none.
    Window* Built() const { return m_window ? m_window->get() : nullptr; }

private:
    std::unique_ptr<Window>* m_window = nullptr;
};

// The windows that the main window opens, and the tape's keeper, which
// builds the Tape window when first shown and writes the tape at the close;
// they outlive the main window.
struct SecondaryWindows {
    BuiltWhenFirstOpened<TInstructions> Instructions;
    BuiltWhenFirstOpened<TAboutCalc> AboutCalc;
    TapeKeeper* Tape = nullptr;
};

}  // namespace tabulo
