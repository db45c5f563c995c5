// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniProfile.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tabulo {
namespace {

using namespace std::string_literals;

// A text that does not parse fails the test without stopping it: the caller goes on with an empty
// profile, and the remaining rows still run. The printed bytes show which text it was.
IniProfile Parsed(const std::string& bytes)
{
    std::optional<IniProfile> profile = IniProfile::Parse(bytes);
    EXPECT_TRUE(profile) << "not parsed: " << ::testing::PrintToString(bytes);
    return profile ? *profile : IniProfile();
}

// The result is copied into a string of its own, so it does not depend on the local buffer handed
// to FileBytes.
std::string Bytes(const IniProfile& profile)
{
    std::string converted;
    return profile.FileBytes(converted);
}

// UTF-16 bytes with their byte order mark.
std::string Utf16(std::u16string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // The loop copies code units and checks nothing, so a surrogate pair becomes two units in
    // their usual order and an unpaired surrogate goes through unchanged, which one of the write
    // rows relies on.
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // Only the bytes within a unit change places: "[" is 00 5B in big endian and 5B 00 in
        // little endian.
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

struct ReadRow {
    const char* name;
    // A std::string rather than a char pointer, because UTF-16 text contains zero bytes that would
    // end a C string early.
    std::string file;
    const char* section;
    const char* key;
    // nullopt means that no such entry exists, whereas an empty string is an entry with nothing
    // after its "=".
    std::optional<QString> expected;
};

TEST(IniProfileRead, ValuesAndMissingEntries)
{
    // Ten characters over the limit, so the last row fails if the value is returned whole.
    const QString longValue(ProfileValueLimit + 10, 'x');
    // Some rows fix choices that are easy to break. Only the first section of a name is searched,
    // so a Left in a second [Form] is not found. One matching pair of quotes is taken off and the
    // blanks inside it stay, so ' 200 ' yields " 200 " with its blanks. Names match without case
    // beyond ASCII too, which a plain byte comparison would miss. A header that lacks its "]"
    // still opens the section.
    const ReadRow rows[] = {
        {"missing section", "[Other]\nLeft=1\n", "Form", "Left", std::nullopt},
        {"missing key", "[Form]\nTop=1\n", "Form", "Left", std::nullopt},
        {"empty file", "", "Form", "Left", std::nullopt},
        {"plain entry", "[Form]\nLeft=100\n", "Form", "Left", "100"},
        {"names without case", "[fORM]\nlEFT=100\n", "Form", "LEFT", "100"},
        {"names without case beyond ASCII", "[\xC3\x89T\xC3\x89]\nCL\xC3\x89=1\n", "\u00e9t\u00e9",
         "cl\u00e9", "1"},
        {"blanks around names and value", "  [ Form ]  \n \t Left \t=  100 \t\n", "Form", "Left",
         "100"},
        {"blanks around the asked names", "[Form]\nLeft=100\n", "  Form ", " Left  ", "100"},
        {"blanks inside the value stay", "[Form]\nLeft= 1 0 \n", "Form", "Left", "1 0"},
        {"empty value is not missing", "[Memory]\nContents=\n", "Memory", "Contents", ""},
        {"value with = and ]", "[Form]\nKey=a=b]c\n", "Form", "Key", "a=b]c"},
        {"value in double quotes", "[Memory]\nContents=\"12.5\"\n", "Memory", "Contents", "12.5"},
        {"value in single quotes", "[Form]\nLeft=' 200 '\n", "Form", "Left", " 200 "},
        {"unmatched quotes stay", "[Form]\nKey=\"a'\n", "Form", "Key", "\"a'"},
        {"lone quote stays", "[Form]\nKey=\"\n", "Form", "Key", "\""},
        {"key with inner space", "[Form]\nShow Hint=0\n", "Form", "show hint", "0"},
        {"first of two keys", "[Form]\nLeft=1\nLeft=2\n", "Form", "Left", "1"},
        {"first of two sections", "[Form]\nTop=5\n[Form]\nLeft=2\n", "Form", "Left",
         std::nullopt},
        {"key of the next section", "[Form]\nTop=5\n[Audible]\nLeft=2\n", "Form", "Left",
         std::nullopt},
        {"entry before any section", "Left=3\n[Form]\nTop=5\n", "Form", "Left", std::nullopt},
        {"comment is no entry", "[Form]\n;Left=3\n# Left=4\n", "Form", "Left", std::nullopt},
        {"line without =", "[Form]\nLeft\n", "Form", "Left", std::nullopt},
        {"header without ]", "[Form\nLeft=6\n", "Form", "Left", "6"},
        {"text after ]", "[Form] old\nLeft=6\n", "Form", "Left", "6"},
        {"CRLF line ends", "[Form]\r\nLeft=7\r\nTop=8\r\n", "Form", "Top", "8"},
        {"CR line ends", "[Form]\rLeft=7\rTop=8\r", "Form", "Top", "8"},
        {"mixed line ends", "[Form]\rLeft=7\r\nTop=8\n\n\r[Memory]\rContents=3", "Memory",
         "Contents", "3"},
        {"no final line end", "[Form]\nLeft=9", "Form", "Left", "9"},
        {"byte order mark", "\xEF\xBB\xBF[Form]\nLeft=10\n", "Form", "Left", "10"},
        {"UTF-8 value", "[Memory]\nContents=\xC3\xB7\n", "Memory", "Contents", "\u00f7"},
        {"UTF-16 little endian", Utf16(u"[Form]\r\nLeft=11\r\n", false), "Form", "Left", "11"},
        {"UTF-16 big endian", Utf16(u"[Form]\nLeft=\u00f7\U0001F600\n", true), "Form", "Left",
         QString::fromUtf16(u"\u00f7\U0001F600")},
        {"value cut at the limit", "[Form]\nKey=" + longValue.toStdString() + "\n", "Form", "Key",
         longValue.left(ProfileValueLimit)},
    };
    for (const ReadRow& row : rows) {
        // All rows run within one test, so the trace is what names the failing row.
        SCOPED_TRACE(row.name);
        // The optionals are compared whole, so a missing entry does not pass for an empty value.
        EXPECT_EQ(Parsed(row.file).Value(QString::fromUtf8(row.section),
                                         QString::fromUtf8(row.key)),
                  row.expected);
    }
}

TEST(IniProfileRead, TextsThatCannotBeWrittenBackAreRefused)
{
    // The mark takes 2 bytes and the seven units 14, so the added "x" makes 17. The last byte is
    // half a unit, which no UTF-16 text could give back on saving.
    EXPECT_FALSE(IniProfile::Parse(Utf16(u"[Form]\n", false) + "x"))
        << "UTF-16 of an odd length";
}

struct WriteRow {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    QString value;
    // Compared byte for byte, including line ends, byte order mark and encoding.
    std::string after;
};

TEST(IniProfileWrite, ResultingFile)
{
    // The text mixes blanks around "=", an empty line and comments, so a write that tidied up the
    // lines it should leave alone would show.
    const std::string kept =
        "; written by hand\n"
        "[Form]\n"
        "Left = 12\n"
        "Colour=blue\n"
        "\n"
        "# about the sound\n"
        "[Audible]\n"
        "Warning Beep=1\n";
    // A replaced line takes the caller's spelling of the key, while the header keeps the file's. A
    // new key goes right after the section's last entry, or after the header if there is none, so
    // the empty line and comment that lead to the next section stay with it. A new section is set
    // off by one empty line, which is not added if the file already ends in one. A new line copies
    // the ending of the line before it: a CR in front of an empty LF line would merge with it into
    // one CRLF and lose the empty line.
    const WriteRow rows[] = {
        {"first write makes section and key", "", "Form", "Left", "500", "[Form]\nLeft=500\n"},
        {"replacing keeps every other line", kept, "Form", "Left", "-20",
         "; written by hand\n[Form]\nLeft=-20\nColour=blue\n\n# about the sound\n[Audible]\n"
         "Warning Beep=1\n"},
        {"replacing matches without case", kept, "FORM", "colour", "red",
         "; written by hand\n[Form]\nLeft = 12\ncolour=red\n\n# about the sound\n[Audible]\n"
         "Warning Beep=1\n"},
        {"new key after the section's last entry", kept, "Form", "Top", "400",
         "; written by hand\n[Form]\nLeft = 12\nColour=blue\nTop=400\n\n# about the sound\n"
         "[Audible]\nWarning Beep=1\n"},
        {"new section at the end after an empty line", kept, "Memory", "Contents", "0",
         kept + "\n[Memory]\nContents=0\n"},
        {"new section after a file's empty last line", "[Form]\n\n", "Memory", "Contents", "0",
         "[Form]\n\n[Memory]\nContents=0\n"},
        {"new key in an empty section", "[Form]\n[Audible]\n", "Form", "Left", "1",
         "[Form]\nLeft=1\n[Audible]\n"},
        {"only the first of two keys", "[Form]\nLeft=1\nLeft=2\n", "Form", "Left", "3",
         "[Form]\nLeft=3\nLeft=2\n"},
        {"commented key is not replaced, new key after the header", "[Form]\n;Left=1\n", "Form",
         "Left", "3", "[Form]\nLeft=3\n;Left=1\n"},
        {"file without final line end, new key", "[Form]\nLeft=1", "Form", "Top", "2",
         "[Form]\nLeft=1\nTop=2\n"},
        {"file without final line end, new section", "[Form]\nLeft=1", "Memory", "Contents",
         "0", "[Form]\nLeft=1\n\n[Memory]\nContents=0\n"},
        {"replacing the last line keeps it without end", "[Form]\nLeft=1", "Form", "Left", "2",
         "[Form]\nLeft=2"},
        {"CRLF file gets CRLF lines", "[Form]\r\nLeft=1\r\n", "Memory", "Contents", "0",
         "[Form]\r\nLeft=1\r\n\r\n[Memory]\r\nContents=0\r\n"},
        {"CR file gets CR lines", "[Form]\rLeft=1\r", "Form", "Top", "2",
         "[Form]\rLeft=1\rTop=2\r"},
        {"CR file without final line end", "[Form]\rLeft=1", "Memory", "Contents", "0",
         "[Form]\rLeft=1\r\r[Memory]\rContents=0\r"},
        {"a new line takes the ending of the line before it", "[Form]\nLeft=1\r\n\n", "Form",
         "Top", "2", "[Form]\nLeft=1\r\nTop=2\r\n\n"},
        {"a CR file's new line before an empty LF line keeps both", "[Form]\rLeft=1\n\n", "Form",
         "Top", "2", "[Form]\rLeft=1\nTop=2\n\n"},
        {"byte order mark stays", "\xEF\xBB\xBF[Form]\nLeft=1\n", "Form", "Left", "2",
         "\xEF\xBB\xBF[Form]\nLeft=2\n"},
        {"only a byte order mark", "\xEF\xBB\xBF", "Form", "Left", "1",
         "\xEF\xBB\xBF[Form]\nLeft=1\n"},
        {"blanks around the given names are dropped", "", " Form ", " Left ", "1",
         "[Form]\nLeft=1\n"},
        {"value with = and ]", "", "Form", "Key", "a=b]c", "[Form]\nKey=a=b]c\n"},
        {"value starting with a byte order mark", "", "Form", "Key", QChar(0xFEFF) + QString("x"),
         "[Form]\nKey=\xEF\xBB\xBFx\n"},
        {"UTF-16 little endian stays so", Utf16(u"[Form]\r\nLeft=1\r\n", false), "Memory",
         "Contents", "\xC3\xB7",
         Utf16(u"[Form]\r\nLeft=1\r\n\r\n[Memory]\r\nContents=\u00f7\r\n", false)},
        {"UTF-16 big endian stays so", Utf16(u"[Form]\nLeft=1\n", true), "Form", "Left", "2",
         Utf16(u"[Form]\nLeft=2\n", true)},
        {"UTF-16 unpaired surrogates elsewhere stay",
         Utf16(u"; \xD800 and \xDC00\n[Form]\nLeft=1\n", false), "Form", "Top", "2",
         Utf16(u"; \xD800 and \xDC00\n[Form]\nLeft=1\nTop=2\n", false)},
    };
    for (const WriteRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row parses its own profile, so no write carries over to the next row.
        IniProfile profile = Parsed(row.before);
        EXPECT_TRUE(
            profile.SetValue(QString::fromUtf8(row.section), QString::fromUtf8(row.key), row.value));
        // The bytes are checked first, then the value is read from the same profile, so the text
        // and the lookup have to agree after a write.
        EXPECT_EQ(Bytes(profile), row.after);
        EXPECT_EQ(profile.Value(QString::fromUtf8(row.section), QString::fromUtf8(row.key)),
                  row.value.trimmed());
    }
}

TEST(IniProfileWrite, ASaveOfManyEntriesIsTheSameAsOneAtATime)
{
    // Every write sees the ones before it: new keys follow the new keys.
    IniProfile profile = Parsed("[Form]\r\nTop=1\r\n; end of the form\r\n");
    // The sections are interleaved on purpose. Left, Show Hint and Extended line up behind Top,
    // each after the one written before, and all stay above the comment that ends the form. Top
    // exists already and is changed in place. Other comes after Memory was made, yet has to go
    // back into Audible, ahead of the empty line that parts the two.
    const char* const entries[][3] = {
        {"Form", "Left", "5"},       {"Form", "Top", "6"},      {"Form", "Show Hint", "1"},
        {"Audible", "Beep", "1"},    {"Memory", "Contents", "0"}, {"Audible", "Other", "2"},
        {"Form", "Extended", "0"},
    };
    // A refused write would make the whole expected text wrong, so the test stops here instead of
    // reporting what follows from it.
    for (const auto& entry : entries)
        ASSERT_TRUE(profile.SetValue(QString(entry[0]), QString(entry[1]), QString(entry[2])));
    const std::string once = Bytes(profile);
    EXPECT_EQ(once,
              "[Form]\r\nTop=6\r\nLeft=5\r\nShow Hint=1\r\nExtended=0\r\n; end of the form\r\n"
              "\r\n[Audible]\r\nBeep=1\r\nOther=2\r\n\r\n[Memory]\r\nContents=0\r\n");
    // Reading back after all the writes shows that later insertions did not disturb the entries
    // found earlier.
    for (const auto& entry : entries)
        EXPECT_EQ(profile.Value(QString(entry[0]), QString(entry[1])), QString(entry[2]));

    // Parsing the saved bytes anew checks the file itself, not what the first profile still holds.
    // Each entry now exists, so every write replaces a line with the same text.
    IniProfile again = Parsed(once);
    for (const auto& entry : entries)
        ASSERT_TRUE(again.SetValue(QString(entry[0]), QString(entry[1]), QString(entry[2])));
    EXPECT_EQ(Bytes(again), once) << "a second save changes nothing";
}

// The fields are QString because a zero character or an unpaired surrogate has to reach SetValue
// intact.
struct UnsafeRow {
    const char* name;
    QString section;
    QString key;
    QString value;
};

TEST(IniProfileWrite, RefusesWhatWouldNotReadBack)
{
    // Each row would change its meaning when written as text. The first value would end at 1 and
    // start a section Evil with an entry of its own. The key "Le=ft" with value 1 would read back
    // as key Le with value "ft=1", since the first "=" divides the line. "[Left" would be taken
    // for a header, and ";Left" for a comment. A key of blanks is empty once trimmed. An unpaired
    // surrogate has no UTF-8 form.
    const UnsafeRow rows[] = {
        {"line break in value", "Form", "Left", "1\n[Evil]\nx=1"},
        {"carriage return in value", "Form", "Left", "1\r2"},
        {"NUL in value", "Form", "Left", QString("1") + QChar(0) + "2"},
        {"unpaired surrogate in value", "Form", "Left", QString(QChar(0xD800))},
        {"line break in key", "Form", "Le\nft", "1"},
        {"line break in section", "Fo\nrm", "Left", "1"},
        {"] in section", "Fo]rm", "Left", "1"},
        {"= in key", "Form", "Le=ft", "1"},
        {"key that heads a section", "Form", "[Left", "1"},
        {"key that is a comment", "Form", ";Left", "1"},
        {"key that is a # comment", "Form", "#Left", "1"},
        {"empty key", "Form", "", "1"},
        {"blank key", "Form", "  ", "1"},
        {"empty section", "", "Left", "1"},
    };
    // The file already holds Form and Left, so a write that got partway before it was refused
    // would leave a visible trace.
    const std::string before = "[Form]\nLeft=5\n";
    for (const UnsafeRow& row : rows) {
        SCOPED_TRACE(row.name);
        IniProfile profile = Parsed(before);
        EXPECT_FALSE(profile.SetValue(row.section, row.key, row.value));
        // A refusal has to be complete: no changed value, no added line and no new section may
        // remain, so a caller can go on with the same profile.
        EXPECT_EQ(Bytes(profile), before);
    }
}

}  // namespace
}  // namespace tabulo
