// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in every language: the menu and the hints translated and
// fitting, and the texts that stay as they are in every language.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "CalculFixture.h"
#include "DisplayTexts.h"
#include "Faults.h"
#include "Languages.h"
#include "window/BevelPanel.h"
#include "base/EngineText.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {
namespace {

// Runs every test once for each language, the empty parameter being English. SetUp takes the
// language before the program starts, and TearDown lets it go after the program. Most checks
// compare a text with its English wording and expect a match exactly when the run is English, so
// an untranslated text fails in the other languages and a changed wording fails in English. The
// texts that must not be translated are compared with the same value in every run.
class LanguagesTest : public ProgramFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        // The language has to be in place before the program is built, since texts set during
        // construction are looked up then.
        m_language = testing::UseLanguage(GetParam());
        ProgramFixture::SetUp();
        Start();
        Window().move(300, 100);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base fixture is torn down while the translations are still
        // held.
        ProgramFixture::TearDown();
        m_language.reset();
    }

    bool English() const { return GetParam().isEmpty(); }

private:
    std::unique_ptr<Translations> m_language;
};

TEST_P(LanguagesTest, TheMenuEntriesAreTranslatedAndFitOnTheScreen)
{
    const QStringList english{"About", "Instructions", "Always on Top", "Audible Warning",
                              "Show Menu Hint"};
    QMenu* menu = Window().CalcMenu();
    Window().CalcMenu()->PopupCalcMenu(Window().mapToGlobal(Window().rect().center()), false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_TRUE(Window().screen()->availableGeometry().contains(menu->geometry()));
    const QList<QAction*> entries = menu->actions();
    // Fatal on purpose: the loop indexes the English list by the menu's entries, and a longer menu
    // would read past its end.
    ASSERT_EQ(entries.size(), english.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QString text = entries[i]->text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text == english[i], English());
        EXPECT_LE(menu->fontMetrics().horizontalAdvance(text),
                  menu->actionGeometry(entries[i]).width());
    }
    menu->close();
}

TEST_P(LanguagesTest, TheHintsAreTranslated)
{
    EXPECT_EQ(Window().toolTip() == "Right Click for Menu", English());
    EXPECT_EQ(Window().Mempanel()->toolTip() == "Double click toggles show operator", English());
    EXPECT_EQ(Key("NineButton")->accessibleName() == "Nine", English());
    // The layout key in both layouts, whose caption stays English.
    EXPECT_EQ(Key("ShowTrigButton")->accessibleName() == "Extend", English());
    Type("N");
    EXPECT_EQ(Key("ShowTrigButton")->accessibleName() == "Shrink", English());
}

// The display, the keys, the window's title and the engine's faults are the
// same in every language: the display's texts are sized for its 14
// characters, the keyboard map follows the captions, and the engine knows no
// language.
TEST_P(LanguagesTest, TheFixedTextsStayEnglish)
{
    EXPECT_EQ(Window().windowTitle(), "Tabulocalc");
    for (KeyButton* key : Window().findChildren<KeyButton*>()) {
        SCOPED_TRACE(key->objectName().toStdString());
        // The table holds captions in code page 1252, so they are converted before the comparison.
        EXPECT_EQ(key->Caption(), FromCp1252(key->TableRow().Caption));
    }
    // Division by zero is reported in the display and opens no box, so the single box counted
    // below comes from the power.
    Type("2/0=");
    EXPECT_EQ(Display(), QLatin1String(DivisionByZeroText));
    Stroke(Qt::Key_Escape);
    Type("2^10000000000s=");
    ASSERT_EQ(m_box.Boxes().size(), 1u);
    EXPECT_EQ(m_box.Boxes()[0].Caption, "Tabulo Calculator");
    EXPECT_EQ(m_box.Boxes()[0].Text, QString::fromStdString(ErrorBoxText(EInvalidOp().what())));
}

// The Tape window's title and its context menu, whose entries fit.
TEST_P(LanguagesTest, TheTapeWindowIsTranslatedAndItsMenuFits)
{
    Stroke(Qt::Key_T, Qt::ControlModifier, "\x14");
    TapeWindow* tape = TheProgram().TapeFileAndWindow->Window();
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tape));
    EXPECT_EQ(tape->windowTitle() == "Tape", English());
    QStringList entries;
    bool fits = false;
    // Set before the click because the context menu holds up sendEvent until it is closed. The
    // timer fires inside the menu's own event loop, reads the entries and closes it; without that
    // close the test would hang. If no menu is open, the entries stay empty and the count below
    // fails.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        fits = tape->screen()->availableGeometry().contains(menu->geometry());
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            entries << entry->text();
            fits = fits && menu->fontMetrics().horizontalAdvance(entry->text()) <
                               menu->actionGeometry(entry).width();
        }
        menu->close();
    });
    QWidget* text = tape->Text()->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, text->rect().center(),
                            text->mapToGlobal(text->rect().center()));
    QApplication::sendEvent(text, &click);
    ASSERT_EQ(entries.size(), 5);
    // The lists are compared as a whole, so outside English one translated entry is enough to make
    // them differ.
    EXPECT_EQ(entries == QStringList({"Copy", "Select All", "Save As…", "Print…", "Clear Tape"}), English());
    EXPECT_TRUE(fits);
}

// The last argument turns each parameter into the suffix of the test's name, which GoogleTest
// needs to be unique and not empty.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguagesTest,
                         ::testing::ValuesIn(testing::EveryLanguage()), testing::LanguageName);

}  // namespace
}  // namespace tabulo
