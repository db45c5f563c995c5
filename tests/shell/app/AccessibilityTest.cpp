// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window, and what it is told: the
// accessible objects as Qt hands them to the platform. Without a platform
// bridge (offscreen) Qt raises no accessibility events, not even to an update
// handler, so the announcements are followed through their own signal; that a
// real screen reader speaks them was seen with Orca.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include <vector>

#include "CalculFixture.h"
#include "window/Announcement.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

class AccessibilityTest : public CalculFixture {
protected:
    static QAccessibleInterface* Of(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }
};

TEST_F(AccessibilityTest, TheMainWindowIsAFrameNamedByItsCaption)
{
    QAccessibleInterface* window = Of(&Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Tabulocalc");
}

TEST_F(AccessibilityTest, EachKeyIsAButtonBoundToItsKeyboardKeys)
{
    const struct {
        const char* Key;
        QStringList Bindings;
    } rows[] = {
        {"SevenButton", {"7"}},          {"EqualsButton", {"Enter", "="}},
        {"ClearButton", {"Esc"}},        {"ClearEntryButton", {"C"}},
        {"Memrecall", {"F6"}},           {"SqrtButton", {"Q"}},
        {"ShowTrigButton", {"N"}},       {"RoundButton", {"R"}},
        {"DivideButton", {"/"}},         {"SineButton", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Key);
        QAccessibleInterface* key = Of(Key(QLatin1String(row.Key)));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->role(), QAccessible::Button);
        ASSERT_NE(key->actionInterface(), nullptr);
        EXPECT_EQ(key->actionInterface()->keyBindingsForAction(
                      QAccessibleActionInterface::pressAction()),
                  row.Bindings);
        EXPECT_EQ(key->text(QAccessible::Accelerator), row.Bindings.join(", "));
    }
    EXPECT_TRUE(Of(Key("EqualsButton"))->state().defaultButton);
}

TEST_F(AccessibilityTest, PressingAKeyThroughItsActionClicksIt)
{
    Of(Key("SevenButton"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Display(), "7");
}

TEST_F(AccessibilityTest, EveryNewDisplayTextIsAnnouncedAsANotification)
{
    auto* announcement = Window().findChild<Announcement*>();
    ASSERT_NE(announcement, nullptr);
    // What a screen reader reads of the notification at the moment it shows.
    std::vector<QString> heard;
    QObject::connect(announcement, &Announcement::Announced, [&] {
        QAccessibleInterface* notification = Of(announcement);
        EXPECT_EQ(notification->role(), QAccessible::Notification);
        heard.push_back(notification->text(QAccessible::Name));
    });
    Type("12+7=");
    EXPECT_EQ(heard, (std::vector<QString>{"1", "12", "7", "19"}));
    heard.clear();
    Stroke(Qt::Key_Escape);
    Type("1/0=");
    EXPECT_EQ(heard, (std::vector<QString>{"0", "1", "0", "Divn. By Zero"}));
    heard.clear();
    Type("99999999999999");
    EXPECT_EQ(heard.size(), 13u) << "a refused fourteenth digit changes nothing to say";
}

TEST_F(AccessibilityTest, TheIndicatorSaysWhatItShowsAndWhatThatMeans)
{
    QAccessibleInterface* indicator = Of(Window().Mempanel());
    Type("5");
    Stroke(Qt::Key_F8);
    EXPECT_EQ(indicator->text(QAccessible::Name), "M");
    EXPECT_EQ(indicator->text(QAccessible::Description), "Memory holds a value");
    Type("+");
    EXPECT_EQ(indicator->text(QAccessible::Name), "+");
    EXPECT_EQ(indicator->text(QAccessible::Description), "Pending operator");
    Stroke(Qt::Key_F5);
    EXPECT_EQ(indicator->text(QAccessible::Name), "");
    EXPECT_EQ(indicator->text(QAccessible::Description), Window().Mempanel()->toolTip())
        << "an empty indicator says its hint";
}

}  // namespace
}  // namespace tabulo
