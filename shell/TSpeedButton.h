#pragma once

#include "TKeyButton.h"

namespace tabulo {

// A key drawn on the window's surface that never takes the keyboard focus:
// a click on it leaves the focus where it was.
class TSpeedButton : public TKeyButton {
    Q_OBJECT
public:
    TSpeedButton(const KeySpec& spec, QWidget* parent);

    QRect ContentRect() const override;

protected:
    void DrawFrame(QPainter& painter) const override;
};

}  // namespace tabulo
