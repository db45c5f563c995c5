#pragma once

#include <QWidget>

namespace tabulo {

// The help text window: modeless, resizable, shown from the pop-up menu.
class TInstructions : public QWidget {
    Q_OBJECT
public:
    explicit TInstructions(QWidget* parent = nullptr);
};

}  // namespace tabulo
