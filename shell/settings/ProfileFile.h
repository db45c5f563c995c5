// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tabulo {

// The settings file object: opened for one load or one save, released at the
// end of it. Each read or write is one profile call on the file (IniProfile.h);
// a bare file name resolves in the user's configuration folder.
class ProfileFile {
public:
    explicit ProfileFile(const QString& fileName);

    const QString& FileName() const { return m_fileName; }

    // A missing file, section or key, or a value that does not read as an
    // integer (ParseIniInteger), gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer with the default 1 or 0; any integer but 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // The text as stored, at most ProfileValueLimit characters.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Throw tabulo::Exception("Unable to write to " + FileName()) on failure;
    // a failed write leaves the file as it was. Integers are written in plain
    // decimal, booleans as "1" and "0".
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteString(const QString& section, const QString& key, const QString& value);

private:
    QString m_fileName;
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
