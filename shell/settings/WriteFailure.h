// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Cp1252.h"
#include "Faults.h"

namespace tabulo {

// A file the program keeps could not be written, named as the user knows it.
// The message is English, in the engine's code page as every message; the
// error box writes the text in the user's language, with the name whole.
class WriteFailure : public Exception {
public:
    explicit WriteFailure(const QString& fileName)
        : Exception("Unable to write to " + Utf8ToCp1252(fileName.toStdString())),
          m_fileName(fileName)
    {
    }
    const QString& FileName() const { return m_fileName; }

private:
    QString m_fileName;
};

}  // namespace tabulo
