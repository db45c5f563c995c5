// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TapeFile.h"

#include <QByteArrayView>

#include <string>
#include <string_view>
#include <vector>

#include "Tape.h"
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

std::string FileText(const Tape& tape)
{
    std::string text;
    for (const std::string& line : tape.Lines())
        text.append(line).push_back('\n');
    return text;
}

}  // namespace

QString TapeFolder()
{
    const QString state = StateFolder();
    return state.isEmpty() ? QString() : state + QStringLiteral("/tabulocalc");
}

TapeFile::TapeFile(Tape& tape, QString path) : m_tape(tape), m_path(std::move(path))
{
    if (m_path.isEmpty()) {
        const QString folder = TapeFolder();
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
    // As the settings file: a file that cannot be read is not written over,
    // whatever its mode lets the rename do.
    if (m_path.isEmpty() ||
        ReadStoredTail(m_path, SizeLimit).FileState == StoredFile::State::Unreadable ||
        !ReplaceStoredFile(m_path, FileText(m_tape)))
        throw WriteFailure(m_path);
    m_tape.MarkStored();
}

}  // namespace tabulo
