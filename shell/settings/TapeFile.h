// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <string>

namespace tabulo {

class Tape;

// The line before each run's first (Tape::SetRunHeading): its local date and
// time in ISO 8601, to the minute: "2026-12-21 14:02".
std::string TapeDateLine(const QDateTime& time);
// The date and time of such a line; invalid for any other line.
QDateTime TapeLineDate(const std::string& line);

// The tape kept between runs: UTF-8, one tape line per line (a file of an
// earlier version has no date lines, and reads the same), read when it is
// first needed (the Tape window's first showing, or the close) and written
// whole, as the settings file is (ReplaceStoredFile). Copies of the program
// running at once share it: each save keeps what the file holds then and
// adds this copy's new lines, while each copy's window shows its own tape.
class TapeFile {
public:
    // A tape file over this size is no tape this program wrote: only its
    // last lines within the size are read.
    static constexpr std::size_t SizeLimit = std::size_t{1} << 20;
    // The longest line read, in bytes. The program writes no more than a
    // number and a name on a line; a longer one is no tape line, and a line
    // of a million characters would take minutes to lay out in the window.
    static constexpr std::size_t LineByteLimit = 256;

    // The file is ProgramStateFolder()/tape.txt unless a path is given.
    explicit TapeFile(Tape& tape, QString path = QString());

    const QString& Path() const { return m_path; }

    // Puts the file's lines in front of the tape's, the first time only. The
    // lines that are not UTF-8 or longer than LineByteLimit are left out,
    // and so is all of a file that cannot be read; a file that is neither is
    // missing nothing.
    void Load();
    // Writes the tape, when it changed since it was last written (so a file
    // whose lines were left out stays as it is until then), after Load():
    // the lines the file holds now, then the tape's new lines (NewLines),
    // the newest Tape::LineLimit. After a Clear Tape the file's lines go,
    // whichever copy wrote them, and only the new lines are written. Throws
    // WriteFailure(Path()), with the file as it was, when that fails or the
    // file exists but cannot be read; WriteFailure("the tape") when there is
    // no place for the file.
    void Save();

private:
    Tape& m_tape;
    QString m_path;
    bool m_loaded = false;
    // The bytes of this copy's last save: a file that still holds them ends
    // with this copy's calculation, which the new lines continue.
    std::string m_written;
};

}  // namespace tabulo
