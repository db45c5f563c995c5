// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh, empty $XDG_CONFIG_HOME for one test, and the old value back after
// it, so that no test ever touches the user's own settings; likewise a
// $XDG_STATE_HOME of its own for the tape.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include "EnvironmentValue.h"
#include "QtPrinting.h"

namespace tabulo::testing {

class TemporaryConfigHome {
public:
    TemporaryConfigHome()
        : m_config("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path())),
          m_state("XDG_STATE_HOME", QFile::encodeName(m_stateFolder.path()))
    {
    }
    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    bool IsValid() const { return m_folder.isValid() && m_stateFolder.isValid(); }
    // The folder of the tape and the Tape window's state.
    QString StatePath() const { return m_stateFolder.path(); }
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
    QTemporaryDir m_stateFolder;
    EnvironmentValue m_config;
    EnvironmentValue m_state;
};

}  // namespace tabulo::testing
