// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SchemeState.h"

#include <QFile>

#include <cstddef>

#include "settings/ProfileStorage.h"
#include "settings/SettingsLocation.h"

namespace tabulo {
namespace {

// A name is a word: a file any larger is none of this program's.
constexpr std::size_t NameLimit = 64;

}  // namespace

QString SchemeStatePath()
{
    const QString folder = ProgramStateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/colour-scheme");
}

QString LoadSchemeName()
{
    const QString path = SchemeStatePath();
    if (path.isEmpty())
        return QString();
    // As the tape is read, before the first frame: through the link rule,
    // and a pipe in its place never waits.
    const StoredFile file = ReadStoredTail(path, NameLimit);
    if (file.FileState != StoredFile::State::Readable)
        return QString();
    return QString::fromStdString(file.Bytes).trimmed();
}

bool SaveSchemeName(const QString& name)
{
    const QString path = SchemeStatePath();
    if (path.isEmpty())
        return false;
    if (name == LoadSchemeName())
        return true;
    if (name.isEmpty())
        return QFile::remove(path);
    return ReplaceStoredFile(path, (name + QLatin1Char('\n')).toStdString());
}

}  // namespace tabulo
