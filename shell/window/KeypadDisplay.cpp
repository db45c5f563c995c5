// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeypadDisplay.h"

#include <QApplication>

#include "DisplayTexts.h"
#include "base/EngineText.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/Keypad.h"
#include "window/PushKey.h"

namespace tabulo {

// Turns the calculator's reports into captions, spoken descriptions, focus changes and beeps on
// the keypad. Caption texts arrive as Windows-1252 bytes and are decoded before use. The
// attachment is the last member, so the others are set before it receives this object, and it is
// destroyed first.
KeypadDisplay::KeypadDisplay(Calculator& calculator, Keypad& keypad, std::function<void()> beeped)
    : m_calculator(calculator),
      m_keypad(keypad),
      m_beeped(std::move(beeped)),
      m_attachment(calculator, *this)
{
    // Gives the key its spoken mode at the start, without waiting for a caption report.
    DescribeDegRad();
}

void KeypadDisplay::SetDisplayCaption(const std::string& text)
{
    BevelPanel* display = m_keypad.ResultPanel();
    const QString caption = FromCp1252(text);
    if (caption == display->Caption())
        return;
    display->SetCaption(caption);
}

void KeypadDisplay::SetIndicatorCaption(const std::string& text)
{
    BevelPanel* indicator = m_keypad.Mempanel();
    const QString caption = FromCp1252(text);
    indicator->SetCaption(caption);
    // The memory's mark, or else the echo of an operator.
    if (caption.isEmpty())
        indicator->setAccessibleDescription(QString());
    else if (caption == QLatin1String(MemoryIndicator))
        indicator->setAccessibleDescription(tr("Memory holds a value"));
    else
        indicator->setAccessibleDescription(tr("Pending operator"));
}

void KeypadDisplay::FocusEqualsButton()
{
    m_keypad.EqualsButton()->setFocus(Qt::OtherFocusReason);
}

void KeypadDisplay::Beep()
{
    QApplication::beep();
    // Called unconditionally, so the constructor must be given a callable function; an empty one
    // would throw here.
    m_beeped();
}

void KeypadDisplay::SetDegRadCaption(const std::string& text)
{
    m_keypad.Key(Action::DegRad)->SetCaption(FromCp1252(text));
    DescribeDegRad();
}

void KeypadDisplay::DescribeDegRad()
{
    // Reads the mode from the calculator's state, not from the caption, so the state must already
    // be switched when SetDegRadCaption is called.
    m_keypad.Key(Action::DegRad)->setAccessibleDescription(
        m_calculator.State().DegreeMode ? tr("Degrees") : tr("Radians"));
}

}  // namespace tabulo
