// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace tabulo {

// Where the program reports a fault: a modal message box in the program, a
// recorder in tests.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // caption: the application title (ApplicationTitle); text: the box
    // text (ErrorBoxText).
    virtual void Show(const QString& caption, const QString& text) = 0;
};

// The box in use; the program's message box unless a test installed another.
void InstallErrorBox(ErrorBox* box);

// Shows the fault in the error box, as the box shows it. The calculator's
// faults carry their message as what().
void ReportError(const std::exception& fault);

// Ends every box of the program's that is up, as if answered: at the end of
// the session nobody is there to answer one.
void EndErrorBoxes();

// Runs a body and tells whether it ran to its end; a fault stops at this
// edge and goes to `onFault`.
template <typename Body, typename OnFault>
bool CatchFault(Body&& body, OnFault&& onFault)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& fault) {
        onFault(fault);
        return false;
    }
}

// Runs one handler body; every fault stops at this edge and is reported, so
// that no exception ever travels through Qt's event loop. Tells whether the
// body ran to its end.
template <typename Body>
bool Guard(Body&& body)
{
    return CatchFault(std::forward<Body>(body), ReportError);
}

// The same where nobody is there to answer a box: a fault only ends the body.
template <typename Body>
bool GuardQuietly(Body&& body)
{
    return CatchFault(std::forward<Body>(body), [](const std::exception&) {});
}

}  // namespace tabulo
