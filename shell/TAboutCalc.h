#pragma once

#include <QDialog>

namespace tabulo {

// The About box: modal, fixed, shown from the pop-up menu.
class TAboutCalc : public QDialog {
    Q_OBJECT
public:
    explicit TAboutCalc(QWidget* parent = nullptr);
};

}  // namespace tabulo
