// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulo {

// The user's home folder: $HOME when it is an absolute path, otherwise the
// one the password database gives; empty when neither has one.
QString HomeFolder();

// The user's configuration folder: $XDG_CONFIG_HOME when it names an absolute
// folder, otherwise .config in HomeFolder(); empty without a home folder. It
// may not exist yet.
QString ConfigFolder();

// The user's folder for state kept between runs: $XDG_STATE_HOME when it
// names an absolute folder, otherwise .local/state in HomeFolder(); empty
// without a home folder. It may not exist yet.
QString StateFolder();

// The program's short name: its folder in StateFolder(), its catalogues'
// prefix and the mark of its own temporary and lock files.
constexpr const char* ShortName = "tabulocalc";

// The program's own folder inside StateFolder(), of the tape and the Tape
// window's state; empty without a state folder.
QString ProgramStateFolder();

// Where a settings file name lands. An absolute path stays as it is; any other
// name lies inside ConfigFolder(), and has no place (an empty path) without
// one. A bare name that does not exist with its own spelling picks up an
// existing file whose name differs only in case, so that a hand-made
// "tabcal21.ini" is found for "tabcal21.INI".
QString SettingsPath(const QString& fileName);

// Creates `folder` and its missing parents, readable by the user alone, and
// tells whether it then exists as a folder the user may write into.
bool MakeSettingsFolder(const QString& folder);

// Whether the permission bits of an existing file or folder let the user
// change it. Unlike access(2) this holds for root too: a settings file or
// folder marked read-only is left alone, whoever runs the program.
bool MayChange(const QString& path);

}  // namespace tabulo
