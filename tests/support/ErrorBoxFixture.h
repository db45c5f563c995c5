// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "CalculFixture.h"
#include "dialogs/ErrorReport.h"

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
};

// The started program with its own error box, opened for real and answered
// with OK by a timer.
class ErrorBoxFixture : public CalculFixture {
protected:
    void SetUp() override
    {
        CalculFixture::SetUp();
        AllowModal(true);
        InstallErrorBox(nullptr);
    }
    void TearDown() override
    {
        InstallErrorBox(&m_box);
        CalculFixture::TearDown();
    }

    // Types the keys, and answers the box they open with OK.
    SeenBox Fault(const QString& keys)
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
                    box->internalWinId()};
            box->button(QMessageBox::Ok)->click();
        });
        answer.start(10);
        Type(keys);
        return seen;
    }
};

}  // namespace tabulo
