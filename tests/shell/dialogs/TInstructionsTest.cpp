// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TInstructions.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>

#include <gtest/gtest.h>

#include "Contrast.h"
#include "Languages.h"
#include "settings/StoredSettings.h"

namespace tabulo {
namespace {

QPlainTextEdit* Memo(TInstructions& window)
{
    // Null if no child has that name, which CreatedHiddenWithTheText checks for.
    return window.findChild<QPlainTextEdit*>("Memo1");
}

void Show(TInstructions& window)
{
    window.show();
    window.activateWindow();
    // Lets the pending show, resize and activation events through, so that sizes, scroll bars and
    // focus are settled before a test reads them.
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
    QFile resource(":/help/instructions.txt");
    // Opened without QIODevice::Text, which leaves the line ends untouched for the comparison of
    // bytes.
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.toUtf8(), resource.readAll()) << "without a catalogue, byte for byte";
    EXPECT_TRUE(text.section('\n', 0, 0).contains("Version 2.1"));
    // Named exactly as the program names it: a case-sensitive file system
    // tells the two spellings apart.
    EXPECT_TRUE(text.contains(QLatin1String(SettingsFileName)));
    for (const char* key : {"Enter or Space Bar", "Esc", "F5", "F6", "F7", "F8",
                            "+ - * / ^ %", "(key P)"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(text.contains(QString::fromUtf8(key)));
    }
    // split() keeps the empty lines between paragraphs; these are exempt from the indent of two
    // spaces.
    for (const QString& line : text.split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.startsWith("  ")) << line.toStdString();
        }
    }
}

class TInstructionsInLanguage : public ::testing::TestWithParam<QString> {};

// Every paragraph translated in the English text's structure: the same
// paragraphs and lines, each line indented, the key tables with the same
// keys; the calculator's own key names, its file and its version as they are.
TEST_P(TInstructionsInLanguage, TheTextKeepsItsStructureAndTheKeyNames)
{
    // Has to be fetched before the language changes, as the same call gives the translation
    // afterwards.
    const QString english = TInstructions::HelpText();
    const auto language = testing::UseLanguage(GetParam());
    const QString text = TInstructions::HelpText();
    TInstructions window;
    // The text box gives no-break spaces back as spaces.
    EXPECT_EQ(Memo(window)->toPlainText(), QString(text).replace(QChar::Nbsp, ' '));
    EXPECT_EQ(window.windowTitle() == "Tabulo Calculator Instructions", GetParam().isEmpty());
    // An empty line parts the paragraphs. They are compared by position, so a translation may
    // neither merge nor split them.
    const QStringList englishParagraphs = english.split("\n\n");
    const QStringList paragraphs = text.split("\n\n");
    // An assertion rather than an expectation, because the loop indexes both lists with the same
    // i.
    ASSERT_EQ(paragraphs.size(), englishParagraphs.size());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        SCOPED_TRACE(englishParagraphs[i].left(40).toStdString());
        // In English each paragraph must be equal, in another language each must differ, so a
        // single one left untranslated is found.
        EXPECT_EQ(paragraphs[i] == englishParagraphs[i], GetParam().isEmpty());
        const QStringList englishLines = englishParagraphs[i].split('\n');
        const QStringList lines = paragraphs[i].split('\n');
        ASSERT_EQ(lines.size(), englishLines.size());
        for (qsizetype j = 0; j < lines.size(); ++j) {
            EXPECT_TRUE(lines[j].isEmpty() || lines[j].startsWith("  ")) << lines[j].toStdString();
            // A key of the tables that is a letter or a function key is the same everywhere.
            const QString key = englishLines[j].section(' ', -1);
            // Table lines are known by their dots, and the key is the last word: where the English
            // line ends in F5, the translated one must too. Longer names such as Esc are passed
            // over, since a language may have its own.
            if (englishLines[j].contains("....") && (key.size() == 1 || key.startsWith('F'))) {
                EXPECT_EQ(lines[j].section(' ', -1), key) << lines[j].toStdString();
            }
        }
    }
    for (const char* fixed :
         {"Tabulo Calculator for Windows   Version 2.1", "Extend", "(CE)", "(C)", "SIN 30",
          "ASN 0.5", "Ln", "1/x", "x\u00b2", "\u00f7", "\u00d7", "+ - * / ^ %", "1.25E14",
          "tabcal21.INI", "~/.config"}) {
        SCOPED_TRACE(fixed);
        // The list holds UTF-8, so fromUtf8() is needed for signs like ÷ and ².
        EXPECT_TRUE(text.contains(QString::fromUtf8(fixed)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TInstructionsInLanguage,
                         ::testing::ValuesIn(testing::EveryLanguage()), testing::LanguageName);

TEST(TInstructions, ReadableUnderADarkPalette)
{
    const testing::DarkApplicationPalette dark;
    TInstructions instructions;
    // A text box paints Text on Base, not WindowText on Window as a label does, so this is the
    // pair to measure.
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
    // Holds for a top-level window, even while hidden, and not for a widget placed inside another.
    EXPECT_TRUE(window.isWindow());
    QPlainTextEdit* memo = Memo(window);
    ASSERT_NE(memo, nullptr);
    // Compared without replacing no-break spaces, as the test for the languages does, so the
    // English text must hold none.
    EXPECT_EQ(memo->toPlainText(), TInstructions::HelpText());
}

TEST(TInstructions, FirstShowingPlaceAndFocus)
{
    TInstructions window;
    Show(window);
    // The default place, with the window manager's frame counted in where there is one.
    EXPECT_EQ(window.frameGeometry(), QRect(166, 104, 557, 300));
    // geometry() is relative to the parent and rect() starts at (0, 0), so equality leaves no
    // margin on any side.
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
        // The event has to carry a text, since that is what an editable box inserts: without it
        // the 5 would change nothing even there, and the test would prove less.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QKeySequence(key).toString());
        QApplication::sendEvent(memo, &press);
    }
    EXPECT_EQ(memo->toPlainText(), before);

    // The ignored keys have left the cursor at the start, so there is a line below for Shift and
    // Down to select towards.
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
    // From wide to narrow, as each round expects more lines than the one before; the first is
    // compared with 0.
    for (int width : {700, 400, 200}) {
        SCOPED_TRACE(width);
        window.resize(width, 300);
        QApplication::processEvents();
        EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
        // A hidden bar alone could still leave text beyond the edge; a maximum of 0 means that
        // there is nothing to scroll to.
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
        const int lines = VisualLines(memo);
        // A block is one line of the text before wrapping, so more lines than blocks means that at
        // least one was wrapped.
        EXPECT_GT(lines, memo->document()->blockCount()) << "long lines wrap";
        EXPECT_GT(lines, previousLines) << "a narrower window wraps more";
        previousLines = lines;
    }
}

TEST(TInstructions, ClosingHidesAndKeepsItsState)
{
    QPointer<TInstructions> window = new TInstructions;
    Show(*window);
    // Differs from the default place and size, so that a window falling back to them on reopening
    // would be noticed.
    window->setGeometry(200, 150, 420, 260);
    QApplication::processEvents();
    QScrollBar* bar = Memo(*window)->verticalScrollBar();
    // Halfway down, so that a jump to either end shows.
    bar->setValue(bar->maximum() / 2);
    const QRect geometry = window->geometry();
    // With nothing to scroll, the check of the position would pass without proving anything, so
    // the test stops here.
    ASSERT_GT(bar->value(), 0);
    // What the reader sees at the top: the scroll bar's value counts laid-out
    // lines, whose number Qt only estimates until it lays the text out.
    const int top = Memo(*window)->cursorForPosition(QPoint(0, 0)).position();
    ASSERT_GT(top, 0);

    EXPECT_TRUE(window->close());
    // Carries out a deletion that closing may have posted, so that the pointer below would be null
    // by then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull()) << "closing destroyed the window";
    EXPECT_FALSE(window->isVisible());

    Show(*window);
    EXPECT_TRUE(window->isVisible());
    // Checked after the second showing, since a window may also lose its place while it is being
    // shown again.
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_EQ(Memo(*window)->cursorForPosition(QPoint(0, 0)).position(), top);
    // The window has no parent, so the test deletes it.
    delete window.data();
}

}  // namespace
}  // namespace tabulo
