// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

#include "settings/StoredSettings.h"

namespace tabulo {

// Saves what the program knows when it is ended from inside the event loop
// without a close: Qt's X11 platform calls exit(1) when the connection to the
// X server breaks (the server ended or crashed, an ssh connection dropped),
// and no window may be used by then. What `current` tells is copied each
// time the event loop waits, and a handler run by exit writes that copy; the
// settings file needs no window. Armed from construction to destruction,
// which an ordinary end reaches before exit; the newest one is armed.
// `alsoAtExit` then saves what else needs no window: the tape.
class ExitSave : public QObject {
public:
    ExitSave(std::function<StoredSettings()> current, std::function<void()> alsoAtExit,
             QObject* parent);
    ~ExitSave() override;

private:
    static void SaveAtExit();

    std::function<StoredSettings()> m_current;
    std::function<void()> m_alsoAtExit;
    StoredSettings m_last;
};

}  // namespace tabulo
