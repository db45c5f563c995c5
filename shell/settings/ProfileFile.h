// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/IniProfile.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tabulo {

// The settings file of one load or one save: read and parsed once when the
// object is made, its entries then read and changed in memory, and written
// back whole by UpdateFile(). A bare file name resolves in the user's
// configuration folder (SettingsPath).
class ProfileFile {
public:
    explicit ProfileFile(const QString& fileName);

    // Whether the file has the entry, whatever its value.
    bool Holds(const QString& section, const QString& key) const;

    // A missing file, section or key, a file that cannot be read, or a value
    // that does not read as an integer (ParseIniInteger), gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer with the default 1 or 0; any integer but 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // The text as stored, at most ProfileValueLimit characters.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Change the entry in memory, as IniProfile::SetValue does. Integers are
    // written in plain decimal, booleans as "1" and "0". A name or value that
    // cannot be stored throws, as a failed UpdateFile() does.
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Writes the whole file in one replace (ReplaceStoredFile). Throws
    // WriteFailure(the file name), whose message is "Unable to write to " and
    // the name, with the file as it was, when that fails, when the file exists but could not be read
    // (writing it would lose its other lines), or when there is no place for
    // it (no home folder).
    void UpdateFile();

private:
    [[noreturn]] void FailToWrite() const;

    QString m_fileName;
    QString m_path;  // empty without a configuration folder
    bool m_readable = true;
    IniProfile m_profile;
};

// The integer rule of the settings file: leading spaces, one optional sign,
// then decimal digits within the 32-bit signed range, or hexadecimal digits
// (at most 8) after "$", "x", "X", "0x" or "0X". Nothing else may follow.
// Eight hexadecimal digits cover the whole 32-bit pattern, so "$FFFFFFFF" is
// -1 and "$80000000" is -2147483648; a sign before hexadecimal digits negates
// that 32-bit value, wrapping as the pattern does ("-$80000000" stays
// -2147483648). Empty, stray or trailing characters (a space included) and
// decimal values out of range give nothing.
std::optional<int> ParseIniInteger(QStringView text);

}  // namespace tabulo
