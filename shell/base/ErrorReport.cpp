// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "Faults.h"
#include "base/ApplicationNames.h"
#include "base/EngineText.h"
#include "base/PrintingUnavailable.h"
#include "settings/WriteFailure.h"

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

// Qt 6 ends a message box by closing its window, and a closed window is
// destroyed and made anew at the next showing, at a cost in memory that Qt
// never gives back. Hiding ends the box just as well and keeps the window.
// The window is watched from its showing on: asking for it earlier (winId)
// would make it native the hard way, and with it every widget of the owner.
class HideInsteadOfClose : public QObject {
public:
    explicit HideInsteadOfClose(QWidget* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new owner gives the box a new window; installing again is harmless.
        if (watched == m_box && event->type() == QEvent::Show)
            m_box->windowHandle()->installEventFilter(this);
        if (watched == m_box || event->type() != QEvent::Close)
            return false;
        m_box->hide();
        return true;
    }

private:
    QWidget* m_box;
};

// The program's error box: the application title as caption, the stop icon,
// one OK button, modal over all the program's windows. One box serves every
// report, with one window: each new box or window keeps memory that Qt never
// gives back (about 1.4 KB a box).
class MessageErrorBox : public ErrorBox {
public:
    void Show(const QString& caption, const QString& text) override
    {
        QWidget* owner = OwnerWindow();
        // A report while the box is open (from a timer, say) gets a box of its own.
        if (m_box && m_box->isVisible()) {
            QMessageBox nested(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
            Prepare(nested);
            Answer(nested);
            return;
        }
        if (!m_box) {
            m_box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
            Prepare(*m_box);
            new HideInsteadOfClose(m_box);  // owned by the box
        } else {
            if (m_box->parentWidget() != owner)
                m_box->setParent(owner, m_box->windowFlags());
            m_box->setWindowTitle(caption);
            m_box->setText(text);
        }
        Answer(*m_box);
        // Without an owner to take it along, the box would outlive the application.
        if (m_box && !m_box->parentWidget())
            delete m_box;
    }

    // Every box that is up, as if answered.
    void EndAll()
    {
        for (QMessageBox* box : m_open)
            box->done(QMessageBox::Ok);
    }

private:
    static void Prepare(QMessageBox& box)
    {
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
    }

    // Shows the box until it is answered or ended.
    void Answer(QMessageBox& box)
    {
        m_open.push_back(&box);
        box.exec();
        m_open.pop_back();
    }

    // Owned by its owner window; gone with it.
    QPointer<QMessageBox> m_box;
    // Up now, the innermost last.
    std::vector<QMessageBox*> m_open;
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

// The box's text: in the user's language where the shell wrote it, the
// engine's messages in English.
QString BoxText(const std::exception& fault)
{
    QString text;
    if (const auto* failure = dynamic_cast<const WriteFailure*>(&fault))
        text = QCoreApplication::translate("tabulo::ErrorReport", "Unable to write to %1")
                   .arg(failure->FileName());
    else if (dynamic_cast<const PrintingUnavailable*>(&fault))
        text = QCoreApplication::translate("tabulo::ErrorReport", "Printing is unavailable");
    else
        // The engine's messages come in its code page.
        return FromCp1252(ErrorBoxText(fault.what()));
    return QString::fromStdString(ErrorBoxText(text.toStdString()));
}

}  // namespace

void InstallErrorBox(ErrorBox* box)
{
    g_errorBox = box ? box : &g_messageBox;
}

void ReportError(const std::exception& fault)
{
    CancelMouseGesture();
    g_errorBox->Show(QLatin1String(ApplicationTitle), BoxText(fault));
}

void EndErrorBoxes()
{
    g_messageBox.EndAll();
}

}  // namespace tabulo
