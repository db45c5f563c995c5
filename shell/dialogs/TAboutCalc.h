// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QKeyEvent;

namespace tabulo {

// The About box: modal, fixed, shown from the pop-up menu. It is created once,
// hidden, and only shown and hidden after that.
class TAboutCalc : public QDialog {
    Q_OBJECT
public:
    explicit TAboutCalc(QWidget* parent = nullptr);

protected:
    // Esc leaves the box open: it has no Cancel button.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tabulo
