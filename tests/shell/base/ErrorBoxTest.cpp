// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own error box, opened for real and answered by a timer.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "CalculFixture.h"
#include "base/ErrorReport.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

struct SeenBox {
    QPointer<QMessageBox> Box;
    QString Title;
    QString Text;
    QWidget* Owner = nullptr;
    Qt::WindowModality Modality = Qt::NonModal;
    Qt::TextFormat Format = Qt::AutoText;
    WId Window = 0;  // the native window while it is shown
};

class ErrorBoxTest : public CalculFixture {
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

TEST_F(ErrorBoxTest, OneBoxServesEveryFault)
{
    const SeenBox first = Fault("8/0^2=");
    ASSERT_TRUE(first.Box);
    EXPECT_EQ(first.Title, QStringLiteral("Tabulo Calculator"));
    EXPECT_EQ(first.Text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(first.Owner, &Window()) << "the main window, which stays on top";
    EXPECT_EQ(first.Modality, Qt::ApplicationModal);
    EXPECT_EQ(first.Format, Qt::PlainText);
    EXPECT_FALSE(first.Box->isVisible());

    Type("c");
    const SeenBox second = Fault("2^100000=");
    EXPECT_EQ(second.Box, first.Box) << "the same box again";
    EXPECT_NE(first.Window, WId(0));
    EXPECT_EQ(second.Window, first.Window) << "in the same window";
    EXPECT_EQ(second.Text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(second.Owner, &Window());
    EXPECT_EQ(QApplication::topLevelWidgets().count(first.Box.data()), 1);
}

}  // namespace
}  // namespace tabulo
