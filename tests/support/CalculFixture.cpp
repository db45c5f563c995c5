// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapeWindow.h"
#include "settings/StoredSettings.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// Runs the program inside the test process, drives its main window with simulated keys and clicks,
// and reads the outcome back through the accessibility interface. SetUp prepares the settings,
// error box and modal watch. A test may then write a settings file, and must call Start before
// using the helpers that go through Window(), since that dereferences the main window. Type maps
// characters through UsKeyFor to Stroke, which sends a press and a release to the native window.
// Meanwhile a timer fails the test if an unexpected modal window appears.
struct TypedKey {
    int Key;
    Qt::KeyboardModifiers Modifiers;
};

// Relies on Qt's digit and letter codes being consecutive: '7' gives Key_0 + 7. Both cases of a
// letter share one key, so 'n' and 'N' differ only in Shift.
TypedKey UsKeyFor(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= '0' && c <= '9')
        return {Qt::Key_0 + (c - '0'), Qt::NoModifier};
    if (c >= 'a' && c <= 'z')
        return {Qt::Key_A + (c - 'a'), Qt::NoModifier};
    if (c >= 'A' && c <= 'Z')
        return {Qt::Key_A + (c - 'A'), Qt::ShiftModifier};
    switch (c) {
    case '.': return {Qt::Key_Period, Qt::NoModifier};
    case ',': return {Qt::Key_Comma, Qt::NoModifier};
    case '+': return {Qt::Key_Plus, Qt::ShiftModifier};
    case '-': return {Qt::Key_Minus, Qt::NoModifier};
    case '*': return {Qt::Key_Asterisk, Qt::ShiftModifier};
    case '/': return {Qt::Key_Slash, Qt::NoModifier};
    case '=': return {Qt::Key_Equal, Qt::NoModifier};
    case '^': return {Qt::Key_AsciiCircum, Qt::ShiftModifier};
    case '%': return {Qt::Key_Percent, Qt::ShiftModifier};
    case ' ': return {Qt::Key_Space, Qt::NoModifier};
    default: break;
    }
    // The failure is recorded without stopping the test, so Type still sends a stroke with
    // Key_unknown.
    ADD_FAILURE() << "no US key for " << QString(ch).toStdString();
    return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(m_config.IsValid());
    // The build's own print module, as the build's program has it.
    m_program.PrintModulePath = QStringLiteral(TABULO_PRINT_MODULE);
    InstallErrorBox(&m_box);
    // The timer also fires inside a modal dialog's own event loop, where the test's code is
    // blocked.
    QObject::connect(&m_modalWatch, &QTimer::timeout, [this] { WatchForModals(); });
    m_modalWatch.start(50);
}

void ProgramFixture::TearDown()
{
    // A last look, for a modal window opened since the latest tick.
    WatchForModals();
    m_modalWatch.stop();
    m_program.Calcul.reset();
    m_program.Instructions.reset();
    m_program.AboutCalc.reset();
    // Removed after the windows are destroyed, so an error raised while they close still reaches
    // m_box.
    InstallErrorBox(nullptr);
}

void ProgramFixture::WatchForModals()
{
    if (m_modalAllowed)
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected modal window " << modal->objectName().toStdString() << " \""
                      << modal->windowTitle().toStdString() << "\"";
        // Closing it ends a dialog's nested loop; otherwise the test would hang there.
        modal->close();
    }
}

void ProgramFixture::WriteSettings(const QString& text)
{
    m_config.Write(QLatin1String(SettingsFileName), text.toUtf8());
}

QString ProgramFixture::SettingsText() const
{
    // When there is nothing to read, the result is an empty string, the same as for an empty file.
    return QString::fromUtf8(m_config.Read(QLatin1String(SettingsFileName)).value_or(QByteArray()));
}

void ProgramFixture::Start()
{
    StartProgram(m_program);
    ASSERT_TRUE(m_program.Calcul);
    // Connected once the program has started, so the count leaves out beeps during the start.
    QObject::connect(m_program.Calcul.get(), &TCalcul::Beeped, [this] { ++m_beeps; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_program.Calcul.get()));
    m_program.Calcul->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_program.Calcul.get()));
}

TCalcul& ProgramFixture::Window()
{
    return *m_program.Calcul;
}

KeyButton* ProgramFixture::Key(const QString& objectName)
{
    KeyButton* key = Window().findChild<KeyButton*>(objectName);
    // A failed lookup is reported here and null is returned, so callers must check before using
    // the pointer.
    EXPECT_NE(key, nullptr) << objectName.toStdString();
    return key;
}

QWidget* ProgramFixture::Control(const QString& objectName)
{
    QWidget* control = Window().findChild<QWidget*>(objectName);
    EXPECT_NE(control, nullptr) << objectName.toStdString();
    return control;
}

std::vector<QWidget*> ProgramFixture::PanelsAndKeys()
{
    std::vector<QWidget*> controls{Window().Mempanel(), Window().ResultPanel()};
    for (KeyButton* key : Window().Keys())
        controls.push_back(key);
    return controls;
}

QString ProgramFixture::FocusName() const
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

QString ProgramFixture::Display()
{
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(Window().ResultPanel());
    return display ? display->text(QAccessible::Name) : QString();
}

QString ProgramFixture::Indicator()
{
    QAccessibleInterface* indicator = QAccessible::queryAccessibleInterface(Window().Mempanel());
    return indicator ? indicator->text(QAccessible::Name) : QString();
}

void ProgramFixture::Press(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Sent to the window handle, not to a widget, so Qt chooses the receiver as it does for real
    // input. The text is independent of the key code and must be given to match it.
    QTest::simulateEvent(Window().windowHandle(), true, key, modifiers, text, false);
}

void ProgramFixture::Release(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::simulateEvent(Window().windowHandle(), false, key, modifiers, text, false);
}

void ProgramFixture::Stroke(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    Press(key, modifiers, text);
    Release(key, modifiers, text);
}

TapeWindow* ProgramFixture::ActiveTape()
{
    // Ctrl+T carries the control character of the 20th letter, 20 or 0x14. Null comes back both
    // when there is no tape window and when it fails to become active in time.
    Stroke(Qt::Key_T, Qt::ControlModifier, QStringLiteral("\x14"));
    TapeWindow* tape = m_program.TapeFileAndWindow->Window();
    if (!tape)
        return nullptr;
    tape->activateWindow();
    return QTest::qWaitForWindowActive(tape) ? tape : nullptr;
}

void ProgramFixture::Type(const QString& characters)
{
    for (QChar ch : characters) {
        const TypedKey typed = UsKeyFor(ch);
        Stroke(typed.Key, typed.Modifiers, QString(ch));
    }
}

void ProgramFixture::Click(const QString& objectName)
{
    QWidget* control = Control(objectName);
    if (!control)
        return;
    // The centre is in the control's coordinates: (16, 12) for a 34 x 26 key. The click needs it
    // in the window's.
    const QPoint inWindow = control->mapTo(&Window(), control->rect().center());
    QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

void ProgramFixture::RightClick(QWidget* widget, QPoint position)
{
    // Uses the widget's own top-level window, so it also works outside the main window.
    const QPoint inWindow = widget->mapTo(widget->window(), position);
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      inWindow);
}

}  // namespace tabulo
