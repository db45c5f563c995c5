// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeypadDisplay.h"

#include <QApplication>

#include "window/Announcement.h"
#include "window/BevelPanel.h"
#include "window/EngineText.h"
#include "window/KeyButton.h"
#include "window/Keypad.h"
#include "window/PushKey.h"

namespace tabulo {

KeypadDisplay::KeypadDisplay(Calculator& calculator, Keypad& keypad, std::function<void()> beeped)
    : m_calculator(calculator),
      m_keypad(keypad),
      m_beeped(std::move(beeped)),
      m_attachment(calculator, *this)
{
}

void KeypadDisplay::SetDisplayCaption(const std::string& text)
{
    BevelPanel* display = m_keypad.ResultPanel();
    const QString caption = FromCp1252(text);
    if (caption == display->Caption())
        return;
    display->SetCaption(caption);
    // The display never has the focus, so a screen reader is told.
    m_keypad.Announcement()->Announce(caption.trimmed());
}

void KeypadDisplay::SetIndicatorCaption(const std::string& text)
{
    BevelPanel* indicator = m_keypad.Mempanel();
    const QString caption = FromCp1252(text);
    indicator->SetCaption(caption);
    // "M" is the memory's; anything else shown is the echo of an operator.
    if (caption.isEmpty())
        indicator->setAccessibleDescription(QString());
    else if (caption == QLatin1String("M"))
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
    m_beeped();
}

void KeypadDisplay::SetDegRadCaption(const std::string& text)
{
    KeyButton* key = m_keypad.Key(QStringLiteral("DegRadButton"));
    key->SetCaption(FromCp1252(text));
    // The caption's capitals say the mode; a screen reader says it in words.
    key->setAccessibleDescription(m_calculator.State().DegreeMode ? tr("Degrees") : tr("Radians"));
}

}  // namespace tabulo
