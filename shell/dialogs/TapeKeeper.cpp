// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapeKeeper.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

#include "Tape.h"
#include "base/ErrorReport.h"
#include "dialogs/TapeExport.h"
#include "dialogs/TapePaper.h"
#include "dialogs/TapePrinting.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {

// Ties the tape to its file, its window, the export and the printing, and puts off each cost until
// it is needed. BuiltWindow and StoredState do their work at the first call and hand back the kept
// result later; whatever shows, exports or prints the lines loads the file first. The saves all go
// through SaveEach, which writes the tape, then the window's state if it differs from m_stored.
TapeKeeper::TapeKeeper(Tape& tape, TapeKeys keys, std::function<void(Action)> perform,
                       QString printModule)
    : m_tape(tape),
      m_file(tape),
      m_keys(std::move(keys)),
      m_perform(std::move(perform)),
      m_printing(std::move(printModule))
{
    m_tape.SetRunHeading([] { return TapeDateLine(QDateTime::currentDateTime()); });
}

TapeKeeper::~TapeKeeper() = default;

TapeWindow& TapeKeeper::BuiltWindow()
{
    // The file is loaded before the window is made, since the window's constructor fills its text
    // from the tape's lines.
    if (!m_window) {
        m_file.Load();
        m_window = std::make_unique<TapeWindow>(m_tape, m_keys, m_zoom);
        QObject::connect(m_window.get(), &TapeWindow::Asked, m_window.get(),
                         [this](Action action) { m_perform(action); });
        if (const std::optional<QRect>& place = StoredState().Place)
            m_window->SetPlace(*place);
    }
    return *m_window;
}

const TapeWindowState& TapeKeeper::StoredState()
{
    if (!m_stored) {
        m_stored = LoadTapeWindowState();
        m_saveFolder = m_stored->SaveFolder;
    }
    return *m_stored;
}

void TapeKeeper::SaveAs(QWidget& mainWindow)
{
    m_file.Load();
    // Called for its effect: it fills m_saveFolder before the dialog opens, and without a stored
    // state WindowState would give nothing, so the folder picked would not be written.
    StoredState();
    SaveTapeAs(DialogParent(mainWindow), m_tape.Lines(), m_saveFolder);
}

void TapeKeeper::Print(QWidget& mainWindow)
{
    m_file.Load();
    m_printing.Print(DialogParent(mainWindow),
                     PrintedPages(m_tape.Lines(), QDateTime::currentDateTime()));
}

QWidget& TapeKeeper::DialogParent(QWidget& mainWindow) const
{
    return m_window && m_window->IsShown() ? *m_window : mainWindow;
}

void TapeKeeper::SetZoom(Zoom zoom)
{
    m_zoom = zoom;
    if (m_window)
        m_window->SetZoom(zoom);
}

void TapeKeeper::MainWindowMoved()
{
    if (m_window)
        m_window->FollowMainWindow();
}

void TapeKeeper::Switch(const QWidget& mainWindow)
{
    if (m_window && m_window->IsShown())
        m_window->hide();
    else
        BuiltWindow().ShowBeside(mainWindow);
}

void TapeKeeper::ShowAtStart(const QWidget& mainWindow, bool asked)
{
    if ((asked || StoredState().Shown) && !(m_window && m_window->IsShown()))
        BuiltWindow().ShowBeside(mainWindow);
}

std::optional<TapeWindowState> TapeKeeper::WindowState() const
{
    // Nothing read, nothing changed: a run without the tape touches no file.
    if (!m_stored)
        return std::nullopt;
    // Without a window the stored place and visibility are passed on unchanged, so that a new save
    // folder alone can cause a write.
    return m_window ? TapeWindowState{m_window->Place(), m_window->IsShown(), m_saveFolder}
                    : TapeWindowState{m_stored->Place, m_stored->Shown, m_saveFolder};
}

void TapeKeeper::WriteWindowState(const std::optional<TapeWindowState>& state)
{
    if (state && !(m_stored == state)) {
        SaveTapeWindowState(*state);
        // Reached only when the write did not throw, so a state that failed still differs and is
        // tried again at the next save.
        m_stored = state;
    }
}

void TapeKeeper::NoteWindowState()
{
    m_noted = WindowState();
}

void TapeKeeper::SaveAtClose()
{
    SaveEach(WindowState(), Faults::ShownOnce);
}

void TapeKeeper::SaveQuietly()
{
    SaveEach(WindowState(), Faults::Unshown);
}

void TapeKeeper::SaveWithoutWindow()
{
    // Leaves m_window alone; if no state was noted, m_noted is empty and just the tape is saved.
    SaveEach(m_noted, Faults::Unshown);
}

void TapeKeeper::SaveEach(const std::optional<TapeWindowState>& state, Faults faults)
{
    const std::function<void()> writes[] = {[this] { m_file.Save(); },
                                            [this, &state] { WriteWindowState(state); }};
    for (const std::function<void()>& write : writes) {
        // The flag stays set once a fault was shown: when the tape's write fails with a box, the
        // window state's write after it runs quietly.
        if (faults == Faults::Unshown || m_faultReported)
            GuardQuietly(write);
        else
            m_faultReported = !Guard(write);
    }
}

}  // namespace tabulo
