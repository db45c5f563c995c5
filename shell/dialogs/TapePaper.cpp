// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapePaper.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "DisplayTexts.h"
#include "TapeText.h"
#include "base/ApplicationNames.h"
#include "base/ProgramFont.h"
#include "dialogs/TapePrinting.h"
#include "settings/TapeFile.h"

namespace tabulo {

// Turns the tape's stored lines into what a reader sees. ShownLine lays out one line, and both the
// text file and the printed pages are built from it, so they match the window. TapeCsv works from
// the same parsing but skips that layout, since a table needs the plain number and the stored
// date, not padded columns. Both test a line as a run's date first and split it into its parts
// after that.
const char* const TapeName = QT_TRANSLATE_NOOP("tabulo::TapeWindow", "Tape");

namespace {

constexpr int NumberWidth = static_cast<int>(DisplayWidth);
// A light horizontal line: its characters join into one thin rule.
constexpr char16_t RuleCharacter = u'\u2500';

// A number shorter than the column is padded on the left; a longer one is kept whole and pushes
// the name to the right. With no name, nothing trails the number.
QString Columns(QChar mark, const std::string& number, const std::string& name)
{
    QString text = QString(mark) + QLatin1Char(' ') +
                   QString::fromStdString(number).rightJustified(NumberWidth);
    if (!name.empty())
        text += QLatin1Char(' ') + QString::fromStdString(name);
    return text;
}

// A field of a CSV row, quoted where RFC 4180 asks.
QString CsvField(QString text)
{
    // A field with a quote, a comma or a line break is wrapped in quotes and its own quotes are
    // doubled: a "b", c becomes "a ""b"", c".
    static const QRegularExpression quoted(QStringLiteral("[\",\r\n]"));
    if (!text.contains(quoted))
        return text;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString CsvRow(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("tabulo::TapePaper", text);
}

}  // namespace

PaperLine ShownLine(const std::string& line)
{
    const QDateTime date = TapeLineDate(line);
    if (date.isValid())
        return {QLocale().toString(date, QLocale::ShortFormat)};
    const TapeLineParts parts = SplitTapeLine(line);
    switch (parts.Kind) {
    case TapeLineKind::Step:
    case TapeLineKind::Note: return {Columns(QLatin1Char(' '), parts.Number, parts.Name)};
    // The true sets the line apart as a result; its name, if it has one, is not shown.
    case TapeLineKind::Result: return {Columns(QLatin1Char('='), parts.Number, {}), true};
    case TapeLineKind::Separator: return {QString(PaperWidth, QChar(RuleCharacter))};
    case TapeLineKind::Other: break;
    }
    return {QString::fromStdString(line)};
}

QString PaperText(const std::deque<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines)
        text += ShownLine(line).Text + QLatin1Char('\n');
    return text;
}

QByteArray TapeCsv(const std::deque<std::string>& lines)
{
    QString text = CsvRow({Tr(QT_TRANSLATE_NOOP("tabulo::TapePaper", "Date and time")),
                           Tr(QT_TRANSLATE_NOOP("tabulo::TapePaper", "Number")),
                           Tr(QT_TRANSLATE_NOOP("tabulo::TapePaper", "Operation"))});
    QString date;
    for (const std::string& line : lines) {
        if (TapeLineDate(line).isValid()) {
            // A date line gives no row of its own. It is kept as stored, not in the locale's form,
            // and starts each row up to the next date.
            date = QString::fromStdString(line);
            continue;
        }
        const TapeLineParts parts = SplitTapeLine(line);
        const QString number = QString::fromStdString(parts.Number);
        switch (parts.Kind) {
        case TapeLineKind::Step:
        case TapeLineKind::Note:
            text += CsvRow({date, number, QString::fromStdString(parts.Name)});
            break;
        case TapeLineKind::Result: text += CsvRow({date, number, QStringLiteral("=")}); break;
        case TapeLineKind::Separator: break;
        // The whole text goes into the operation column with the number left empty, so that the
        // row keeps its three fields.
        case TapeLineKind::Other: text += CsvRow({date, {}, QString::fromStdString(line)}); break;
        }
    }
    return text.toUtf8();
}

TapePages PrintedPages(const std::deque<std::string>& lines, const QDateTime& printed)
{
    TapePages pages;
    // TapeName is marked for the window's translation context, so it is looked up there and not
    // through Tr, which uses this file's own.
    pages.DocumentName = QCoreApplication::translate("tabulo::TapeWindow", TapeName);
    pages.Title = QLatin1String(ApplicationTitle);
    pages.Date = QLocale().toString(printed, QLocale::ShortFormat);
    // The size is the module's, for the printer's resolution.
    pages.Font = ProgramMonospaceFont(1, false);
    for (const std::string& line : lines)
        pages.Lines.push_back(ShownLine(line));
    return pages;
}

}  // namespace tabulo
