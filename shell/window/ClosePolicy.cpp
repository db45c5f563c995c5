// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ClosePolicy.h"

#include <QScopedValueRollback>

#include "base/ErrorReport.h"
#include "dialogs/TapeKeeper.h"

namespace tabulo {

ClosePolicy::ClosePolicy(std::function<void()> saveSettings,
                         std::function<StoredSettings()> currentSettings, TapeKeeper* tape)
    : m_saveSettings(std::move(saveSettings)),
      m_currentSettings(std::move(currentSettings)),
      m_tape(tape)
{
}

bool ClosePolicy::Close()
{
    bool closes = true;
    // After one failed save, or once the session is ending, the save is quiet and `closes` stays
    // true whatever its result.
    if (m_saveFailed || m_sessionEnding) {
        GuardQuietly(m_saveSettings);
    } else {
        // While the error box is up, its event loop can run EndSession, which sees this flag and
        // leaves the closing to this call. The flag falls back when the block ends.
        const QScopedValueRollback closing(m_closing, true);
        m_saveFailed = !Guard(m_saveSettings);
        // The session may have ended while the box was up.
        closes = !m_saveFailed || m_sessionEnding;
    }
    if (closes && m_tape) {
        if (m_sessionEnding)
            m_tape->SaveQuietly();
        else
            m_tape->SaveAtClose();
    }
    return closes;
}

void ClosePolicy::SaveForSession()
{
    GuardQuietly(m_saveSettings);
    if (m_tape)
        m_tape->SaveQuietly();
}

bool ClosePolicy::EndSession()
{
    // Set before the boxes are ended, so that a Close waiting on one finds it when it resumes.
    m_sessionEnding = true;
    EndErrorBoxes();
    return !m_closing;
}

void ClosePolicy::NoteForExit()
{
    m_noted = m_currentSettings();
    if (m_tape)
        m_tape->NoteWindowState();
}

void ClosePolicy::SaveAtExit()
{
    // Writes whatever NoteForExit copied last, so that must have run before.
    GuardQuietly([this] { SaveSettings(m_noted); });
    if (m_tape)
        m_tape->SaveWithoutWindow();
}

}  // namespace tabulo
