// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window, and what it is told: the
// accessible objects as Qt hands them to the platform. Without a platform
// bridge (offscreen) Qt raises no accessibility events, not even to an update
// handler, so the announcements are followed through their own signal; that
// Qt hands them on and a real screen reader speaks them is checked by
// tests/shell/app/spoken.sh.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "CalculFixture.h"
#include "window/Announcement.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "window/Notification.h"
#endif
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

// The key binding of a key's first action, as Qt's AT-SPI bridge sends it
// (GetKeyBinding), and as Orca reads it: the key's bindings for the action
// joined with ';', else its accelerator text.
QString SentKeyBinding(QAccessibleInterface* key)
{
    QAccessibleActionInterface* actions = key->actionInterface();
    const QStringList bindings = actions->keyBindingsForAction(actions->actionNames().value(0));
    return bindings.isEmpty() ? key->text(QAccessible::Accelerator) : bindings.join(';');
}

TEST_F(AccessibilityTest, EachKeyIsAButtonBoundToItsKeyboardKeys)
{
    // "mnemonic;sequence;accelerator": the keys in the accelerator field
    // alone, which a screen reader says in full.
    const struct {
        const char* Key;
        QString Sent;
    } rows[] = {
        {"SevenButton", ";;7"},          {"EqualsButton", ";;Enter, ="},
        {"ClearButton", ";;Esc"},        {"ClearEntryButton", ";;C"},
        {"Memrecall", ";;F6"},           {"SqrtButton", ";;Q"},
        {"ShowTrigButton", ";;N"},       {"RoundButton", ";;R"},
        {"DivideButton", ";;/"},         {"SineButton", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Key);
        QAccessibleInterface* key = Of(Key(QLatin1String(row.Key)));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->role(), QAccessible::Button);
        ASSERT_NE(key->actionInterface(), nullptr);
        EXPECT_EQ(key->actionInterface()->actionNames().value(0),
                  QAccessibleActionInterface::pressAction());
        EXPECT_EQ(SentKeyBinding(key), row.Sent);
        EXPECT_EQ(key->text(QAccessible::Accelerator), row.Sent.mid(2));
    }
    EXPECT_TRUE(Of(Key("EqualsButton"))->state().defaultButton);
}

TEST_F(AccessibilityTest, PressingAKeyThroughItsActionClicksIt)
{
    Of(Key("SevenButton"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Display(), "7");
}

struct Heard {
    QString Text;
    Politeness Urgency;
    bool operator==(const Heard& other) const
    {
        return Text == other.Text && Urgency == other.Urgency;
    }
};

void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << '"' << heard.Text.toStdString() << '"'
         << (heard.Urgency == Politeness::Assertive ? " assertive" : " polite");
}

constexpr Politeness Polite = Politeness::Polite;
constexpr Politeness Assertive = Politeness::Assertive;

TEST_F(AccessibilityTest, AKeySaysWhatItProducedAndNothingTheScreenReaderEchoes)
{
    // Steps between spaces: typed characters, or a key by its name.
    const std::map<QString, std::function<void()>> named = {
        {"Esc", [&] { Stroke(Qt::Key_Escape); }},
        {"MC", [&] { Stroke(Qt::Key_F5); }},
        {"MR", [&] { Stroke(Qt::Key_F6); }},
        {"M-", [&] { Stroke(Qt::Key_F7); }},
        {"M+", [&] { Stroke(Qt::Key_F8); }},
        {"DegRad", [&] { Click("DegRadButton"); }},
    };
    const struct {
        const char* Script;
        std::vector<Heard> Said;
    } rows[] = {
        {"12+7=", {{"19", Polite}}},
        {"99999999999999", {}},
        {"2.5", {}},
        {"2+3+", {{"5", Polite}}},
        {"2*-", {}},
        {"9Q", {{"3", Polite}}},
        {"1Q", {{"1", Polite}}},
        {"4S", {{"16", Polite}}},
        {"5M", {{"-5", Polite}}},
        {"50+10%", {{"5", Polite}}},
        {"1/0=", {{"Divn. By Zero", Assertive}}},
        {"10^1500=", {{"Too Big", Assertive}}},
        {"5 M+", {{"memory", Polite}}},
        {"5 M+ 2 M+", {{"memory", Polite}, {"memory", Polite}}},
        {"5 M+ Esc MR", {{"memory", Polite}, {"0", Polite}, {"5", Polite}}},
        {"5 M+ MC", {{"memory", Polite}, {"memory cleared", Polite}}},
        {"5 M+ M-", {{"memory", Polite}, {"memory cleared", Polite}}},
        {"7 Esc", {{"0", Polite}}},
        {"N DegRad DegRad N",
         {{"extended layout", Polite}, {"Radians", Polite}, {"Degrees", Polite},
          {"compact layout", Polite}}},
    };
    std::vector<Heard> heard;
    QObject::connect(Window().findChild<Announcement*>(), &Announcement::Announced,
                     [&](const QString& text, Politeness urgency) {
                         heard.push_back({text, urgency});
                     });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Script);
        Stroke(Qt::Key_F5);
        Stroke(Qt::Key_Escape);
        heard.clear();
        for (const QString& step : QString(row.Script).split(' ')) {
            const auto key = named.find(step);
            if (key != named.end())
                key->second();
            else
                Type(step);
        }
        EXPECT_EQ(heard, row.Said);
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
TEST_F(AccessibilityTest, QtAnnouncesWithoutAnyHiddenObject)
{
    // A screen reader that lists the window's objects finds no stray one.
    QAccessibleInterface* window = Of(&Window());
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        EXPECT_NE(child->role(), QAccessible::Notification) << child->text(QAccessible::Name).toStdString();
    }
}
#else
TEST_F(AccessibilityTest, BeforeQt68ATextIsAHiddenNotificationInAStatusBar)
{
    // Orca 43 says "notification" before the text of any other notification.
    // It is made at the first text: a start pays nothing for it.
    EXPECT_EQ(Window().findChild<Notification*>(), nullptr);
    Type("12+7=");
    QAccessibleInterface* notification = Of(Window().findChild<Notification*>());
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), "19");
    EXPECT_TRUE(notification->state().invisible);
    QAccessibleInterface* statusBar = notification->parent();
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(statusBar->role(), QAccessible::StatusBar);
    EXPECT_TRUE(statusBar->state().invisible) << "nothing shows in the window";
    EXPECT_EQ(statusBar->parent()->object(), &Window());
}
#endif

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
