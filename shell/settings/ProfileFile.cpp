// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include "settings/ProfileStorage.h"
#include "settings/SettingsLocation.h"
#include "settings/WriteFailure.h"

#include <cstdint>
#include <new>
#include <utility>

namespace tabulo {

namespace {

// Turns the stored text of a settings file into integers, booleans and strings and back, on one
// parsed profile held in memory. The constructor loads that profile and notes whether the file
// could be read; reads fall back to the caller's default, while failed writes end in a thrown
// WriteFailure. Integer and boolean reads go through ReadString and ParseIniInteger, and their
// writes through WriteString. Changes reach the disk only when UpdateFile runs.
int HexDigit(QChar c)
{
    if (c >= '0' && c <= '9')
        return c.unicode() - '0';
    if (c >= 'a' && c <= 'f')
        return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<int> ParseIniInteger(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const QStringView rest = text.mid(at);
    qsizetype prefix = 0;
    // The two-character forms are tested first; a leading "0" without "x" stays a decimal digit,
    // so "010" reads as 10.
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        prefix = 2;
    else if (rest.startsWith('$') || rest.startsWith('x') || rest.startsWith('X'))
        prefix = 1;

    if (prefix > 0) {
        const QStringView digits = rest.mid(prefix);
        // With at most eight digits of four bits each, the shifts below cannot push a digit out of
        // the 32 bits.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        std::uint32_t pattern = 0;
        for (QChar c : digits) {
            const int digit = HexDigit(c);
            if (digit < 0)
                return std::nullopt;
            pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
        }
        // Unsigned negation wraps without undefined behaviour: "-$10" turns 0x10 into 0xFFFFFFF0,
        // which reads as -16.
        if (negative)
            pattern = 0u - pattern;
        return static_cast<int>(static_cast<std::int32_t>(pattern));
    }

    if (rest.isEmpty())
        return std::nullopt;
    // The negative range reaches one further, so "-2147483648" is accepted and "2147483648" is
    // not.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t magnitude = 0;
    for (QChar c : rest) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

ProfileFile::ProfileFile(const QString& fileName)
    : m_fileName(fileName), m_path(SettingsPath(fileName))
{
    // Reads then work on the empty profile and give defaults; UpdateFile refuses the empty path.
    if (m_path.isEmpty())
        return;
    StoredFile file = ReadStoredFile(m_path);
    // A missing file passes on with its empty bytes; only an unreadable one bars a later
    // UpdateFile.
    if (file.FileState == StoredFile::State::Unreadable) {
        m_readable = false;
        return;
    }
    try {
        if (std::optional<IniProfile> parsed = IniProfile::Parse(std::move(file.Bytes)))
            m_profile = std::move(*parsed);
        else
            m_readable = false;
    } catch (const std::bad_alloc&) {
        m_readable = false;
    }
}

int ProfileFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    // An absent entry comes back as empty text, which does not parse, so it takes the default just
    // as a malformed number does.
    const QString text = ReadString(section, key, QString());
    return ParseIniInteger(text).value_or(defaultValue);
}

bool ProfileFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // "2" and "-1" are true; "yes" is no integer and gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool ProfileFile::Holds(const QString& section, const QString& key) const
{
    try {
        return m_profile.Value(section, key).has_value();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

QString ProfileFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    try {
        return m_profile.Value(section, key).value_or(defaultValue);
    } catch (const std::bad_alloc&) {
        return defaultValue;
    }
}

void ProfileFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void ProfileFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void ProfileFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Stays false both when SetValue refuses and when memory runs out, so both end in the same
    // WriteFailure.
    bool stored = false;
    try {
        stored = m_profile.SetValue(section, key, value);
    } catch (const std::bad_alloc&) {
    }
    if (!stored)
        FailToWrite();
}

void ProfileFile::UpdateFile()
{
    // FailToWrite throws, so the replace below is not reached and the file on disk stays
    // untouched.
    if (m_path.isEmpty() || !m_readable)
        FailToWrite();
    bool written = false;
    try {
        // Must outlive the replace, since FileBytes may return a reference to it.
        std::string converted;
        written = ReplaceStoredFile(m_path, m_profile.FileBytes(converted));
    } catch (const std::bad_alloc&) {
    }
    if (!written)
        FailToWrite();
}

void ProfileFile::FailToWrite() const
{
    throw WriteFailure(m_fileName);
}

}  // namespace tabulo
