#pragma once

#include <QObject>

class QKeyEvent;

namespace tabulo {

class TCalcul;

// The one place where the main window's keyboard is handled. Every key meant
// for the main window or one of its controls comes here before the control
// sees it, and takes the routes in this order: the dialog keys (Enter, Esc,
// Tab, the arrows), FormKeyDown on the key code, the accelerators of the key
// captions, then FormKeyPress on the character. A key taken by a dialog key
// or an accelerator goes no further. Releasing Space presses the focused
// push key.
class KeyRouter : public QObject {
    Q_OBJECT
public:
    // Watches the application's key events for this window.
    explicit KeyRouter(TCalcul& window);
    ~KeyRouter() override;

    // The key-down route: acts on the key code alone, whatever the modifiers.
    void FormKeyDown(int key);
    // The key-press route: acts on the typed character (Windows-1252).
    void FormKeyPress(char key);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void KeyDown(const QKeyEvent& event);
    void KeyUp(const QKeyEvent& event);
    bool DialogKey(const QKeyEvent& event);
    bool Accelerator(char key);

    TCalcul& m_window;
};

}  // namespace tabulo
