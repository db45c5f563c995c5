// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DisplayClipboard.h"

#include <QGuiApplication>

#include "Calculator.h"
#include "Faults.h"
#include "NumberText.h"
#include "base/EngineText.h"
#include "window/BevelPanel.h"

namespace tabulo {

DisplayClipboard::DisplayClipboard(Calculator& calculator, const BevelPanel& display)
    : m_calculator(calculator), m_display(display), m_decimalComma(LocaleHasDecimalComma())
{
}

void DisplayClipboard::Copy()
{
    // The display pads its error texts with spaces; the numbers need none.
    const QString number = m_display.Caption().trimmed();
    try {
        ReadNumber(ToCp1252(number));
    } catch (const EConvertError&) {
        m_calculator.WarningBeep();
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(number, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(number, QClipboard::Selection);
}

void DisplayClipboard::Paste(QClipboard::Mode mode)
{
    const QString text = PastedText(QGuiApplication::clipboard()->text(mode), m_decimalComma);
    m_calculator.EnterNumber(ToCp1252(text));
}

QString DisplayClipboard::PastedText(const QString& text, bool decimalComma)
{
    QString number = text.trimmed();
    if (decimalComma && number.count(QLatin1Char(',')) == 1 && !number.contains(QLatin1Char('.')))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number;
}

}  // namespace tabulo
