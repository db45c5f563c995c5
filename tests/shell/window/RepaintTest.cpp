// SPDX-License-Identifier: GPL-3.0-or-later
// A key press repaints only what it changed, once: no key, no bevel and no
// window background is drawn again for a digit or an operator.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <map>
#include <string>

#include "ErrorBoxFixture.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// Counts the paintings of a window and of each of its widgets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window)
    {
        window.installEventFilter(this);
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

    std::map<std::string, int> Counts;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Counts[receiver->objectName().toStdString()];
        return false;
    }
};

struct RepaintRow {
    const char* name;
    const char* before;  // typed first, then painted
    const char* key;     // the key whose painting is counted
    std::map<std::string, int> painted;
};

const RepaintRow RepaintRows[] = {
    {"DigitChangesTheDisplay", "", "7", {{"ResultPanel", 1}}},
    {"SecondDigit", "1", "2", {{"ResultPanel", 1}}},
    {"OperatorShowingTheSameNumber", "12", "+", {{"Mempanel", 1}}},
    {"OperatorWithAResult", "12+3", "-", {{"ResultPanel", 1}, {"Mempanel", 1}}},
    {"EqualsClearsTheEcho", "12+3", "=", {{"ResultPanel", 1}, {"Mempanel", 1}}},
};

class RepaintTest : public ErrorBoxFixture {
protected:
    void ExpectEachKeyRepaintsOnlyWhatItChanged()
    {
        for (const RepaintRow& row : RepaintRows) {
            SCOPED_TRACE(row.name);
            Stroke(Qt::Key_Escape);
            Type(QString::fromLatin1(row.before));
            QCoreApplication::processEvents();
            PaintCounter counter(Window());
            Type(QString::fromLatin1(row.key));
            QCoreApplication::processEvents();
            EXPECT_EQ(counter.Counts, row.painted);
        }
    }
};

TEST_F(RepaintTest, AKeyRepaintsOnlyThePanelsItChangedOnce)
{
    ExpectEachKeyRepaintsOnlyWhatItChanged();
}

// The box must leave the main window's widgets as they were.
TEST_F(RepaintTest, AfterAnErrorBoxToo)
{
    ASSERT_TRUE(Fault("8/0^2=").Box);
    ExpectEachKeyRepaintsOnlyWhatItChanged();
}

TEST_F(RepaintTest, AtTwiceTheSizeToo)
{
    for (int step = 0; step < 4; ++step)
        Stroke(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("+"));
    ASSERT_EQ(Window().Options().Zoom.Percent(), 200);
    ExpectEachKeyRepaintsOnlyWhatItChanged();
}

}  // namespace
}  // namespace tabulo
