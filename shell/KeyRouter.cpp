#include "KeyRouter.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstring>
#include <utility>

#include "Calculator.h"
#include "ErrorReport.h"
#include "TBitBtn.h"
#include "TCalcul.h"

namespace tabulo {
namespace {

enum class RouteKind { DialogKey, KeyDown, KeyPress };

enum class ActionKind {
    PressFocusedOrDefault,  // the focused push key, or else the Default key
    PressCancel,
    FocusTabStop,
    FocusPrevious,
    FocusNext,
    Operate,                // Operate with the row's code
    OperateTyped,           // Operate with the typed character
    ClickKey,               // a click of the named key, whether it can be seen or not
    EnterTyped,             // EnterChar with the typed character
    NthPower,
};

struct KeyRoute {
    RouteKind Route;
    int Key;                          // Qt key code, for the dialog keys and FormKeyDown
    const char* Characters;           // the typed characters, for FormKeyPress
    Qt::KeyboardModifiers BlockedBy;  // a dialog key held with one of these is no dialog key
    ActionKind Action;
    char Code;
    const char* KeyName;
};

constexpr Qt::KeyboardModifiers ShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers NoModifiers = Qt::NoModifier;

// The keyboard map. The accelerators come from the key captions ("&").
const KeyRoute Routes[] = {
    {RouteKind::DialogKey, Qt::Key_Return, nullptr, ShiftCtrlAlt, ActionKind::PressFocusedOrDefault, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Enter, nullptr, ShiftCtrlAlt, ActionKind::PressFocusedOrDefault, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Escape, nullptr, ShiftCtrlAlt, ActionKind::PressCancel, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Tab, nullptr, CtrlAlt, ActionKind::FocusTabStop, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Backtab, nullptr, CtrlAlt, ActionKind::FocusTabStop, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Left, nullptr, Qt::AltModifier, ActionKind::FocusPrevious, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Up, nullptr, Qt::AltModifier, ActionKind::FocusPrevious, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Right, nullptr, Qt::AltModifier, ActionKind::FocusNext, 0, nullptr},
    {RouteKind::DialogKey, Qt::Key_Down, nullptr, Qt::AltModifier, ActionKind::FocusNext, 0, nullptr},

    {RouteKind::KeyDown, Qt::Key_I, nullptr, NoModifiers, ActionKind::Operate, 'i', nullptr},
    {RouteKind::KeyDown, Qt::Key_M, nullptr, NoModifiers, ActionKind::Operate, 'c', nullptr},
    {RouteKind::KeyDown, Qt::Key_P, nullptr, NoModifiers, ActionKind::ClickKey, 0, "PiButton"},
    {RouteKind::KeyDown, Qt::Key_Q, nullptr, NoModifiers, ActionKind::Operate, 's', nullptr},
    {RouteKind::KeyDown, Qt::Key_S, nullptr, NoModifiers, ActionKind::Operate, 'q', nullptr},
    {RouteKind::KeyDown, Qt::Key_F5, nullptr, NoModifiers, ActionKind::ClickKey, 0, "Memclear"},
    {RouteKind::KeyDown, Qt::Key_F6, nullptr, NoModifiers, ActionKind::ClickKey, 0, "Memrecall"},
    {RouteKind::KeyDown, Qt::Key_F7, nullptr, NoModifiers, ActionKind::ClickKey, 0, "Memminus"},
    {RouteKind::KeyDown, Qt::Key_F8, nullptr, NoModifiers, ActionKind::ClickKey, 0, "Memplus"},

    {RouteKind::KeyPress, 0, "0123456789.", NoModifiers, ActionKind::EnterTyped, 0, nullptr},
    {RouteKind::KeyPress, 0, "+-*/=", NoModifiers, ActionKind::OperateTyped, 0, nullptr},
    {RouteKind::KeyPress, 0, "^", NoModifiers, ActionKind::NthPower, 0, nullptr},
};

// The letter keys by their place on the keyboard, for layouts that give
// them no Latin letter (Cyrillic, Greek, ...): X11 key codes of the evdev
// driver, which Xorg and XWayland share.
const std::pair<quint32, int> LatinLetterPlaces[] = {
    {31, Qt::Key_I}, {58, Qt::Key_M}, {33, Qt::Key_P}, {24, Qt::Key_Q}, {39, Qt::Key_S},
};

// The key code as the key-down handler counts it.
int VirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Latin-1 letters and the keys without a character keep their own code.
    if (key < 0x100 || key >= Qt::Key_Escape)
        return key;
    for (const auto& [scanCode, latin] : LatinLetterPlaces) {
        if (event.nativeScanCode() == scanCode)
            return latin;
    }
    return key;
}

// The character a key yields as the calculator counts it, or 0 for none.
char TypedCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Control with a key yields a control character or none at all.
    if (modifiers & Qt::ControlModifier)
        return 0;
    // The keypad's decimal key types the period, whatever the layout makes
    // of it: a comma would be ignored.
    if ((modifiers & Qt::KeypadModifier) &&
        (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma))
        return '.';
    // Where "^" is a dead key it yields no text of its own; the calculator
    // has nothing to compose it with, so the key itself types it.
    if (event.key() == Qt::Key_Dead_Circumflex)
        return '^';
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t code = text.at(0).unicode();
    if (code < 0x20 || code > 0xFF)
        return 0;
    return static_cast<char>(code);
}

TBitBtn* FocusedPushKey(const TCalcul& window)
{
    TBitBtn* key = qobject_cast<TBitBtn*>(QApplication::focusWidget());
    return key && key->window() == &window ? key : nullptr;
}

}  // namespace

KeyRouter::KeyRouter(TCalcul& window) : QObject(&window), m_window(window)
{
    qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter()
{
    qApp->removeEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != &m_window)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // No shortcut of Qt's acts on this window: every key comes here.
        event->accept();
        return true;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    Guard([&] {
        if (type == QEvent::KeyPress)
            KeyDown(key);
        else
            KeyUp(key);
    });
    return true;
}

void KeyRouter::KeyDown(const QKeyEvent& event)
{
    if (DialogKey(event))
        return;
    FormKeyDown(VirtualKey(event));
    // The focused push key's own key down: Space starts to press it.
    if (event.key() == Qt::Key_Space && !event.isAutoRepeat()) {
        if (TBitBtn* key = FocusedPushKey(m_window))
            key->setDown(true);
    }
    const char typed = TypedCharacter(event);
    if (typed == 0)
        return;
    if (Accelerator(typed))
        return;
    // With Alt a character reaches the accelerators only.
    if (!(event.modifiers() & Qt::AltModifier))
        FormKeyPress(typed);
}

void KeyRouter::KeyUp(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Space || event.isAutoRepeat())
        return;
    TBitBtn* key = FocusedPushKey(m_window);
    if (key && key->isDown()) {
        key->setDown(false);
        key->click();
    }
}

bool KeyRouter::DialogKey(const QKeyEvent& event)
{
    for (const KeyRoute& route : Routes) {
        if (route.Route != RouteKind::DialogKey || route.Key != event.key())
            continue;
        if (event.modifiers() & route.BlockedBy)
            return false;
        switch (route.Action) {
        case ActionKind::PressFocusedOrDefault: {
            TBitBtn* focused = FocusedPushKey(m_window);
            (focused ? focused : m_window.EqualsButton())->click();
            break;
        }
        case ActionKind::PressCancel:
            m_window.ClearButton()->click();
            break;
        case ActionKind::FocusTabStop:
            m_window.EqualsButton()->setFocus(Qt::TabFocusReason);
            break;
        case ActionKind::FocusPrevious:
            m_window.CycleFocus(-1);
            break;
        case ActionKind::FocusNext:
            m_window.CycleFocus(+1);
            break;
        default:
            break;
        }
        return true;
    }
    return false;
}

void KeyRouter::FormKeyDown(int key)
{
    for (const KeyRoute& route : Routes) {
        if (route.Route != RouteKind::KeyDown || route.Key != key)
            continue;
        if (route.Action == ActionKind::Operate)
            TheCalculator().Operate(route.Code);
        else if (route.Action == ActionKind::ClickKey)
            m_window.Key(QLatin1String(route.KeyName))->click();
        return;
    }
}

bool KeyRouter::Accelerator(char key)
{
    const QChar typed = QChar::fromLatin1(key).toLower();
    for (TKeyButton* button : m_window.Keys()) {
        if (!button->Accelerator().isNull() && button->Accelerator() == typed) {
            button->click();
            return true;
        }
    }
    return false;
}

void KeyRouter::FormKeyPress(char key)
{
    for (const KeyRoute& route : Routes) {
        if (route.Route != RouteKind::KeyPress || !std::strchr(route.Characters, key) || key == 0)
            continue;
        switch (route.Action) {
        case ActionKind::EnterTyped:
            TheCalculator().EnterChar(std::string(1, key));
            break;
        case ActionKind::OperateTyped:
            TheCalculator().Operate(key);
            break;
        case ActionKind::NthPower:
            TheCalculator().nthPowerButtonClick();
            break;
        default:
            break;
        }
        return;
    }
}

}  // namespace tabulo
