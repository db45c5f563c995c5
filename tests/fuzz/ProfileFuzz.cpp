// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings reader and writer: any file text, then a
// series of writes. Checked: the text goes back unchanged, each write reads
// back as written and loses no other line, every earlier write still reads
// back, and a second save of the same writes changes no byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/IniProfile.h"

namespace {

using tabulo::IniProfile;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "profile fuzz: %s\n", what);
        std::abort();
    }
}

std::string Bytes(const IniProfile& profile)
{
    std::string converted;
    return profile.FileBytes(converted);
}

// The file as code units, so that a UTF-16 line break is one unit too.
std::u16string Units(const std::string& bytes)
{
    std::u16string units;
    const bool little = bytes.compare(0, 2, "\xFF\xFE") == 0;
    const bool big = bytes.compare(0, 2, "\xFE\xFF") == 0;
    if (!little && !big)
        return std::u16string(bytes.begin(), bytes.end());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(big ? first << 8 | second : second << 8 | first);
    }
    return units;
}

// What a write replaced is at most the inside of one line.
bool ChangesOneLineAtMost(const std::string& beforeBytes, const std::string& afterBytes)
{
    const std::u16string before = Units(beforeBytes);
    const std::u16string after = Units(afterBytes);
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::u16string removed = before.substr(prefix, before.size() - prefix - suffix);
    return removed.find_first_of(u"\r\n") == std::u16string::npos;
}

// Names from a small alphabet, so that writes meet each other and the
// file's own lines; with the characters that the rules single out, and
// letters whose case folding is not plain ASCII.
QString Name(FuzzedDataProvider& input)
{
    static const char16_t Alphabet[] = u"abcAB C[]=;#\"'\t\u00e9\u00c9\u00df\u212a\u017fk";
    QString name;
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, 6);
    for (std::size_t i = 0; i < length; ++i)
        name += QChar(Alphabet[input.ConsumeIntegralInRange<std::size_t>(
            0, std::size(Alphabet) - 2)]);
    return name;
}

QString Value(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString(3000);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString Trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

// The value as a read gives it back.
QString AsRead(const QString& written)
{
    QString value = Trimmed(written);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    qsizetype length = std::min<qsizetype>(value.size(), tabulo::ProfileValueLimit);
    if (length < value.size() && value[length - 1].isHighSurrogate())
        --length;
    return value.left(length);
}

struct Write {
    QString Section;
    QString Key;
    QString Value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string file = input.ConsumeRandomLengthString(4096);
    std::optional<IniProfile> parsed = IniProfile::Parse(file);
    if (!parsed)
        return 0;
    Check(Bytes(*parsed) == file, "a parsed text does not go back unchanged");

    IniProfile profile = *parsed;
    std::vector<Write> writes;
    std::map<std::pair<QString, QString>, QString> expected;
    while (input.remaining_bytes() > 0 && writes.size() < 12) {
        const Write write{Name(input), Name(input), Value(input)};
        const std::string before = Bytes(profile);
        if (!profile.SetValue(write.Section, write.Key, write.Value)) {
            Check(Bytes(profile) == before, "a refused write changed the text");
            continue;
        }
        writes.push_back(write);
        expected[{Trimmed(write.Section).toCaseFolded(), Trimmed(write.Key).toCaseFolded()}] =
            AsRead(write.Value);
        Check(ChangesOneLineAtMost(before, Bytes(profile)), "a write lost another line");
        for (const auto& [names, value] : expected) {
            const std::optional<QString> read = profile.Value(names.first, names.second);
            if (read != value)
                std::fprintf(stderr, "[%s] %s: wrote '%s', read '%s'\n",
                             qPrintable(names.first), qPrintable(names.second), qPrintable(value),
                             read ? qPrintable(*read) : "(nothing)");
            Check(read == value, "a write does not read back as written");
        }
    }

    const std::string saved = Bytes(profile);
    std::optional<IniProfile> again = IniProfile::Parse(saved);
    Check(again.has_value(), "a saved text cannot be read");
    Check(Bytes(*again) == saved, "a saved text does not go back unchanged");
    for (const Write& write : writes)
        again->SetValue(write.Section, write.Key, write.Value);
    Check(Bytes(*again) == saved, "a second save changed the text");
    return 0;
}
