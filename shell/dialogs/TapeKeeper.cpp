// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapeKeeper.h"

#include <QWidget>

#include <functional>

#include "Tape.h"
#include "base/ErrorReport.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {

TapeKeeper::TapeKeeper(Tape& tape, QKeySequence switchKey)
    : m_tape(tape), m_file(tape), m_switchKey(std::move(switchKey))
{
}

TapeKeeper::~TapeKeeper() = default;

TapeWindow& TapeKeeper::BuiltWindow()
{
    if (!m_window) {
        m_file.Load();
        m_window = std::make_unique<TapeWindow>(m_tape, m_switchKey, m_zoom);
        if (const std::optional<QRect>& place = StoredState().Place)
            m_window->SetPlace(*place);
    }
    return *m_window;
}

const TapeWindowState& TapeKeeper::StoredState()
{
    if (!m_stored)
        m_stored = LoadTapeWindowState();
    return *m_stored;
}

void TapeKeeper::SetZoom(Zoom zoom)
{
    m_zoom = zoom;
    if (m_window)
        m_window->SetZoom(zoom);
}

void TapeKeeper::Switch(const QWidget& mainWindow)
{
    if (m_window && m_window->IsShown())
        m_window->hide();
    else
        BuiltWindow().ShowBeside(mainWindow);
}

void TapeKeeper::ShowIfShownAtLastClose(const QWidget& mainWindow)
{
    if (StoredState().Shown && !(m_window && m_window->IsShown()))
        BuiltWindow().ShowBeside(mainWindow);
}

std::optional<TapeWindowState> TapeKeeper::WindowState() const
{
    if (!m_window)
        return std::nullopt;
    return TapeWindowState{m_window->Place(), m_window->IsShown()};
}

void TapeKeeper::WriteWindowState(const std::optional<TapeWindowState>& state)
{
    if (state && !(m_stored == state)) {
        SaveTapeWindowState(*state);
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
    SaveEach(m_noted, Faults::Unshown);
}

void TapeKeeper::SaveEach(const std::optional<TapeWindowState>& state, Faults faults)
{
    const std::function<void()> writes[] = {[this] { m_file.Save(); },
                                            [this, &state] { WriteWindowState(state); }};
    for (const std::function<void()>& write : writes) {
        if (faults == Faults::Unshown || m_faultReported)
            GuardQuietly(write);
        else
            m_faultReported = !Guard(write);
    }
}

}  // namespace tabulo
