// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapePaper.h"

#include <QLocale>

#include "DisplayTexts.h"
#include "TapeText.h"
#include "settings/TapeFile.h"

namespace tabulo {
namespace {

constexpr int NumberWidth = static_cast<int>(DisplayWidth);
// A light horizontal line: its characters join into one thin rule.
constexpr char16_t RuleCharacter = u'\u2500';

QString Columns(QChar mark, const std::string& number, const std::string& name)
{
    QString text = QString(mark) + QLatin1Char(' ') +
                   QString::fromStdString(number).rightJustified(NumberWidth);
    if (!name.empty())
        text += QLatin1Char(' ') + QString::fromStdString(name);
    return text;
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

}  // namespace tabulo
