// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readability as WCAG measures it (the program's own measure), and a dark
// desktop palette to measure it under.

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "base/ColourScheme.h"

namespace tabulo::testing {

// WCAG's least contrast for normal text.
constexpr double TextContrast = 4.5;

using tabulo::Contrast;

// The colours of a dark GTK theme (Adwaita dark) for the whole application
// while it lives, and the old palette back after.
class DarkApplicationPalette {
public:
    DarkApplicationPalette() : m_saved(QApplication::palette())
    {
        QPalette dark(QColor(50, 50, 50), QColor(50, 50, 50));
        dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
        dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
        dark.setColor(QPalette::Text, QColor(240, 240, 240));
        dark.setColor(QPalette::Base, QColor(36, 36, 36));
        dark.setColor(QPalette::Light, QColor(75, 75, 75));
        dark.setColor(QPalette::Dark, QColor(33, 33, 33));
        dark.setColor(QPalette::Shadow, QColor(25, 25, 25));
        Apply(dark);
    }
    ~DarkApplicationPalette() { Apply(m_saved); }
    DarkApplicationPalette(const DarkApplicationPalette&) = delete;
    DarkApplicationPalette& operator=(const DarkApplicationPalette&) = delete;

private:
    static void Apply(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        // The widgets take the new palette from posted events.
        QCoreApplication::sendPostedEvents();
    }

    QPalette m_saved;
};

}  // namespace tabulo::testing
