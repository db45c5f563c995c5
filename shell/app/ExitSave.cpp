// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExitSave.h"

#include <QAbstractEventDispatcher>

#include <cstdlib>

#include "base/ErrorReport.h"

namespace tabulo {
namespace {

ExitSave* g_armed = nullptr;

}  // namespace

ExitSave::ExitSave(std::function<void()> note, std::function<void()> save, QObject* parent)
    : QObject(parent), m_save(std::move(save))
{
    static const bool registered = std::atexit(SaveAtExit) == 0;
    if (!registered)
        return;
    note();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            std::move(note));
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
    if (armed)
        GuardQuietly(armed->m_save);
}

}  // namespace tabulo
