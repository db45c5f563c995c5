// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Faults.h"

namespace tabulo {

// A file the program keeps could not be written. The message names the file
// in English; the error box writes it in the user's language, with the name
// as the file system has it.
class WriteFailure : public Exception {
public:
    explicit WriteFailure(const QString& fileName)
        : Exception("Unable to write to " + fileName.toStdString()), m_fileName(fileName)
    {
    }
    const QString& FileName() const { return m_fileName; }

private:
    QString m_fileName;
};

}  // namespace tabulo
