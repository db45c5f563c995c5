// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ProgramFont.h"

namespace tabulo {

QFont ProgramFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace tabulo
