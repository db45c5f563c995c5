// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/KeyButton.h"

namespace tabulo {

// A key drawn on the window's surface that never takes the keyboard focus:
// a click on it leaves the focus where it was.
class SurfaceKey : public KeyButton {
    Q_OBJECT
public:
    SurfaceKey(const KeyRow& row, QWidget* parent);

    QRect ContentRect() const override;

protected:
    void DrawFrame(QPainter& painter) const override;
};

}  // namespace tabulo
