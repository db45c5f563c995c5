// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <string>

class QDateTime;

namespace tabulo {

struct TapePages;

// The tape's name before translation, in the context "tabulo::TapeWindow":
// the Tape window's object name, title and name for screen readers, and a
// printed tape's name in the print queue.
extern const char* const TapeName;

// A tape line as the Tape window shows it and a page prints it, for a
// monospace font: a column for the result's mark, the number right-aligned
// in a column as wide as the display, so that units, tens and the points of
// whole numbers line up, then the operation's name in a column of its own;
// a rule across the column for the end of a calculation; a run's date and
// time in the user's locale's short format. Other lines as they are.
struct PaperLine {
    QString Text;
    bool Result = false;  // set apart from the steps (bold)
};

// The characters of a line in columns: the mark, a space, the number, a
// space, the longest name of the tape.
constexpr int PaperWidth = 22;

PaperLine ShownLine(const std::string& line);
// The lines as shown, each ended by a line feed: the tape's text file.
QString PaperText(const std::deque<std::string>& lines);
// The tape as a table (RFC 4180, UTF-8): a heading row, then a row for each
// line that has a number or a name: its run's date and time (ISO 8601, as
// in the tape's file; empty before the first dated run), the number as the
// display writes it, and the operation ("=" for a result) or the text.
QByteArray TapeCsv(const std::deque<std::string>& lines);
// The tape's pages printed at that time: the program's title and the date
// in the user's locale's short format, the lines as shown.
TapePages PrintedPages(const std::deque<std::string>& lines, const QDateTime& printed);

}  // namespace tabulo
