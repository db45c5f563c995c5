// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabulo {

// The longest value text a read gives; a longer stored text is cut there.
constexpr int ProfileValueLimit = 2047;

// The text of one settings file, parsed once; reads and writes work on it in
// memory, and FileBytes() gives the whole file back for one write.
//
// The file is text: "[section]" lines, then "key=value" lines. Section and
// key names match without regard to case, blanks around names and values do
// not count, the first matching section and key win, and lines starting with
// ";" or "#" are comments. A line starting with "[" always heads a section,
// and its name ends at the first "]". Lines end with LF, CRLF or a lone CR.
// The text is UTF-8 (a byte order mark is allowed), or UTF-16 in either byte
// order when it starts with a byte order mark; it is written back in the
// same encoding, and new lines take the ending of the line before them.
//
// Memory stays a small multiple of the file: the bytes themselves and eight
// bytes for each section and entry line.
class IniProfile {
public:
    // A file that does not exist yet: written as UTF-8 with LF endings.
    IniProfile() = default;

    // The file's bytes, parsed; nothing when they are no text this class can
    // write back as it was (UTF-16 of an odd length), or too large to index.
    // Throws std::bad_alloc when memory runs out.
    static std::optional<IniProfile> Parse(std::string bytes);

    // The value text, or nothing when the section or the key is missing. A
    // key that is present with nothing after "=" gives an empty text. A value
    // in a pair of matching quotes is read without them.
    std::optional<QString> Value(QStringView section, QStringView key) const;

    // Stores one value and keeps every other line byte for byte. An existing
    // entry's line becomes "key=value" with its own ending; a new key goes
    // after the last entry of its section; a new section goes at the end,
    // after an empty line. Returns false, with nothing changed, when the names
    // or the value cannot be stored as one line that finds them again: an
    // empty name, a line break, NUL or unpaired surrogate anywhere, a section
    // with "]", a key with "=" or starting with "[", ";" or "#". Any other
    // value is written as it is, and reads back as Value reads every value:
    // without blanks around it or a pair of matching quotes, and cut at
    // ProfileValueLimit characters.
    bool SetValue(QStringView section, QStringView key, QStringView value);

    // The whole file in its own encoding: the text itself for UTF-8, else
    // `converted`, filled.
    const std::string& FileBytes(std::string& converted) const;

private:
    enum class Encoding { Utf8, Utf16LE, Utf16BE };

    // A section or entry line: where it starts in m_text, and a hash of its
    // folded name that lets a search skip the lines that cannot match.
    struct Record {
        std::uint32_t Start;
        std::uint32_t Tag;  // top bit set for a section header
    };

    // The first record in [from, to) with the tag and the name.
    std::optional<std::size_t> FindRecord(std::size_t from, std::size_t to, std::uint32_t tag,
                                          QStringView name) const;
    std::optional<std::size_t> FindSection(QStringView section) const;
    std::optional<std::size_t> FindEntry(std::size_t header, QStringView key) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::string LineEnding() const;
    // Replaces `length` bytes at `at` by `text`; the records from `firstMoved`
    // on lie behind the change.
    void Splice(std::size_t at, std::size_t length, const std::string& text,
                std::size_t firstMoved);
    void AppendSection(QStringView section, const std::string& entry, std::uint32_t keyTag);

    Encoding m_encoding = Encoding::Utf8;
    // The text as UTF-8 (UTF-16 files converted, unpaired surrogates kept as
    // three-byte sequences so that they go back unchanged); m_begin skips a
    // UTF-8 byte order mark, which stays in place.
    std::string m_text;
    std::size_t m_begin = 0;
    std::vector<Record> m_records;
};

}  // namespace tabulo
