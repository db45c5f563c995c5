/*
 * Gives the About dialog its object name and window title.
 */
#include "TAboutCalc.h"

namespace tabulo {

TAboutCalc::TAboutCalc(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutCalc");
    setWindowTitle("About TabuloCalc");
}

}  // namespace tabulo
