// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SchemeState.h"

#include <QFile>

#include "settings/ProfileStorage.h"
#include "settings/SettingsLocation.h"

namespace tabulo {
namespace {

// A name is a word: a file any larger is none of this program's.
constexpr qint64 NameLimit = 64;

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(NameLimit)).trimmed();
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
