// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "Cp1252.h"
#include "Faults.h"

namespace tabulo {
namespace {

// The box is owned by the window it must stand above: an open modal window,
// else a window that stays on top of the others (which would otherwise
// cover the box), else the active window.
QWidget* OwnerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* fallback = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized() || window->windowType() == Qt::Popup)
            continue;
        if (window->windowFlags() & Qt::WindowStaysOnTopHint)
            return window;
        if (!fallback)
            fallback = window;
    }
    return fallback;
}

// The program's error box: the application title as caption, the stop icon,
// one OK button, modal over all the program's windows.
class MessageErrorBox : public ErrorBox {
public:
    void Show(const QString& caption, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, OwnerWindow());
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
};

MessageErrorBox g_messageBox;
ErrorBox* g_errorBox = &g_messageBox;

// A box opened in the middle of a mouse gesture must not leave a grab behind
// or a key drawn down that will never see its release.
void CancelMouseGesture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAbstractButton* key : window->findChildren<QAbstractButton*>()) {
            if (key->isDown())
                key->setDown(false);
        }
    }
}

}  // namespace

void InstallErrorBox(ErrorBox* box)
{
    g_errorBox = box ? box : &g_messageBox;
}

void ReportError(const std::exception& fault)
{
    CancelMouseGesture();
    const std::string text = Cp1252ToUtf8(ErrorBoxText(fault.what()));
    g_errorBox->Show(QLatin1String(ApplicationTitle), QString::fromStdString(text));
}

}  // namespace tabulo
