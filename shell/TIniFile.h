#pragma once

#include <QString>

namespace tabulo {

// The settings file object: opened for one load or one save, released at the
// end of it. Each read or write is one profile call on the file; a bare file
// name resolves in the user's configuration folder.
class TIniFile {
public:
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return m_fileName; }

    // A missing file, section or key, or a value that does not read as an
    // integer, gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Throw tabulo::Exception("Unable to write to " + FileName()) on failure;
    // a failed write leaves the file as it was.
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteString(const QString& section, const QString& key, const QString& value);

private:
    QString m_fileName;
};

}  // namespace tabulo
