// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <string>

class QWidget;

namespace tabulo {

// Save As… of the tape: the platform's file dialog, opened at `folder` (the
// home folder when empty), for a text file of the tape as shown (PaperText)
// or, when the user picks CSV, a table (TapeCsv); an existing file is
// replaced only after the dialog's own question. `folder` becomes the
// folder picked. Throws WriteFailure(the file's path) when the file cannot be
// written.
void SaveTapeAs(QWidget& parent, const std::deque<std::string>& lines, QString& folder);

// The whole of `bytes` in the file at `path`, or the file as it was: written
// beside it and renamed over it. Throws WriteFailure(path) on a fault.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tabulo
