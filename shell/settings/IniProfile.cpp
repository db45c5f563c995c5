// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniProfile.h"

#include "settings/Utf16Bytes.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace tabulo {

namespace {

// A record's tag is a 31-bit hash of the line's name with this top bit set for section headers.
// One integer compare therefore rules out most lines, and a header never matches an entry of the
// same name.
constexpr std::uint32_t SectionBit = 0x80000000u;
const std::string Utf8Mark("\xEF\xBB\xBF");
const std::string Utf16LEMark("\xFF\xFE");
const std::string Utf16BEMark("\xFE\xFF");

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Cuts the same blanks as Trimmed does in the file's text, so a caller's name and a name in the
// file are compared on equal terms.
QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A half-open range of byte offsets into the text, so that parsing a line copies nothing; Begin
// equal to End is empty.
struct Span {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// Where the content of the line starting at `at` ends: at its line break or
// at the end of the text.
std::size_t ContentEnd(const std::string& text, std::size_t at)
{
    const char* data = text.data();
    const std::size_t size = text.size();
    while (at < size) {
        const char c = data[at];
        // The first comparison turns away nearly every character at once. The cast keeps the bytes
        // of multi-byte UTF-8 characters, negative where char is signed, from passing it.
        if (static_cast<unsigned char>(c) <= '\r' && (c == '\n' || c == '\r'))
            return at;
        ++at;
    }
    return size;
}

// The start of the next line, past the break at `contentEnd`.
std::size_t NextLine(const std::string& text, std::size_t contentEnd)
{
    // With no break left this returns the offset it was given, at the end of the text. Callers
    // compare the two offsets to tell whether the line has an ending.
    if (contentEnd >= text.size())
        return text.size();
    // CR followed by LF is one break of two bytes; a CR or LF alone is a break of one.
    if (text[contentEnd] == '\r' && contentEnd + 1 < text.size() && text[contentEnd + 1] == '\n')
        return contentEnd + 2;
    return contentEnd + 1;
}

Span Trimmed(const std::string& text, Span span)
{
    while (span.Begin < span.End && IsBlank(text[span.Begin]))
        ++span.Begin;
    while (span.End > span.Begin && IsBlank(text[span.End - 1]))
        --span.End;
    return span;
}

enum class Kind { Other, Section, Entry };

struct LineParts {
    Kind LineKind = Kind::Other;
    Span Name;   // without blanks around it
    Span Value;  // entries only, without blanks around it
};

// Splits one line on demand. Records keep only a line's start, so lookups parse the line again
// here. Blank lines, comments and lines without "=" come back as Other.
LineParts ParseLine(const std::string& text, std::size_t begin, std::size_t end)
{
    LineParts parts;
    const Span content = Trimmed(text, {begin, end});
    if (content.Begin == content.End)
        return parts;
    const char* data = text.data();
    const auto position = [&](char wanted) {
        // Gives the end of the content when the character is absent, so a header without "]" takes
        // its name from the rest of the line.
        return static_cast<std::size_t>(
            std::find(data + content.Begin, data + content.End, wanted) - data);
    };
    const char first = data[content.Begin];
    if (first == '[') {
        parts.LineKind = Kind::Section;
        // Whatever follows the first "]" is left out of the name: "[ a ] x" is the section "a".
        parts.Name = Trimmed(text, {content.Begin + 1, position(']')});
    } else if (first != ';' && first != '#') {
        // The first "=" divides the line, so "a = b = c" has the name "a" and the value "b = c".
        const std::size_t equals = position('=');
        if (equals != content.End) {
            parts.LineKind = Kind::Entry;
            parts.Name = Trimmed(text, {content.Begin, equals});
            parts.Value = Trimmed(text, {equals + 1, content.End});
        }
    }
    return parts;
}

QString Decode(const std::string& text, Span span)
{
    // Unlike QString::fromUtf8, keeps a U+FEFF at the start of a value.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(text.data() + span.Begin,
                                  static_cast<qsizetype>(span.End - span.Begin)));
}

std::uint32_t Mix(std::uint32_t hash, char32_t point)
{
    // Unsigned arithmetic wraps on overflow, which is defined and gives the same hash on every
    // run.
    return (hash ^ static_cast<std::uint32_t>(point)) * 16777619u;
}

// A hash of the name as SameName compares it: by case-folded code points.
std::uint32_t NameHash(QStringView name)
{
    std::uint32_t hash = 2166136261u;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t point = name[i].unicode();
        // A surrogate pair is folded as one code point; an unpaired surrogate is hashed as it
        // stands.
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        hash = Mix(hash, QChar::toCaseFolded(point));
    }
    return hash & ~SectionBit;
}

// The same hash straight from the text, without decoding ASCII names.
std::uint32_t NameHash(const std::string& text, Span name)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = name.Begin; i < name.End; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The first non-ASCII byte drops the partial hash and starts over on the decoded name, as
        // case folding needs whole code points.
        if (c >= 0x80)
            return NameHash(Decode(text, name));
        // Lowering A to Z is the case folding of ASCII, so both overloads give equal hashes for
        // equal names. Lookups hash the caller's name with the other one and depend on this.
        hash = Mix(hash, c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return hash & ~SectionBit;
}

bool HasLineBreakOrNul(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(0));
}

// Names and values that would not read back as written, or would break the
// lines around them.
bool CanStore(QStringView section, QStringView key, QStringView value)
{
    if (section.isEmpty() || key.isEmpty())
        return false;
    for (QStringView text : {section, key, value}) {
        if (HasLineBreakOrNul(text) || !text.isValidUtf16())
            return false;
    }
    // "a]b" would read back as the section "a", and a key "a=b" as the key "a". A value may hold
    // "=", because only the first one on the line divides it.
    if (section.contains(u']') || key.contains(u'='))
        return false;
    // A key starting with one of these would turn its line into a header or a comment.
    return !key.startsWith(u'[') && !key.startsWith(u';') && !key.startsWith(u'#');
}

bool IsBlankLine(const std::string& text, std::size_t begin, std::size_t end)
{
    // An empty range counts as blank too.
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(begin),
                       text.begin() + static_cast<std::ptrdiff_t>(end),
                       [](char c) { return IsBlank(c); });
}

}  // namespace

std::optional<IniProfile> IniProfile::Parse(std::string bytes)
{
    IniProfile profile;
    // The mark decides the encoding; without one the bytes are taken as UTF-8. Input shorter than
    // two bytes matches neither mark.
    const bool little = bytes.compare(0, 2, Utf16LEMark) == 0;
    const bool big = bytes.compare(0, 2, Utf16BEMark) == 0;
    if (little || big) {
        // UTF-16 comes in two-byte units, so an odd size means a broken file, which is refused.
        if (bytes.size() % 2 != 0)
            return std::nullopt;
        profile.m_encoding = little ? Encoding::Utf16LE : Encoding::Utf16BE;
        // The UTF-16 mark is left out of the text, and FileBytes puts it back.
        profile.m_text = Utf16ToUtf8(bytes.data() + 2, bytes.size() - 2, big);
        // Frees the original bytes before the records are allocated.
        bytes = std::string();
    } else {
        profile.m_text = std::move(bytes);
        // The UTF-8 mark stays in the text and is only skipped for parsing, so FileBytes can
        // return the text as it is.
        if (profile.m_text.compare(0, Utf8Mark.size(), Utf8Mark) == 0)
            profile.m_begin = Utf8Mark.size();
    }
    const std::string& text = profile.m_text;
    // Room for the lines a save adds, with offsets that still fit.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() / 2)
        return std::nullopt;

    // Allocated once, for a record on every line: the room that comment
    // and empty lines leave unused is never touched, so it takes no memory.
    const std::size_t breaks =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                 std::count(text.begin(), text.end(), '\r'));
    // CR LF counts twice, which only reserves more than needed; the extra 16 leave room for
    // records that SetValue adds.
    profile.m_records.reserve(breaks + 16);
    for (std::size_t at = profile.m_begin; at < text.size();) {
        const std::size_t end = ContentEnd(text, at);
        const LineParts parts = ParseLine(text, at, end);
        if (parts.LineKind != Kind::Other) {
            const std::uint32_t kindBit = parts.LineKind == Kind::Section ? SectionBit : 0;
            profile.m_records.push_back(
                {static_cast<std::uint32_t>(at), NameHash(text, parts.Name) | kindBit});
        }
        at = NextLine(text, end);
    }
    return profile;
}

// Looks through records from `from` up to but not including `to`. Equal tags may still be a hash
// collision, so the decoded name settles it. The first match wins, so a repeated name further down
// is not seen.
std::optional<std::size_t> IniProfile::FindRecord(std::size_t from, std::size_t to,
                                                  std::uint32_t tag, QStringView name) const
{
    for (std::size_t i = from; i < to; ++i) {
        if (m_records[i].Tag != tag)
            continue;
        const std::size_t start = m_records[i].Start;
        const LineParts parts = ParseLine(m_text, start, ContentEnd(m_text, start));
        if (SameName(Decode(m_text, parts.Name), name))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniProfile::FindSection(QStringView section) const
{
    return FindRecord(0, m_records.size(), NameHash(section) | SectionBit, section);
}

// Index of the next header's record, or the record count for the last section. This relies on the
// records staying in file order.
std::size_t IniProfile::SectionEnd(std::size_t header) const
{
    std::size_t end = header + 1;
    while (end < m_records.size() && !(m_records[end].Tag & SectionBit))
        ++end;
    return end;
}

std::optional<std::size_t> IniProfile::FindEntry(std::size_t header, QStringView key) const
{
    // The search starts behind the header, so entries above the file's first header are never
    // found.
    return FindRecord(header + 1, SectionEnd(header), NameHash(key), key);
}

std::optional<QString> IniProfile::Value(QStringView section, QStringView key) const
{
    const auto header = FindSection(TrimBlanks(section));
    if (!header)
        return std::nullopt;
    const auto entry = FindEntry(*header, TrimBlanks(key));
    if (!entry)
        return std::nullopt;
    const std::size_t start = m_records[*entry].Start;
    const QString text = Decode(m_text, ParseLine(m_text, start, ContentEnd(m_text, start)).Value);
    QStringView value = text;
    // A value in a pair of matching quotes is read without them.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    qsizetype length = std::min<qsizetype>(value.size(), ProfileValueLimit);
    // Never keep half of a character that takes two UTF-16 units.
    if (length < value.size() && value[length - 1].isHighSurrogate())
        --length;
    return value.left(length).toString();
}

std::string IniProfile::LineEnding() const
{
    // The first line's break stands for the whole file; a text without any break gets "\n".
    const std::size_t end = ContentEnd(m_text, m_begin);
    const std::size_t next = NextLine(m_text, end);
    return next > end ? m_text.substr(end, next - end) : std::string("\n");
}

// Replaces `length` bytes at `at` and shifts the starts of the records from index `firstMoved` on,
// which must be the first one behind the change.
void IniProfile::Splice(std::size_t at, std::size_t length, const std::string& text,
                        std::size_t firstMoved)
{
    m_text.replace(at, length, text);
    const std::uint32_t added = static_cast<std::uint32_t>(text.size());
    const std::uint32_t removed = static_cast<std::uint32_t>(length);
    for (std::size_t i = firstMoved; i < m_records.size(); ++i)
        m_records[i].Start = m_records[i].Start + added - removed;
}

// Sets the new section off by an empty line. After "[a]\nx=1" it adds "\n\n[b]\nk=v\n": the first
// break ends the old last line, the second makes the empty one. The header then starts at 9 and
// the entry at 13.
void IniProfile::AppendSection(QStringView section, const std::string& entry,
                               std::uint32_t keyTag)
{
    std::string ending = LineEnding();
    std::string added;
    if (m_text.size() > m_begin) {
        // The last line, and the break that ends it, if any.
        std::size_t contentEnd = m_text.size();
        if (m_text.back() == '\n' || m_text.back() == '\r')
            contentEnd -= m_text.size() >= 2 && m_text.compare(m_text.size() - 2, 2, "\r\n") == 0
                              ? 2
                              : 1;
        std::size_t start = contentEnd;
        while (start > m_begin && m_text[start - 1] != '\n' && m_text[start - 1] != '\r')
            --start;
        if (contentEnd == m_text.size())
            added += ending;
        else
            ending = m_text.substr(contentEnd);
        if (!IsBlankLine(m_text, start, contentEnd))
            added += ending;
    }
    // Both offsets are taken before their line is added to `added`, while its size still marks
    // where that line will start.
    const std::size_t header = m_text.size() + added.size();
    added += '[' + section.toUtf8().toStdString() + ']' + ending;
    const std::size_t line = m_text.size() + added.size();
    added += entry + ending;
    m_text += added;
    // Header first, then entry, at the end of the list, which keeps the file order SectionEnd
    // needs.
    m_records.push_back({static_cast<std::uint32_t>(header), NameHash(section) | SectionBit});
    m_records.push_back({static_cast<std::uint32_t>(line), keyTag});
}

bool IniProfile::SetValue(QStringView section, QStringView key, QStringView value)
{
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    if (!CanStore(section, key, value))
        return false;
    const std::string entry = (key.toString() + u'=' + value.toString()).toUtf8().toStdString();
    const std::uint32_t keyTag = NameHash(key);
    const auto header = FindSection(section);
    if (!header) {
        AppendSection(section, entry, keyTag);
        return true;
    }
    if (const auto found = FindEntry(*header, key)) {
        const std::size_t start = m_records[*found].Start;
        // Replaces the whole line but not its break, so "  Key = 1" becomes "Key=2", spelled as
        // the caller gave the key. The record itself keeps its start and tag; only later ones
        // move.
        Splice(start, ContentEnd(m_text, start) - start, entry, *found + 1);
        return true;
    }
    // After the section's last entry, or after its header when it has none.
    const std::size_t last = SectionEnd(*header) - 1;
    const std::size_t contentEnd = ContentEnd(m_text, m_records[last].Start);
    const std::size_t next = NextLine(m_text, contentEnd);
    std::string added;
    std::string ending;
    if (next == contentEnd) {
        // The file's last line, without an ending of its own.
        ending = LineEnding();
        added = ending;
    } else {
        ending = m_text.substr(contentEnd, next - contentEnd);
    }
    // Past the break that was added to end the old last line, if there was one.
    const std::size_t line = next + added.size();
    added += entry + ending;
    // Shifts the later records before the new one is inserted, whose offset is already final.
    Splice(next, 0, added, last + 1);
    m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(last + 1),
                     {static_cast<std::uint32_t>(line), keyTag});
    return true;
}

// For UTF-8 the result refers to the profile's own text and `converted` is left alone; otherwise
// it refers to `converted`. It is valid only while that string lives unchanged.
const std::string& IniProfile::FileBytes(std::string& converted) const
{
    if (m_encoding == Encoding::Utf8)
        return m_text;
    const bool big = m_encoding == Encoding::Utf16BE;
    converted = (big ? Utf16BEMark : Utf16LEMark) + Utf8ToUtf16(m_text, big);
    return converted;
}

}  // namespace tabulo
