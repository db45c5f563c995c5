// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readability as WCAG measures it, and a dark desktop palette to measure it
// under.

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace tabulo::testing {

// WCAG's least contrast for normal text.
constexpr double TextContrast = 4.5;

inline double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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
