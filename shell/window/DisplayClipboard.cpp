// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DisplayClipboard.h"

#include <QGuiApplication>

#include "Calculator.h"
#include "Faults.h"
#include "NumberText.h"
#include "base/EngineText.h"
#include "base/ErrorReport.h"
#include "window/BevelPanel.h"
#include "window/SelectionReader.h"

namespace tabulo {
namespace {

// Whether Qt itself holds the text: the calculator's own copy, or a platform
// without X11 selections, whose clipboard Qt reads without a foreign owner
// in the way.
bool QtHoldsTheText(QClipboard::Mode mode)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Selection ? clipboard->ownsSelection()
                                         : clipboard->ownsClipboard();
}

// An UTF-8 text of MaxPastedLength characters has at most four bytes each.
constexpr std::size_t MaxPastedBytes = 4 * DisplayClipboard::MaxPastedLength;

}  // namespace

DisplayClipboard::DisplayClipboard(Calculator& calculator, const BevelPanel& display)
    : m_calculator(calculator), m_display(display), m_decimalComma(LocaleHasDecimalComma())
{
}

DisplayClipboard::~DisplayClipboard() = default;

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
    if (QtHoldsTheText(mode)) {
        Enter(QGuiApplication::clipboard()->text(mode));
        return;
    }
    if (m_reader && m_reader->Busy()) {
        m_calculator.WarningBeep();
        return;
    }
    if (!m_reader || !m_reader->Usable())
        m_reader = SelectionReader::Open();
    if (!m_reader) {
        m_calculator.WarningBeep();
        return;
    }
    const char* selection = mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD";
    m_reader->Read(selection, MaxPastedBytes, PasteDeadlineMs,
                   [this](std::optional<QString> text) { Guard([&] { Enter(text); }); });
}

void DisplayClipboard::Enter(const std::optional<QString>& text)
{
    if (!text || text->size() > MaxPastedLength) {
        m_calculator.WarningBeep();
        return;
    }
    m_calculator.EnterNumber(ToCp1252(PastedText(*text, m_decimalComma)));
}

QString DisplayClipboard::PastedText(const QString& text, bool decimalComma)
{
    QString number = text.trimmed();
    if (decimalComma && number.count(QLatin1Char(',')) == 1 && !number.contains(QLatin1Char('.')))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number;
}

}  // namespace tabulo
