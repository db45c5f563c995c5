// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ProgramFont.h"

namespace tabulo {

namespace {

// Builds a font by family name with a style hint, which Qt uses to pick a substitute when the
// family is missing, and a size in pixels, not points.
QFont FontOf(const QString& family, QFont::StyleHint fallback, int pixels, bool bold)
{
    QFont font(family);
    font.setStyleHint(fallback);
    font.setBold(bold);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QFont ProgramFont(int pixels, bool bold)
{
    return FontOf(QStringLiteral("DejaVu Sans"), QFont::SansSerif, pixels, bold);
}

QFont ProgramMonospaceFont(int pixels, bool bold)
{
    return FontOf(QStringLiteral("DejaVu Sans Mono"), QFont::Monospace, pixels, bold);
}

}  // namespace tabulo
