// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TAboutCalc.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include "Contrast.h"
#include "Languages.h"

namespace tabulo {
namespace {

// A key goes down and up on the widget that has the focus, as a keyboard
// would deliver it.
void TypeKey(QWidget* target, int key)
{
    // sendEvent() delivers at once and takes no ownership, so the events can live on the stack.
    // The press may already close the box; the target must survive that, since the release follows
    // regardless.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // Needed for Space, on which a Qt button clicks when the key comes up, not when it goes down.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The results of the showings that ended while it lived.
class FinishedResults {
public:
    explicit FinishedResults(QDialog& dialog)
    {
        // The connection has no context object and the lambda holds this, so Qt would go on
        // calling it for as long as the dialog lives.
        m_connection = QObject::connect(&dialog, &QDialog::finished,
                                        [this](int result) { m_results.append(result); });
    }
    // Without this a later showing of the same dialog would append to a list that is gone; the
    // tests below use one box with several of these objects in turn.
    ~FinishedResults() { QObject::disconnect(m_connection); }
    const QList<int>& Results() const { return m_results; }

private:
    QMetaObject::Connection m_connection;
    QList<int> m_results;
};

QWidget* FocusIn(QDialog& dialog)
{
    // focusWidget() is null while no child has been given the focus; the keys then go to the
    // dialog itself.
    return dialog.focusWidget() ? dialog.focusWidget() : &dialog;
}

TEST(TAboutCalc, CreatedHiddenModalAndFixed)
{
    TAboutCalc about;
    EXPECT_EQ(about.objectName(), "AboutCalc");
    EXPECT_EQ(about.windowTitle(), "About TabuloCalc");
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(about.isModal());
    // Equal limits leave the user nothing to resize.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* ok = about.findChild<QPushButton*>("OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    // The program's own check mark, found in its resources.
    EXPECT_EQ(ok->icon().pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
}

// The box follows the desktop's palette, so every text on it must too.
TEST(TAboutCalc, ReadableUnderADarkPalette)
{
    // Has to come before the box, which is then built under the dark palette and destroyed ahead
    // of it.
    const testing::DarkApplicationPalette dark;
    TAboutCalc about;
    for (QLabel* label : about.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        // The label's resolved palette, with what was set on it and what it inherits, so a fixed
        // colour for the text or the background alone shows up here.
        const QPalette& colours = label->palette();
        EXPECT_GE(testing::Contrast(colours.color(QPalette::WindowText),
                                    colours.color(QPalette::Window)),
                  testing::TextContrast);
    }
    const QPalette& ok = about.findChild<QPushButton*>("OKButton")->palette();
    EXPECT_GE(testing::Contrast(ok.color(QPalette::ButtonText), ok.color(QPalette::Button)),
              testing::TextContrast);
}

// The parameter is a language; the empty string stands for English, where the texts stay as they
// are in the source.
class TAboutCalcInLanguage : public ::testing::TestWithParam<QString> {};

// In every language the box keeps its size and its English font, every label
// inside the panel and none clipped: a translation fits by its wording. The
// product and its version are the same in every language.
TEST_P(TAboutCalcInLanguage, LabelsFitInsideThePanel)
{
    // Copied out of a temporary box before the language changes, so that the labels below are
    // compared with the font used for the English text.
    const QFont english = TAboutCalc().findChild<QLabel*>("ProductName")->font();
    const auto language = testing::UseLanguage(GetParam());
    TAboutCalc about;
    EXPECT_EQ(about.size(), QSize(192, 163));
    // Compares two truths: the title is the English one exactly when the language is English, so a
    // title left untranslated fails as well.
    EXPECT_EQ(about.windowTitle() == "About TabuloCalc", GetParam().isEmpty());
    auto* panel = about.findChild<QFrame*>("Panel1");
    ASSERT_NE(panel, nullptr);
    // geometry() is relative to the parent, so it can be held against the box's own rectangle
    // because the panel lies directly on the box.
    EXPECT_TRUE(about.rect().contains(panel->geometry()));
    const QList<QLabel*> labels = panel->findChildren<QLabel*>();
    // Stops on a different count, so that the loop cannot pass by having checked fewer labels than
    // the box should have.
    ASSERT_EQ(labels.size(), 6);
    for (QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font(), english) << "a translation too wide for the box";
        EXPECT_TRUE(panel->contentsRect().contains(label->geometry()));
        const QFontMetrics metrics(label->font());
        // The text is measured as a single line: it has to fit without wrapping.
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << "text clipped";
        EXPECT_LE(metrics.height(), label->height()) << "text clipped";
        for (QLabel* other : labels) {
            if (other != label) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << "overlaps " << other->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(about.findChild<QLabel*>("ProductName")->text(), "Tabulo Calculator for Windows");
    EXPECT_EQ(about.findChild<QLabel*>("Version")->text(), "Version 2.1");
    EXPECT_TRUE(about.findChild<QLabel*>("Label2")->text().contains("GNU GPL"));
    auto* ok = about.findChild<QPushButton*>("OKButton");
    EXPECT_TRUE(about.rect().contains(ok->geometry()));
    EXPECT_FALSE(ok->geometry().intersects(panel->geometry()));
    // The check mark, the text and the style's margins on both sides.
    const int content = QFontMetrics(ok->font()).horizontalAdvance(ok->text()) +
                        ok->iconSize().width() + 4 +
                        2 * ok->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, ok);
    EXPECT_LE(content, ok->width()) << "OK clipped";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TAboutCalcInLanguage,
                         ::testing::ValuesIn(testing::EveryLanguage()), testing::LanguageName);

TEST(TAboutCalc, KeysThatCloseIt)
{
    struct Row {
        const char* name;
        int key;
        bool closes;
    };
    const Row rows[] = {
        {"Enter", Qt::Key_Return, true},
        {"keypad Enter", Qt::Key_Enter, true},
        {"Space", Qt::Key_Space, true},
        {"Esc", Qt::Key_Escape, false},
        {"a letter", Qt::Key_A, false},
    };
    // One box serves all the rows, so from the second row on each also shows that it can be opened
    // again.
    TAboutCalc about;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // New for each row, so that the results of earlier showings are not counted.
        FinishedResults finished(about);
        // Returns at once, unlike exec(), which leaves the test free to send the keys itself.
        about.open();
        ASSERT_TRUE(about.isVisible());
        EXPECT_EQ(about.focusWidget(), about.findChild<QPushButton*>("OKButton"));
        TypeKey(FocusIn(about), row.key);
        EXPECT_EQ(about.isVisible(), !row.closes);
        if (row.closes) {
            // Exactly one entry: a key that closes the box must not finish the showing twice.
            EXPECT_EQ(finished.Results(), QList<int>{QDialog::Accepted});
        } else {
            EXPECT_TRUE(finished.Results().isEmpty());
            // Ends the showing that Esc or the letter left open, so that the next open() starts
            // afresh.
            about.hide();
        }
    }
}

TEST(TAboutCalc, ModalShowingEndsWithOk)
{
    TAboutCalc about;
    bool openAfterEsc = false;
    // exec() blocks in an event loop of its own, so the keys are queued beforehand and sent from
    // within it.
    QTimer::singleShot(0, &about, [&] {
        TypeKey(FocusIn(about), Qt::Key_Escape);
        // Noted here, because by the time exec() returns the box is closed either way.
        openAfterEsc = about.isVisible();
        TypeKey(FocusIn(about), Qt::Key_Return);
    });
    // The way out should the keys fail; queued after the keys, so never first.
    QTimer::singleShot(0, &about, [&] {
        // 99 is neither Accepted nor Rejected, so leaving this way fails the check on exec()
        // instead of hanging the test. A box that Return has closed is left alone, as done() would
        // overwrite its result.
        if (about.isVisible())
            about.done(99);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(about.isVisible());
}

TEST(TAboutCalc, CloseButtonRejectsAndTheBoxLivesOn)
{
    // Turns null if the box is destroyed, which a plain pointer would not tell.
    QPointer<TAboutCalc> about = new TAboutCalc;
    // The second round shows that a closed box can be opened and closed again with the same
    // result.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        FinishedResults finished(*about);
        about->open();
        EXPECT_TRUE(about->close());
        // A box deleted on closing would only have a deletion event posted; delivering it now
        // makes that happen before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(about.isNull()) << "closing destroyed the box";
        EXPECT_FALSE(about->isVisible());
        EXPECT_EQ(finished.Results(), QList<int>{QDialog::Rejected});
    }
    // Created without a parent, so nothing else deletes it.
    delete about.data();
}

}  // namespace
}  // namespace tabulo
