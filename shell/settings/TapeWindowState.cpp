// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TapeWindowState.h"

#include <QCoreApplication>

#include <algorithm>

#include "settings/PlaceLimit.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsLocation.h"
#include "settings/WriteFailure.h"

namespace tabulo {
namespace {

// Keeps the Tape window's place, its shown mark and its save folder in a small file of the
// program's state folder. Loading and saving take the path from the same function and share these
// entry names, so a renamed entry no longer finds what an earlier run stored. Without a state
// folder loading returns the defaults, while saving throws.
const QString Section = QStringLiteral("Tape");
const QString Left = QStringLiteral("Left");
const QString Top = QStringLiteral("Top");
const QString Width = QStringLiteral("Width");
const QString Height = QStringLiteral("Height");
const QString Shown = QStringLiteral("Shown");
const QString SaveFolder = QStringLiteral("SaveFolder");

}  // namespace

QString TapeWindowStatePath()
{
    const QString folder = ProgramStateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/tape-window.ini");
}

TapeWindowState LoadTapeWindowState()
{
    TapeWindowState state;
    const QString path = TapeWindowStatePath();
    if (path.isEmpty())
        return state;
    const ProfileFile ini(path);
    // Within what a window can have, so that no edge of the rectangle
    // overflows.
    const auto read = [&ini](const QString& entry, int least) {
        // A missing entry reads as 0. A width of -5 is raised to 0 and so counts as no size below.
        return std::clamp(ini.ReadInteger(Section, entry, 0), least, PlaceLimit);
    };
    const int width = read(Width, 0);
    const int height = read(Height, 0);
    // Left and Top may be negative, as on a screen left of the main one, so only the size tells
    // whether a place was stored.
    if (width > 0 && height > 0)
        state.Place = QRect(read(Left, -PlaceLimit), read(Top, -PlaceLimit), width, height);
    state.Shown = ini.ReadBool(Section, Shown, false);
    state.SaveFolder = ini.ReadString(Section, SaveFolder, QString());
    return state;
}

void SaveTapeWindowState(const TapeWindowState& state)
{
    const QString path = TapeWindowStatePath();
    if (path.isEmpty())
        throw WriteFailure(
            QCoreApplication::translate("tabulo::TapeWindowState", "the Tape window's state"));
    ProfileFile ini(path);
    // Without a place the four entries are not touched, rather than written as zeros.
    if (state.Place) {
        ini.WriteInteger(Section, Left, state.Place->left());
        ini.WriteInteger(Section, Top, state.Place->top());
        // Width and height, not the right and bottom edges, because loading hands these four
        // numbers to QRect in that form.
        ini.WriteInteger(Section, Width, state.Place->width());
        ini.WriteInteger(Section, Height, state.Place->height());
    }
    ini.WriteBool(Section, Shown, state.Shown);
    if (!state.SaveFolder.isEmpty())
        ini.WriteString(Section, SaveFolder, state.SaveFolder);
    ini.UpdateFile();
}

}  // namespace tabulo
