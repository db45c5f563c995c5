// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/KeyButton.h"

namespace tabulo {

// A push key with a window of its own: a mouse click gives it the focus
// before it acts, and while it holds the focus Enter and Space press it.
// The window's Default key wears a heavier frame.
class PushKey : public KeyButton {
    Q_OBJECT
public:
    PushKey(const KeyRow& row, QWidget* parent);

    bool IsDefault() const { return m_default; }
    void SetDefault(bool isDefault);

    QRect ContentRect() const override;

protected:
    void DrawFrame(QPainter& painter) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_default = false;
};

}  // namespace tabulo
