// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "Action.h"
#include "base/Zoom.h"
#include "dialogs/PrintModule.h"
#include "dialogs/TapeWindow.h"
#include "settings/TapeFile.h"
#include "settings/TapeWindowState.h"

class QWidget;

namespace tabulo {

class Tape;

// The tape's file and its window, at no cost until they are first needed:
// the file is read when the window is first shown or at the close, and the
// window is built when first shown.
class TapeKeeper {
public:
    // The tape outlives the keeper; `keys` are the main window's for the
    // tape, which the window takes too.
    // The window's own actions go to `perform`, the main window's Perform.
    // `printModule`: the print module's path (PrintModule).
    TapeKeeper(Tape& tape, TapeKeys keys, std::function<void(Action)> perform,
               QString printModule);
    ~TapeKeeper();

    // Ctrl+T: shows the window beside the main window, without the focus,
    // or hides it when it is shown.
    void Switch(const QWidget& mainWindow);
    // After the main window's first paint: the window again when it was
    // shown at the last close, or when the start asked for it (`asked`).
    void ShowAtStart(const QWidget& mainWindow, bool asked);
    // The tape and the window's place written, when they changed. At the
    // close a fault shows the error box the first time only; it never stops
    // the close. Quietly, where nobody is there to answer a box (the end of
    // the session), it shows none.
    void SaveAtClose();
    void SaveQuietly();
    // Copies the window's state for SaveWithoutWindow.
    void NoteWindowState();
    // When no window may be used any more: the tape, and the window's state
    // as last noted; without a box.
    void SaveWithoutWindow();

    // Save As… of the whole tape, over the Tape window when it is shown,
    // else over the main window, at the folder of the last Save As of any
    // run.
    void SaveAs(QWidget& mainWindow);
    // Print… of the whole tape, over the same window, through the print
    // module opened at the first Print….
    void Print(QWidget& mainWindow);

    // The main window moved or changed its size: a window docked beside it
    // follows.
    void MainWindowMoved();

    // The window's text follows the main window's zoom.
    void SetZoom(Zoom zoom);

    // The window, once it has been shown; null before.
    TapeWindow* Window() const { return m_window.get(); }

private:
    TapeWindow& BuiltWindow();
    QWidget& DialogParent(QWidget& mainWindow) const;
    // The state as stored, read the first time it is needed.
    const TapeWindowState& StoredState();
    // The window's state now; none before it was built.
    std::optional<TapeWindowState> WindowState() const;
    void WriteWindowState(const std::optional<TapeWindowState>& state);
    enum class Faults { ShownOnce, Unshown };
    // Each file on its own, so that one that cannot be written keeps
    // nothing from the other.
    void SaveEach(const std::optional<TapeWindowState>& state, Faults faults);

    Tape& m_tape;
    TapeFile m_file;
    TapeKeys m_keys;
    std::function<void(Action)> m_perform;
    std::unique_ptr<TapeWindow> m_window;
    PrintModule m_printing;
    // The state as read at start or last written; nothing before it is read.
    std::optional<TapeWindowState> m_stored;
    std::optional<TapeWindowState> m_noted;
    QString m_saveFolder;  // as stored until a Save As picks another
    bool m_faultReported = false;
    Zoom m_zoom;
};

}  // namespace tabulo
