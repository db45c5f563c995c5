// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace tabulo::testing {

// The folder's owner may write into it, or only read and enter it: a save
// there then fails as on a read-only settings folder.
inline void SetFolderWritable(const QString& folder, bool writable)
{
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
    if (writable)
        permissions |= QFile::WriteOwner;
    QFile::setPermissions(folder, permissions);
}

}  // namespace tabulo::testing
