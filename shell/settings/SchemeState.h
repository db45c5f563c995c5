// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulo {

// The colour scheme the desktop asked for at the last run, kept beside the
// tape (ProgramStateFolder()) so that the next start draws its first frame in it
// before the desktop can be asked. The file holds the scheme's name and
// exists only for a scheme that has one: a start in the classic scheme
// reads nothing. The settings file knows nothing of it.
QString SchemeStatePath();
// The name, or an empty one without a file or a state folder.
QString LoadSchemeName();
// Writes the name, or removes the file for an empty one, when it changed;
// false on a fault, which leaves the next start in the old scheme until
// the desktop answers.
bool SaveSchemeName(const QString& name);

}  // namespace tabulo
