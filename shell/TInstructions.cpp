/*
 * Gives the help window its object name and title at construction.
 */
#include "TInstructions.h"

namespace tabulo {

TInstructions::TInstructions(QWidget* parent) : QWidget(parent)
{
    setObjectName("Instructions");
    setWindowTitle("Tabulo Calculator Instructions");
}

}  // namespace tabulo
