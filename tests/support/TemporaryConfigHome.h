// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh, empty $XDG_CONFIG_HOME for one test, and the old value back after
// it, so that no test ever touches the user's own settings.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include "QtPrinting.h"

namespace tabulo::testing {

class TemporaryConfigHome {
public:
    TemporaryConfigHome()
    {
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            m_saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    }
    ~TemporaryConfigHome()
    {
        if (m_saved)
            qputenv("XDG_CONFIG_HOME", *m_saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    bool IsValid() const { return m_folder.isValid(); }
    QString Path() const { return m_folder.path(); }
    QString FilePath(const QString& name) const { return QDir(Path()).filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(FilePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    // The file's bytes, or nothing when it does not exist.
    std::optional<QByteArray> Read(const QString& name) const
    {
        QFile file(FilePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // The names in the folder, for checks that no temporary file stays.
    QStringList Names() const
    {
        return QDir(Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

private:
    QTemporaryDir m_folder;
    std::optional<QByteArray> m_saved;
};

}  // namespace tabulo::testing
