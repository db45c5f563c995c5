// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "settings/StoredSettings.h"

namespace tabulo {

class TapeKeeper;

// What each way of ending the program saves, in which order, and what it
// shows; the main window asks it. Each writes the settings first, then the
// tape and the Tape window's state, each file on its own:
// - the window's close: a failed settings save shows the error box and keeps
//   the window open, once; the next close tries again and ends whatever comes
//   of it. A failed tape shows its box the first time and never keeps the
//   window open.
// - the session manager's request to save: no box, and the window stays (a
//   logout may still be cancelled).
// - the end of the session: nobody is there to answer a box; one that is up
//   ends, a close whose box was up goes on as a close at the end of the
//   session, and every close ends.
// - an exit without a close (Qt's at a lost X connection): what was noted
//   when the event loop last waited, no window touched, no box.
class ClosePolicy {
public:
    // `saveSettings` writes the settings now and throws on a fault;
    // `currentSettings` tells what it would write. The tape's keeper may be
    // null; it outlives the policy.
    ClosePolicy(std::function<void()> saveSettings, std::function<StoredSettings()> currentSettings,
                TapeKeeper* tape);

    // The window's close; tells whether the window closes.
    bool Close();
    // The session manager's request to save.
    void SaveForSession();
    // The end of the session; tells whether the window is to be closed now,
    // false while a close is under way.
    bool EndSession();
    // Copies what an exit without a close writes, while windows may be used.
    void NoteForExit();
    // Writes that copy.
    void SaveAtExit();

private:
    std::function<void()> m_saveSettings;
    std::function<StoredSettings()> m_currentSettings;
    TapeKeeper* m_tape;
    StoredSettings m_noted;
    bool m_saveFailed = false;     // a close was abandoned for a failed save
    bool m_sessionEnding = false;  // the session ended: no box, and the close ends
    bool m_closing = false;        // a close's box may be up
};

}  // namespace tabulo
