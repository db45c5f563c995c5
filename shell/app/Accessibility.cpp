// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Accessibility.h"

#include <QAccessibleWidget>

#include "dialogs/TapeWindow.h"
#include "keyboard/KeyRoutes.h"
#include "window/KeyButton.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "window/Notification.h"
#endif
#include "window/PushKey.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// A key: pressed by its action, as QAbstractButton's own interface would,
// with the keyboard keys that reach it as its key bindings.
//
// AT-SPI reads an action's key binding as "mnemonic;sequence;accelerator",
// and Qt hands the list of bindings on joined with ';'. To a screen reader a
// mnemonic is one letter of the caption (Orca says only its last character)
// and a bare sequence is said at most on request, so the keys all go in the
// accelerator field, which Orca 43 and 48 both say in full with the key.
class AccessibleKey : public QAccessibleWidget {
public:
    explicit AccessibleKey(KeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Accelerator)
            return KeyList();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Key()->isDown();
        if (const auto* push = qobject_cast<const PushKey*>(Key()))
            state.defaultButton = push->IsDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Key()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString keys = KeyList();
        if (action != pressAction() || keys.isEmpty())
            return QStringList();
        return QStringList(QStringLiteral(";;") + keys);
    }

private:
    KeyButton* Key() const { return static_cast<KeyButton*>(widget()); }
    // "Enter, =": the comma makes a pause between the keys when spoken.
    QString KeyList() const
    {
        return KeyNames(Key()->TableRow().Performs).join(QStringLiteral(", "));
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class AccessibleNotification : public QAccessibleWidget {
public:
    explicit AccessibleNotification(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Notification*>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};
#endif

// Qt asks with each class name of the object in turn, the most derived
// first, so these win over its own interfaces for buttons and widgets.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* key = qobject_cast<KeyButton*>(object))
        return new AccessibleKey(key);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* notification = qobject_cast<Notification*>(object))
        return new AccessibleNotification(notification);
#endif
    // Qt takes a window that is a bare QWidget for a part of another one.
    if (auto* window = qobject_cast<TCalcul*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* tape = qobject_cast<TapeWindow*>(object))
        return new QAccessibleWidget(tape, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace tabulo
