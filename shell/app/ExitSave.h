// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace tabulo {

// Saves what the program knows when it is ended from inside the event loop
// without a close: Qt's X11 platform calls exit(1) when the connection to the
// X server breaks (the server ended or crashed, an ssh connection dropped),
// and no window may be used by then. `note` copies what such an exit writes
// each time the event loop waits, when every change of the last events is in
// place; a handler run by exit writes that copy through `save`, which uses no
// window. Armed from construction to destruction, which an ordinary end
// reaches before exit; the newest one is armed.
class ExitSave : public QObject {
public:
    ExitSave(std::function<void()> note, std::function<void()> save, QObject* parent);
    ~ExitSave() override;

private:
    static void SaveAtExit();

    std::function<void()> m_save;
};

}  // namespace tabulo
