// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TapeFile.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Tape.h"
#include "TapeText.h"
#include "settings/FileLock.h"
#include "settings/ProfileStorage.h"
#include "settings/SettingsLocation.h"
#include "settings/WriteFailure.h"

namespace tabulo {
namespace {

bool IsUtf8(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

// The tape lines in the bytes: every line that is UTF-8 and within the
// line limit, without its line end (LF, or CRLF from an editor), the newest
// LineLimit of them.
std::vector<std::string> KeptLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() <= TapeFile::LineByteLimit && IsUtf8(line))
            lines.emplace_back(line);
    }
    if (lines.size() > Tape::LineLimit)
        lines.erase(lines.begin(), lines.end() - Tape::LineLimit);
    return lines;
}

// What the file is to hold: the lines it holds now (none after a Clear
// Tape), which may be another copy's, then this copy's new lines, the
// newest LineLimit of them. `separate` puts a separator between the two
// where neither has one: the file's last calculation is not this copy's.
std::string MergedText(std::vector<std::string> lines, const Tape& tape, bool separate)
{
    const std::deque<std::string>& mine = tape.Lines();
    const auto firstNew = mine.end() - static_cast<std::ptrdiff_t>(tape.NewLines());
    if (separate && !lines.empty() && lines.back() != TapeSeparator && firstNew != mine.end() &&
        *firstNew != TapeSeparator)
        lines.emplace_back(TapeSeparator);
    lines.insert(lines.end(), firstNew, mine.end());
    const std::size_t dropped = lines.size() - std::min(lines.size(), Tape::LineLimit);
    std::string text;
    for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(dropped); line != lines.end();
         ++line)
        text.append(*line).push_back('\n');
    return text;
}

const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm");

}  // namespace

std::string TapeDateLine(const QDateTime& time)
{
    return time.toString(DateFormat).toStdString();
}

QDateTime TapeLineDate(const std::string& line)
{
    // The format's own length first: Qt's parser takes one-figure fields.
    if (line.size() != static_cast<std::size_t>(DateFormat.size()))
        return QDateTime();
    return QDateTime::fromString(QString::fromStdString(line), DateFormat);
}

TapeFile::TapeFile(Tape& tape, QString path) : m_tape(tape), m_path(std::move(path))
{
    if (m_path.isEmpty()) {
        const QString folder = ProgramStateFolder();
        if (!folder.isEmpty())
            m_path = folder + QStringLiteral("/tape.txt");
    }
}

void TapeFile::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_path.isEmpty())
        return;
    const StoredFile file = ReadStoredTail(m_path, SizeLimit);
    if (file.FileState == StoredFile::State::Readable)
        m_tape.PutInFront(KeptLines(file.Bytes));
}

void TapeFile::Save()
{
    if (!m_tape.Changed())
        return;
    Load();
    if (m_path.isEmpty())
        throw WriteFailure(QCoreApplication::translate("tabulo::TapeFile", "the tape"));
    const QFileInfo place(m_path);
    if (!MakeSettingsFolder(place.path()))
        throw WriteFailure(m_path);
    // Another copy may have saved since this one read the file: its lines
    // are read again and kept, under a lock, so that two copies closing at
    // once each find the other's lines. A lock file, not the tape: the
    // replace puts a new file in the tape's place, whose lock a copy
    // waiting on the old one would never see.
    const FileLock lock(place.path() + QLatin1Char('/') +
                        QFile::decodeName(CompanionName(QFile::encodeName(place.fileName()),
                                                        "-lock")));
    const StoredFile file = ReadStoredTail(m_path, SizeLimit);
    // As the settings file: a file that cannot be read is not written over,
    // whatever its mode lets the rename do.
    if (file.FileState == StoredFile::State::Unreadable)
        throw WriteFailure(m_path);
    const bool cleared = m_tape.Cleared();
    std::string text = MergedText(cleared ? std::vector<std::string>() : KeptLines(file.Bytes),
                                  m_tape, !cleared && file.Bytes != m_written);
    if (!ReplaceStoredFile(m_path, text))
        throw WriteFailure(m_path);
    m_written = std::move(text);
    m_tape.MarkStored();
}

}  // namespace tabulo
