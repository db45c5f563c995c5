// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExitSave.h"

#include <QAbstractEventDispatcher>

#include <cstdlib>

#include "base/ErrorReport.h"

namespace tabulo {
namespace {

ExitSave* g_armed = nullptr;

}  // namespace

ExitSave::ExitSave(std::function<StoredSettings()> current, std::function<void()> alsoAtExit,
                   QObject* parent)
    : QObject(parent),
      m_current(std::move(current)),
      m_alsoAtExit(std::move(alsoAtExit)),
      m_last(m_current())
{
    static const bool registered = std::atexit(SaveAtExit) == 0;
    if (!registered)
        return;
    // When the loop waits, every change of the last events is in place.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { m_last = m_current(); });
    g_armed = this;
}

ExitSave::~ExitSave()
{
    if (g_armed == this)
        g_armed = nullptr;
}

void ExitSave::SaveAtExit()
{
    ExitSave* const armed = g_armed;
    g_armed = nullptr;
    // Nobody is there to read a box, and no window may be opened.
    if (!armed)
        return;
    GuardQuietly([armed] { SaveSettings(armed->m_last); });
    if (armed->m_alsoAtExit)
        GuardQuietly(armed->m_alsoAtExit);
}

}  // namespace tabulo
