// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapeExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include "dialogs/TapePaper.h"
#include "settings/WriteFailure.h"

namespace tabulo {
namespace {

// Saves the tape to a file the user picks, as text or CSV. SaveTapeAs runs the dialog, makes the
// bytes for the chosen filter and hands them to WriteWholeFile, which throws WriteFailure if they
// cannot be written.
QString Tr(const char* text)
{
    return QCoreApplication::translate("tabulo::TapeExport", text);
}

}  // namespace

void SaveTapeAs(QWidget& parent, const std::deque<std::string>& lines, QString& folder)
{
    QFileDialog dialog(&parent, Tr(QT_TRANSLATE_NOOP("tabulo::TapeExport", "Save Tape As")),
                       folder.isEmpty() ? QDir::homePath() : folder);
    dialog.setObjectName(QStringLiteral("SaveTapeAs"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString text = Tr(QT_TRANSLATE_NOOP("tabulo::TapeExport", "Text files (*.txt)"));
    const QString csv = Tr(QT_TRANSLATE_NOOP("tabulo::TapeExport", "CSV files (*.csv)"));
    dialog.setNameFilters({text, csv});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The suffix follows the filter, so that a name typed without one gets the ending of the
    // format written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == csv ? QStringLiteral("csv") : QStringLiteral("txt"));
    });
    dialog.selectFile(Tr(QT_TRANSLATE_NOOP("tabulo::TapeExport", "tape")));
    // Cancelling leaves `folder` as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Set before the write, so the folder is remembered even when writing throws.
    folder = QFileInfo(path).absolutePath();
    WriteWholeFile(path, dialog.selectedNameFilter() == csv ? TapeCsv(lines)
                                                            : PaperText(lines).toUtf8());
}

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target only on commit: after a
    // failure an existing file keeps its old contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw WriteFailure(path);
}

}  // namespace tabulo
