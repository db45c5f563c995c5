// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TapeFile.h"

#include <QFile>
#include <QFileInfo>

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

// The tape lines in the bytes: every line that is UTF-8, without its line
// end (LF, or CRLF from an editor), the newest LineLimit of them.
std::vector<std::string> KeptLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsUtf8(line))
            lines.emplace_back(line);
    }
    if (lines.size() > Tape::LineLimit)
        lines.erase(lines.begin(), lines.end() - Tape::LineLimit);
    return lines;
}

// The last SizeLimit bytes of a file too large to read, from its first
// whole line on.
std::string TailOf(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(size - qint64{TapeFile::SizeLimit}))
        return std::string();
    const QByteArray tail = file.read(qint64{TapeFile::SizeLimit});
    const qsizetype firstEnd = tail.indexOf('\n');
    return firstEnd < 0 ? std::string() : tail.mid(firstEnd + 1).toStdString();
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
    // A huge regular file is not read whole; anything else is read as the
    // settings file is, and what cannot be read keeps nothing.
    const QFileInfo info(m_path);
    if (info.isFile() && info.size() > qint64{SizeLimit}) {
        m_tape.PutInFront(KeptLines(TailOf(m_path, info.size())));
        return;
    }
    const StoredFile file = ReadStoredFile(m_path);
    if (file.FileState == StoredFile::State::Readable)
        m_tape.PutInFront(KeptLines(file.Bytes));
}

void TapeFile::Save()
{
    if (!m_tape.Changed())
        return;
    Load();
    if (m_path.isEmpty() || !ReplaceStoredFile(m_path, FileText(m_tape)))
        throw WriteFailure(m_path);
    m_tape.MarkStored();
}

}  // namespace tabulo
