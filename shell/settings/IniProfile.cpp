// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniProfile.h"

#include "settings/SettingsLocation.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>

namespace tabulo {

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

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

// A line of the file, with its end-of-line bytes, so that lines the write
// does not touch go back exactly as they were.
struct Line {
    enum class Kind { Other, Section, Entry };

    QByteArray raw;
    Kind kind = Kind::Other;
    QString name;   // section name or key, without blanks around it
    QString value;  // entries only, without blanks around it
};

// A line the write adds; it needs no parsing any more.
Line PlainLine(const QByteArray& raw)
{
    Line line;
    line.raw = raw;
    return line;
}

Line ParseLine(const QByteArray& raw, bool first)
{
    Line line;
    line.raw = raw;
    QByteArray body = raw;
    if (body.endsWith('\n'))
        body.chop(1);
    if (body.endsWith('\r'))
        body.chop(1);
    if (first && body.startsWith(ByteOrderMark))
        body.remove(0, ByteOrderMark.size());
    const QString text = QString::fromUtf8(body);
    const QStringView content = TrimBlanks(text);
    if (content.startsWith('[')) {
        const qsizetype close = content.indexOf(']');
        line.kind = Line::Kind::Section;
        line.name = TrimBlanks(content.mid(1, close < 0 ? -1 : close - 1)).toString();
    } else if (!content.startsWith(';') && !content.startsWith('#')) {
        const qsizetype equals = content.indexOf('=');
        if (equals >= 0) {
            line.kind = Line::Kind::Entry;
            line.name = TrimBlanks(content.left(equals)).toString();
            line.value = TrimBlanks(content.mid(equals + 1)).toString();
        }
    }
    return line;
}

QList<Line> ParseLines(const QByteArray& bytes)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        lines.append(ParseLine(bytes.mid(start, end - start), lines.isEmpty()));
        start = end;
    }
    return lines;
}

// The index of the first header of `section`, or -1.
qsizetype FindSection(const QList<Line>& lines, QStringView section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::Kind::Section && SameName(lines[i].name, section))
            return i;
    }
    return -1;
}

// The file's bytes, or nothing when it is missing; `readable` is false when
// it exists but cannot be read (a folder, a device, no permission).
struct FileContents {
    bool exists = false;
    bool readable = false;
    QByteArray bytes;
};

FileContents Load(const QString& path)
{
    FileContents contents;
    const QFileInfo info(path);
    contents.exists = info.exists();
    // Only a regular file: reading a pipe or a device could block or never end.
    if (!contents.exists || !info.isFile())
        return contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    contents.bytes = file.readAll();
    contents.readable = file.error() == QFileDevice::NoError;
    return contents;
}

bool HasLineBreakOrNul(QStringView text)
{
    return text.contains('\n') || text.contains('\r') || text.contains(QChar(0));
}

// Names and values that would not read back as written, or would break the
// lines around them.
bool CanStore(QStringView section, QStringView key, QStringView value)
{
    if (section.isEmpty() || key.isEmpty())
        return false;
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value))
        return false;
    if (section.contains(']') || key.contains('='))
        return false;
    return !key.startsWith('[') && !key.startsWith(';') && !key.startsWith('#');
}

// "\r\n", "\n", or nothing for a last line without an ending.
QByteArray EndingOf(const QByteArray& raw)
{
    if (raw.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    return raw.endsWith('\n') ? QByteArrayLiteral("\n") : QByteArray();
}

// The file's own line ending, taken from its first line that has one.
QByteArray LineEnding(const QList<Line>& lines)
{
    for (const Line& line : lines) {
        const QByteArray ending = EndingOf(line.raw);
        if (!ending.isEmpty())
            return ending;
    }
    return QByteArrayLiteral("\n");
}

QByteArray Joined(const QList<Line>& lines)
{
    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.raw;
    return bytes;
}

// The file's bytes with the one value stored.
QByteArray WithValue(const QByteArray& bytes, QStringView section, QStringView key,
                     QStringView value)
{
    QList<Line> lines = ParseLines(bytes);
    const QByteArray ending = LineEnding(lines);
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    const qsizetype header = FindSection(lines, section);
    if (header >= 0) {
        qsizetype lastEntry = header;
        for (qsizetype i = header + 1; i < lines.size(); ++i) {
            if (lines[i].kind == Line::Kind::Section)
                break;
            if (lines[i].kind != Line::Kind::Entry)
                continue;
            if (SameName(lines[i].name, key)) {
                lines[i].raw = entry + EndingOf(lines[i].raw);
                return Joined(lines);
            }
            lastEntry = i;
        }
        // The line before may be the file's last one, without an ending.
        if (!lines[lastEntry].raw.endsWith('\n'))
            lines[lastEntry].raw += ending;
        lines.insert(lastEntry + 1, PlainLine(entry + ending));
    } else {
        if (!lines.isEmpty()) {
            if (!lines.last().raw.endsWith('\n'))
                lines.last().raw += ending;
            if (!lines.last().raw.trimmed().isEmpty())
                lines.append(PlainLine(ending));
        }
        lines.append(PlainLine('[' + section.toUtf8() + ']' + ending));
        lines.append(PlainLine(entry + ending));
    }
    return Joined(lines);
}

}  // namespace

QString ReadProfileString(const QString& section, const QString& key,
                          const QString& defaultText, const QString& fileName)
{
    const FileContents contents = Load(SettingsPath(fileName));
    if (!contents.readable)
        return defaultText;
    const QStringView wantedSection = TrimBlanks(section);
    const QStringView wantedKey = TrimBlanks(key);
    const QList<Line> lines = ParseLines(contents.bytes);
    const qsizetype header = FindSection(lines, wantedSection);
    if (header < 0)
        return defaultText;
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Line::Kind::Section)
            break;
        if (line.kind == Line::Kind::Entry && SameName(line.name, wantedKey)) {
            QStringView value = line.value;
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
    }
    return defaultText;
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& fileName)
{
    const QStringView cleanSection = TrimBlanks(section);
    const QStringView cleanKey = TrimBlanks(key);
    if (!CanStore(cleanSection, cleanKey, value))
        return false;
    const QString path = SettingsPath(fileName);
    if (!MakeSettingsFolder(QFileInfo(path).path()))
        return false;
    const FileContents old = Load(path);
    // The rename below would replace a read-only file as easily as any other.
    if (old.exists && (!old.readable || !MayChange(path)))
        return false;
    const QByteArray updated = WithValue(old.bytes, cleanSection, cleanKey, value);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(updated) != updated.size()) {
        file.cancelWriting();
        return false;
    }
    // Writes the temporary file out, syncs it and renames it over the old one;
    // on any failure the temporary file goes and the old one stays.
    return file.commit();
}

}  // namespace tabulo
