// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "Action.h"
#include "base/ColourScheme.h"
#include "window/SecondaryWindows.h"
#include "window/WindowOptions.h"
#include "window/WindowPlacement.h"

namespace tabulo {

class ActivationRecord;
class Announcer;
class BevelPanel;
class CalcMenu;
class Calculator;
class ClosePolicy;
class DisplayClipboard;
class KeyButton;
class Keypad;
class KeypadDisplay;
class PushKey;
class TapeKeeper;
struct StoredSettings;

// The main window: the keypad, the two layouts, the options with the zoom
// and its wheel, the pop-up menu, the colour scheme, and the settings load
// and save. Where it stands is WindowPlacement's, what a close or an end
// saves is ClosePolicy's. Its keyboard is watched from outside
// (KeyboardFilter), and reaches it through Perform as the clicks do. The
// calculator state lives in the engine; this window only shows it.
class TCalcul : public QWidget {
    Q_OBJECT
public:
    // The client area at 100 %; the zoom multiplies it.
    static constexpr int ClientWidth = 148;
    static constexpr int CompactHeight = 144;
    static constexpr int ExtendedHeight = 224;

    // Builds the window and its parts on the calculator; the caller loads
    // the settings (FormCreate) and shows it. The calculator and the
    // secondary windows outlive the window. Where the platform does not let
    // a program place its windows or keep them on top (`placesOwnWindows`
    // false), the stored place and on-top switch are kept as read and
    // written back unchanged.
    TCalcul(Calculator& calculator, SecondaryWindows windows, bool placesOwnWindows);
    ~TCalcul() override;

    // The one road from a key to the calculator: clicks and the keyboard.
    void Perform(Action action);

    // The key that does this action, or null when no key does.
    KeyButton* Key(Action action) const;
    // In table order.
    const std::vector<KeyButton*>& Keys() const;
    PushKey* EqualsButton() const;
    BevelPanel* ResultPanel() const;
    BevelPanel* Mempanel() const;
    // The controls with a window of their own, in tab order.
    const std::vector<QWidget*>& TabOrder() const;
    tabulo::CalcMenu* CalcMenu() const { return m_menu; }

    // The one value of the window's options, and the one way to change them:
    // each takes effect at once, in the window, the engine and the menu.
    const WindowOptions& Options() const { return m_options; }
    void SetOptions(const WindowOptions& options);
    // The colours the window is drawn in: the desktop's choice, not the
    // user's, so no option and nothing the settings save.
    ColourScheme Scheme() const { return m_scheme; }
    void SetScheme(ColourScheme scheme);
    // Whether the window asks to stay above the others now.
    bool StaysOnTop() const;
    // Whether the window at a zoom, in either layout and with its frame,
    // fits the available area of its screen.
    bool Fits(tabulo::Zoom zoom) const;

    // The settings load and save; both throw on a fault, which the caller
    // reports. A load reports an unreadable memory text itself and goes on.
    void FormCreate();
    void FormClose();
    // What a save writes now.
    StoredSettings CurrentSettings() const;

    // The end of the desktop session: a close that saves and always ends,
    // without a box; a box that is up ends, and so does a close under way.
    void EndSession();
    // What each way of ending saves and shows.
    ClosePolicy& Ending() { return *m_ending; }

    // The Extend/Shrink key: switches between the two layouts.
    void ShowTrigButtonClick();

signals:
    // After each warning beep; lets a listener count them.
    void Beeped();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Ctrl with the wheel zooms, a step a notch.
    void wheelEvent(QWheelEvent* event) override;

private:
    // What Perform does, before the screen reader is told of it.
    void Carry(Action action);
    void ApplySettings(const StoredSettings& settings);
    void SwitchOption(bool WindowOptions::*option);
    void KeepOnTop(bool on);
    void ShowLayout(bool extended);
    // A zoom key: to that step, or a warning beep and no change where there
    // is no step or the window would not fit.
    void ZoomTo(std::optional<tabulo::Zoom> zoom);
    // The secondary windows' texts drawn at the window's zoom.
    void FollowZoom(tabulo::Zoom zoom);

    Calculator& m_calculator;
    WindowOptions m_options;
    ColourScheme m_scheme = ColourScheme::Classic;
    std::unique_ptr<Keypad> m_keypad;
    std::unique_ptr<KeypadDisplay> m_display;
    std::unique_ptr<DisplayClipboard> m_clipboard;
    std::unique_ptr<Announcer> m_announcer;
    tabulo::CalcMenu* m_menu = nullptr;
    ActivationRecord* m_activation = nullptr;
    // Ctrl+T shows and hides its window.
    TapeKeeper* m_tape;
    // The Instructions' text follows the zoom, as the tape's does.
    BuiltWhenFirstOpened<TInstructions> m_instructions;
    WindowPlacement m_placement;
    // The stored zoom while the screen holds only a smaller step and the
    // user has not zoomed: the save writes it back.
    std::optional<tabulo::Zoom> m_storedZoom;
    int m_wheelTurn = 0;           // wheel turn with Ctrl not yet zoomed: a notch is 120
    std::unique_ptr<ClosePolicy> m_ending;
};

}  // namespace tabulo
