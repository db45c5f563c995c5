// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TInstructions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>

#include <gtest/gtest.h>

#include "Contrast.h"
#include "settings/StoredSettings.h"

namespace tabulo {
namespace {

QPlainTextEdit* Memo(TInstructions& window)
{
    return window.findChild<QPlainTextEdit*>("Memo1");
}

void Show(TInstructions& window)
{
    window.show();
    window.activateWindow();
    QApplication::processEvents();
}

// Lines on the screen, after wrapping: the plain text layout counts its
// height in lines.
int VisualLines(QPlainTextEdit* memo)
{
    return static_cast<int>(memo->document()->documentLayout()->documentSize().height());
}

TEST(TInstructions, HelpTextFromTheResources)
{
    const QString text = TInstructions::HelpText();
    ASSERT_FALSE(text.isEmpty()) << "help text resource missing";
    EXPECT_TRUE(text.section('\n', 0, 0).contains("Version 2.1"));
    // Named exactly as the program names it: a case-sensitive file system
    // tells the two spellings apart.
    EXPECT_TRUE(text.contains(QLatin1String(SettingsFileName)));
    for (const char* key : {"Enter or Space Bar", "Esc", "F5", "F6", "F7", "F8",
                            "+ - * / ^ %", "(key P)"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(text.contains(QString::fromUtf8(key)));
    }
    for (const QString& line : text.split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.startsWith("  ")) << line.toStdString();
        }
    }
}

TEST(TInstructions, ReadableUnderADarkPalette)
{
    const testing::DarkApplicationPalette dark;
    TInstructions instructions;
    const QPalette& colours = instructions.findChild<QPlainTextEdit*>("Memo1")->palette();
    EXPECT_GE(testing::Contrast(colours.color(QPalette::Text), colours.color(QPalette::Base)),
              testing::TextContrast);
}

TEST(TInstructions, CreatedHiddenWithTheText)
{
    TInstructions window;
    EXPECT_EQ(window.objectName(), "Instructions");
    EXPECT_EQ(window.windowTitle(), "Tabulo Calculator Instructions");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.isWindow());
    QPlainTextEdit* memo = Memo(window);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), TInstructions::HelpText());
}

TEST(TInstructions, FirstShowingPlaceAndFocus)
{
    TInstructions window;
    Show(window);
    EXPECT_EQ(window.frameGeometry(), QRect(166, 104, 557, 300));
    EXPECT_EQ(Memo(window)->geometry(), window.rect()) << "the text fills the window";
    EXPECT_EQ(window.focusWidget(), Memo(window));
}

TEST(TInstructions, ReadOnlyButKeysMoveAndSelect)
{
    TInstructions window;
    Show(window);
    QPlainTextEdit* memo = Memo(window);
    const QString before = memo->toPlainText();
    for (int key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QKeySequence(key).toString());
        QApplication::sendEvent(memo, &press);
    }
    EXPECT_EQ(memo->toPlainText(), before);

    QKeyEvent select(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::sendEvent(memo, &select);
    EXPECT_TRUE(memo->textCursor().hasSelection()) << "keyboard selection for copying";
}

TEST(TInstructions, WrapsAtTheEdgeWithoutHorizontalScrolling)
{
    TInstructions window;
    Show(window);
    QPlainTextEdit* memo = Memo(window);
    int previousLines = 0;
    for (int width : {700, 400, 200}) {
        SCOPED_TRACE(width);
        window.resize(width, 300);
        QApplication::processEvents();
        EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
        const int lines = VisualLines(memo);
        EXPECT_GT(lines, memo->document()->blockCount()) << "long lines wrap";
        EXPECT_GT(lines, previousLines) << "a narrower window wraps more";
        previousLines = lines;
    }
}

TEST(TInstructions, ClosingHidesAndKeepsItsState)
{
    QPointer<TInstructions> window = new TInstructions;
    Show(*window);
    window->setGeometry(200, 150, 420, 260);
    QApplication::processEvents();
    QScrollBar* bar = Memo(*window)->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const QRect geometry = window->geometry();
    const int scroll = bar->value();
    ASSERT_GT(scroll, 0);

    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull()) << "closing destroyed the window";
    EXPECT_FALSE(window->isVisible());

    Show(*window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_EQ(Memo(*window)->verticalScrollBar()->value(), scroll);
    delete window.data();
}

}  // namespace
}  // namespace tabulo
