// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own error box, opened for real and answered by a timer.
#include <QApplication>
#include <QWidget>

#include "ErrorBoxFixture.h"
#include "Languages.h"
#include "settings/WriteFailure.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

using ErrorBoxTest = ErrorBoxFixture;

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

TEST_F(ErrorBoxTest, TheMainWindowsWidgetsStayWithoutNativeWindows)
{
    ASSERT_TRUE(Fault("8/0^2=").Box);
    for (const QWidget* widget : Window().findChildren<QWidget*>()) {
        if (widget->isWindow())
            continue;
        EXPECT_EQ(widget->internalWinId(), WId(0)) << widget->objectName().toStdString();
    }
}

class ErrorBoxInLanguage : public ErrorBoxFixture,
                           public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        m_language = testing::UseLanguage(GetParam());
        ErrorBoxFixture::SetUp();
    }
    void TearDown() override
    {
        ErrorBoxFixture::TearDown();
        m_language.reset();
    }

private:
    std::unique_ptr<Translations> m_language;
};

// The texts the shell writes are in the user's language, with the file's
// name as the file system has it; the engine's stay English; every box
// shows its texts whole, its OK button in Qt's own words.
TEST_P(ErrorBoxInLanguage, TheShellsTextsAreTranslatedAndEveryBoxFits)
{
    const QString name = QStringLiteral("Tâpe лента.txt");
    const SeenBox write = Fault([&] { Guard([&] { throw WriteFailure(name); }); });
    EXPECT_TRUE(write.Text.contains(name)) << write.Text.toStdString();
    EXPECT_TRUE(write.Text.endsWith('.'));
    EXPECT_EQ(write.Text == "Unable to write to " + name + '.', GetParam().isEmpty());
    EXPECT_TRUE(write.Fits);
    EXPECT_FALSE(write.Button.isEmpty());

    const SeenBox engine = Fault("8/0^2=");
    EXPECT_EQ(engine.Text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(engine.Title, QStringLiteral("Tabulo Calculator"));
    EXPECT_TRUE(engine.Fits);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ErrorBoxInLanguage,
                         ::testing::ValuesIn(testing::EveryLanguage()), testing::LanguageName);

}  // namespace
}  // namespace tabulo
