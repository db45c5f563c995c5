// SPDX-License-Identifier: GPL-3.0-or-later
// The portal's changes while the program runs, as they arrive from the bus:
// the window switches scheme, and the application's palette (which the
// secondary windows, the menu and the error box draw in) follows a dark or
// high-contrast scheme and is given back to the desktop for the classic one.
#include <QApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "CalculFixture.h"
#include "app/DesktopScheme.h"
#include "settings/SchemeState.h"
#include "window/SchemeColours.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

struct Change {
    const char* Group;
    const char* Key;
    QVariant Value;
    ColourScheme Expected;
};

class DesktopSchemeTest : public CalculFixture {
protected:
    void Signal(const Change& change)
    {
        QDBusMessage message = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        message << QLatin1String(change.Group) << QLatin1String(change.Key)
                << QVariant::fromValue(QDBusVariant(change.Value));
        DesktopScheme* scheme = Window().findChild<DesktopScheme*>();
        ASSERT_NE(scheme, nullptr);
        scheme->SettingChanged(message);
        QApplication::processEvents();
    }
};

const char* const Appearance = "org.freedesktop.appearance";
const char* const Gnome = "org.gnome.desktop.a11y.interface";

TEST_F(DesktopSchemeTest, ThePortalsChangesSwitchTheWindowAndThePalette)
{
    const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
    const Change changes[] = {
        {Appearance, "color-scheme", 1U, ColourScheme::Dark},
        {Appearance, "contrast", 1U, ColourScheme::HighContrast},
        {Appearance, "contrast", 0U, ColourScheme::Dark},
        {Gnome, "high-contrast", true, ColourScheme::HighContrast},
        {Gnome, "high-contrast", false, ColourScheme::Dark},
        {Appearance, "color-scheme", 2U, ColourScheme::Classic},
        {Appearance, "color-scheme", 1U, ColourScheme::Dark},
        {Appearance, "color-scheme", 0U, ColourScheme::Classic},
        // Another group's or key's change is none of the scheme's.
        {"org.freedesktop.appearance", "accent-color", 1U, ColourScheme::Classic},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(std::string(change.Group) + " " + change.Key + " " +
                     change.Value.toString().toStdString());
        Signal(change);
        EXPECT_EQ(Window().Scheme(), change.Expected);
        EXPECT_EQ(SchemeNamed(LoadSchemeName()), change.Expected);
        const QColor window = QApplication::palette().color(QPalette::Window);
        if (change.Expected == ColourScheme::Classic)
            EXPECT_EQ(window, desktopWindow) << "the desktop's own palette";
        else
            EXPECT_EQ(window, ColoursOf(change.Expected).Face);
    }
}

// A pipe in the state file's place is no scheme, and the start that reads
// it before its first frame does not wait for a writer.
TEST_F(DesktopSchemeTest, APipeInPlaceOfTheLastSchemeIsNone)
{
    const QString path = SchemeStatePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ::alarm(10);
    EXPECT_EQ(LoadSchemeName(), QString());
    ::alarm(0);
}

}  // namespace
}  // namespace tabulo
