// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapeKeeper.h"

#include <QDateTime>
#include <QWidget>

#include "Tape.h"
#include "base/ErrorReport.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {

TapeKeeper::TapeKeeper(Tape& tape, QKeySequence switchKey)
    : m_tape(tape), m_file(tape), m_switchKey(std::move(switchKey))
{
    m_tape.SetRunHeading([] { return TapeDateLine(QDateTime::currentDateTime()); });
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

void TapeKeeper::ShowAsLeft(const QWidget& mainWindow)
{
    if (StoredState().Shown && !(m_window && m_window->IsShown()))
        BuiltWindow().ShowBeside(mainWindow);
}

void TapeKeeper::WriteWindowState()
{
    if (!m_window)
        return;
    const TapeWindowState state{m_window->Place(), m_window->IsShown()};
    if (!(m_stored == state)) {
        SaveTapeWindowState(state);
        m_stored = state;
    }
}

void TapeKeeper::Save(bool quietly)
{
    // Each file on its own, so that one that cannot be written keeps
    // nothing from the other.
    for (void (TapeKeeper::*write)() : {&TapeKeeper::SaveTapeFile, &TapeKeeper::WriteWindowState}) {
        const auto body = [this, write] { (this->*write)(); };
        if (quietly || m_faultReported)
            GuardQuietly(body);
        else
            m_faultReported = !Guard(body);
    }
}

}  // namespace tabulo
