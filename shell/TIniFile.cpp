// Placeholder until the profile layer lands: reads give the defaults and
// writes fail. Replaced by the real INI layer.
#include "TIniFile.h"

#include "Faults.h"

namespace tabulo {

TIniFile::TIniFile(const QString& fileName) : m_fileName(fileName) {}

int TIniFile::ReadInteger(const QString&, const QString&, int defaultValue) const
{
    return defaultValue;
}

bool TIniFile::ReadBool(const QString&, const QString&, bool defaultValue) const
{
    return defaultValue;
}

QString TIniFile::ReadString(const QString&, const QString&, const QString& defaultValue) const
{
    return defaultValue;
}

void TIniFile::WriteInteger(const QString&, const QString&, int)
{
    throw Exception("Unable to write to " + m_fileName.toStdString());
}

void TIniFile::WriteBool(const QString&, const QString&, bool)
{
    throw Exception("Unable to write to " + m_fileName.toStdString());
}

void TIniFile::WriteString(const QString&, const QString&, const QString&)
{
    throw Exception("Unable to write to " + m_fileName.toStdString());
}

}  // namespace tabulo
