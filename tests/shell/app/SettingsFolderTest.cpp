// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's saves among the other files of the settings folder:
// the user's files whose names look like its temporary files, and another
// user's link in the place of the settings file.
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "CalculFixture.h"
#include "LookAlikeFiles.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

using SettingsFolderTest = ProgramFixture;
using testing::FolderState;

// Each test prepares a folder, records its state, runs the program on it to one of its ends, and
// compares the folder again. The files must be in place before the record, and the folder chosen
// before Start, or the comparison says nothing about the program.
const QString SettingsName = QStringLiteral("tabcal21.INI");

struct ProgramEnd {
    const char* name;
    bool boxFirst;  // a failed save keeps the window open once, with the box
    std::function<void(TCalcul&)> end;
};

// The raise returns before the window has gone, so the tests wait on the event loop after either
// end; after a close that went through, the wait is over at once.
const ProgramEnd Ends[] = {
    {"close", true, [](TCalcul& window) { window.close(); }},
    {"SIGTERM", false, [](TCalcul&) { ::raise(SIGTERM); }},
};

// A folder of its own under the fixture's, as the configuration folder.
QString UseFolder(const QString& parent, const QString& name)
{
    QDir(parent).mkdir(name);
    const QString folder = QDir(parent).filePath(name);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    return folder;
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The file is closed on
// return, so its bytes are there for the program to read.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(SettingsFolderTest, TheUsersLookAlikeFilesSurviveACloseAndASigterm)
{
    for (const ProgramEnd& row : Ends) {
        SCOPED_TRACE(row.name);
        const QString folder = UseFolder(ConfigFolder(), QLatin1String(row.name));
        WriteFile(QDir(folder).filePath(SettingsName), "[Memory]\nContents=41\n");
        testing::MakeLookAlikes(folder);
        auto expected = FolderState(folder);
        // The erase is also a check: a result of 1 proves that the stale file was there before the
        // start, and its removal from the expected state demands that the program deletes it. The
        // settings file is taken out because its content is meant to change.
        ASSERT_EQ(expected.erase(testing::StaleTemporaryName), 1u) << "the killed save's file goes";
        expected.erase(SettingsName);

        Start();
        // F8 adds the display to the memory: the stored 41 and the typed 1 give the 42 looked for
        // below.
        Type("1");
        Stroke(Qt::Key_F8);
        row.end(Window());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
        TheProgram().Calcul.reset();

        auto after = FolderState(folder);
        // The count comes first, since indexing a missing name would not show that the file is
        // gone.
        ASSERT_EQ(after.count(SettingsName), 1u);
        EXPECT_TRUE(after[SettingsName].Content.contains("Contents=42\n"));
        after.erase(SettingsName);
        EXPECT_EQ(testing::ChangedEntries(expected, after), QStringList());
    }
}

TEST_F(SettingsFolderTest, AnotherUsersLinkIsNeitherReadNorWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    ASSERT_TRUE(QDir(ConfigFolder()).mkdir("victim"));
    const QString victim = QDir(ConfigFolder()).filePath("victim");
    WriteFile(QDir(victim).filePath("notes.ini"), "[Memory]\nContents=41\n");
    testing::SetAge(QDir(victim).filePath("notes.ini"), 7200);
    const auto victimBefore = FolderState(victim);

    // The first mode lets everyone write, with the sticky bit set; the second admits the owner
    // alone. The mode is set by chmod, where the umask has no say.
    const struct {
        const char* name;
        mode_t folderMode;
    } folders[] = {{"shared sticky folder", 01777}, {"the user's folder", 0700}};
    for (const auto& place : folders) {
        for (const ProgramEnd& row : Ends) {
            SCOPED_TRACE(std::string(place.name) + ", " + row.name);
            const QString folder =
                UseFolder(ConfigFolder(), QLatin1String(place.name) + '-' + row.name);
            ::chmod(QFile::encodeName(folder).constData(), place.folderMode);
            ASSERT_TRUE(testing::MakeOtherUsersLink(QDir(victim).filePath("notes.ini"),
                                                    QDir(folder).filePath(SettingsName)));
            const auto linkBefore = FolderState(folder);
            // Boxes of the row before would otherwise be counted in this one.
            m_box.Clear();

            Start();
            EXPECT_EQ(Indicator(), QString()) << "nothing is read through the link";
            Type("7");
            Stroke(Qt::Key_F8);
            row.end(Window());
            // The save cannot succeed through the link. A close reports that once and keeps the
            // window, and the second close goes through without a save; a signal ends the program
            // at once, with no box.
            if (row.boxFirst) {
                EXPECT_TRUE(Window().isVisible()) << "the first close is abandoned";
                EXPECT_EQ(m_box.Texts(),
                          std::vector<QString>{QStringLiteral("Unable to write to tabcal21.INI.")});
                Window().close();
            } else {
                EXPECT_TRUE(m_box.Texts().empty()) << "no one is there to answer a box";
            }
            EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
            TheProgram().Calcul.reset();

            // The link itself must survive as well as its target: a save that replaced the link
            // with a new file would leave the victim untouched but show up here.
            EXPECT_EQ(testing::ChangedEntries(linkBefore, FolderState(folder)), QStringList());
            EXPECT_EQ(testing::ChangedEntries(victimBefore, FolderState(victim)), QStringList());
        }
    }
}

}  // namespace
}  // namespace tabulo
