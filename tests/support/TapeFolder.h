// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's file in a test's own state folder, and what it holds.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Faults.h"
#include "Tape.h"
#include "settings/TapeFile.h"

#include "TemporaryConfigHome.h"

namespace tabulo::testing {

using TapeLines = std::vector<std::string>;

inline const QString TapeName = "tabulocalc/tape.txt";

// The whole file, or "(none)" when it cannot be read.
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// A file of the program's own in that state folder, as FileBytes reads it.
inline QByteArray StateFile(const QString& folder, const char* name)
{
    return FileBytes(folder + "/tabulocalc/" + name);
}

// The tape's file in the test's own state folder.
class TapeFolder : public TemporaryConfigHome {
public:
    TapeFolder() { QDir(StatePath()).mkpath("tabulocalc"); }
    QString TapePath() const { return StatePath() + '/' + TapeName; }
    void WriteTape(const QByteArray& bytes) const
    {
        QFile file(TapePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadTape() const { return FileBytes(TapePath()); }
};

// The lines the tape file holds.
inline TapeLines Reread()
{
    Tape tape;
    QFile file(TapeFile(tape).Path());
    TapeLines lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        lines.push_back(line.toStdString());
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

// True when the save went through; false when it threw the write fault.
inline bool Save(TapeFile& file)
{
    try {
        file.Save();
        return true;
    } catch (const Exception& fault) {
        EXPECT_EQ(fault.Message(), "Unable to write to " + file.Path().toStdString());
        return false;
    }
}

// A file over the size limit that ends in two tape lines.
inline QByteArray HugeTape()
{
    QByteArray huge(TapeFile::SizeLimit + 100, 'x');
    return huge + "\n7 +\n8 =\n";
}

}  // namespace tabulo::testing
