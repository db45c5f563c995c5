// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace tabulo {

// What the Tape window keeps between runs, beside the tape (ProgramStateFolder()):
// where it was, whether it was shown at the close, and the folder of its
// last Save As. The settings file
// knows nothing of it.
struct TapeWindowState {
    std::optional<QRect> Place;  // the frame's place and the inner size
    bool Shown = false;
    QString SaveFolder;          // where the last Save As wrote; empty for none

    bool operator==(const TapeWindowState& other) const
    {
        return Place == other.Place && Shown == other.Shown && SaveFolder == other.SaveFolder;
    }
};

// The state file's path; empty without a state folder.
QString TapeWindowStatePath();
// A missing or unreadable file, or a place without a size, gives no place.
TapeWindowState LoadTapeWindowState();
// Throws WriteFailure on a fault: the file's path, or "the Tape window's
// state" without a state folder.
void SaveTapeWindowState(const TapeWindowState& state);

}  // namespace tabulo
