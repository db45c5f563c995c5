// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace tabulo {

QString HomeFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);
    // Without HOME, the password database knows; Qt would take "/" instead.
    if (const passwd* entry = ::getpwuid(::getuid())) {
        const QString fromDatabase = QFile::decodeName(entry->pw_dir);
        if (QDir::isAbsolutePath(fromDatabase))
            return QDir::cleanPath(fromDatabase);
    }
    return QString();
}

namespace {

// A base directory: the variable's folder, or its default in the home folder.
QString BaseFolder(const char* variable, const char* inHome)
{
    // The base directory rules ignore a relative value.
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + '/' + QLatin1String(inHome));
}

}  // namespace

QString ConfigFolder()
{
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

QString StateFolder()
{
    return BaseFolder("XDG_STATE_HOME", ".local/state");
}

QString ProgramStateFolder()
{
    const QString state = StateFolder();
    return state.isEmpty() ? QString() : state + QLatin1Char('/') + QLatin1String(ShortName);
}

QString SettingsPath(const QString& fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return QDir::cleanPath(fileName);
    const QString configFolder = ConfigFolder();
    if (configFolder.isEmpty())
        return QString();
    const QDir folder(configFolder);
    const QString exact = folder.filePath(fileName);
    if (fileName.contains('/') || QFileInfo::exists(exact))
        return QDir::cleanPath(exact);
    // entryList sorts by name, so the choice among several spellings is stable.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Name);
    for (const QString& name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QDir::cleanPath(exact);
}

bool MayChange(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return false;
    mode_t bit = S_IWOTH;
    if (status.st_uid == ::geteuid()) {
        bit = S_IWUSR;
    } else {
        std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
        const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
        bool member = status.st_gid == ::getegid();
        for (int i = 0; i < count && !member; ++i)
            member = groups[static_cast<size_t>(i)] == status.st_gid;
        if (member)
            bit = S_IWGRP;
    }
    // access(2) adds what the bits do not show: access lists, read-only mounts.
    return (status.st_mode & bit) != 0 && ::access(native.constData(), W_OK) == 0;
}

bool MakeSettingsFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir::isAbsolutePath(folder)
                                              ? folder
                                              : QDir::current().absoluteFilePath(folder));
    QStringList missing;
    QString probe = clean;
    while (!QFileInfo::exists(probe)) {
        missing.prepend(probe);
        const QString parent = QFileInfo(probe).path();
        if (parent == probe)
            return false;
        probe = parent;
    }
    for (const QString& step : missing) {
        if (!MayChange(QFileInfo(step).path()))
            return false;
        // The memory contents are the user's own business. Another copy
        // starting at the same moment may make the folder first; what it
        // made is checked below as if this one had.
        if (::mkdir(QFile::encodeName(step).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    const QFileInfo result(clean);
    return result.isDir() && MayChange(clean);
}

}  // namespace tabulo
