// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulo {

// The profile functions behind ProfileFile: one value read or written per call,
// on the file that SettingsPath() gives for `fileName`.
//
// The file is UTF-8 text (a byte order mark is allowed): "[section]" lines,
// then "key=value" lines. Section and key names match without regard to case,
// blanks around names and values do not count, the first matching section and
// key win, and lines starting with ";" or "#" are comments. A line starting
// with "[" always heads a section, and its name ends at the first "]".

// The longest value text a read gives; a longer stored text is cut there.
constexpr int ProfileValueLimit = 2047;

// The value text, or `defaultText` when the file, the section or the key is
// missing, or the file cannot be read. A key that is present with nothing
// after "=" gives an empty text, not the default.
QString ReadProfileString(const QString& section, const QString& key,
                          const QString& defaultText, const QString& fileName);

// Stores one value and keeps every other line of the file byte for byte.
// An existing entry's line becomes "key=value"; a new key goes after the last
// entry of its section; a new section goes at the end, after an empty line.
// The file is replaced as a whole through a temporary file in its folder, so
// that it is always either the old or the new one; the folder is created when
// missing. Returns false, with the file unchanged, when the file or folder
// cannot be written, when the file exists but cannot be read (writing then
// would lose its other lines), or when the names or the value cannot be
// stored so that they read back: an empty name, a line break or NUL anywhere,
// a section with "]", a key with "=" or starting with "[", ";" or "#".
bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& fileName);

}  // namespace tabulo
