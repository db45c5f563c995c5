// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <functional>

#include "CalculFixture.h"
#include "base/ErrorReport.h"

namespace tabulo {

// What an error box showed while it was open.
struct SeenBox {
    QPointer<QMessageBox> Box;
    QString Title;
    QString Text;
    QWidget* Owner = nullptr;
    Qt::WindowModality Modality = Qt::NonModal;
    Qt::TextFormat Format = Qt::AutoText;
    WId Window = 0;  // the native window while it is shown
    QString Button;  // the OK button's text
    // Every text shown whole, and the box on the screen.
    bool Fits = false;
};

// The started program, whose own error box a test can open for real; it is
// answered with OK by a timer. Between those boxes the recorder stands in,
// so that an unexpected box fails the test instead of hanging it.
class ErrorBoxFixture : public CalculFixture {
protected:
    // Types the keys, and answers the box they open with OK.
    SeenBox Fault(const QString& keys)
    {
        return Fault([&] { Type(keys); });
    }

    // Runs the cause, and answers the box it opens with OK.
    SeenBox Fault(const std::function<void()>& cause)
    {
        SeenBox seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            answer.stop();
            seen = {box,          box->windowTitle(),     box->text(),
                    box->parentWidget(), box->windowModality(), box->textFormat(),
                    box->internalWinId(), box->button(QMessageBox::Ok)->text(), Fits(*box)};
            box->button(QMessageBox::Ok)->click();
        });
        answer.start(10);
        InstallErrorBox(nullptr);
        AllowModal(true);
        cause();
        AllowModal(false);
        InstallErrorBox(&m_box);
        return seen;
    }

private:
    static bool Fits(QMessageBox& box)
    {
        bool fits = box.screen()->availableGeometry().contains(box.frameGeometry());
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible())
                continue;
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            fits = fits && label->height() >= needed &&
                   (label->wordWrap() || label->width() >= label->sizeHint().width());
        }
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        return fits && ok->width() >= ok->sizeHint().width();
    }
};

}  // namespace tabulo
