// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileStorage.h"

#include "Faults.h"
#include "settings/ProfileFile.h"

#include "InjectedFileFault.h"
#include "LookAlikeFiles.h"
#include "PrivateFileSystem.h"
#include "TemporaryConfigHome.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <map>

namespace tabulo {
namespace {

using testing::InjectedFault;
using testing::TemporaryConfigHome;

// Checks that a save replaces the settings file as a whole or leaves the old one alone. Most tests
// call Save, which changes one entry through ProfileFile and turns the write error into false, and
// then compare contents, mode and folder listing. Failures come from faults injected at single
// file steps or from real conditions such as a full disk, permissions, size limits and entries
// that are not plain files. The rest covers what a successful save must keep or tidy up: modes,
// links and stale temporary files.
const QString Name = "tabcal21.INI";

// One save of one entry through the settings file object; false when it
// ended with the write error.
bool Save(const QString& section, const QString& key, const QString& value)
{
    try {
        ProfileFile file(Name);
        file.WriteString(section, key, value);
        file.UpdateFile();
        return true;
    } catch (const Exception& fault) {
        // Checked here so that each test that expects false also checks the text.
        EXPECT_EQ(fault.Message(), "Unable to write to tabcal21.INI");
        return false;
    }
}

// The mask keeps the permission, set-id and sticky bits and drops the file type. Links are
// followed, so the mode is that of the target.
mode_t ModeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// Restores a mode changed for a test, so that the temporary folder can go.
class ModeChange {
public:
    ModeChange(const QString& path, mode_t mode) : m_path(QFile::encodeName(path))
    {
        // The old mode has to be read before the change, since the destructor puts it back.
        struct stat status {};
        ::stat(m_path.constData(), &status);
        m_old = status.st_mode & 07777;
        ::chmod(m_path.constData(), mode);
    }
    ~ModeChange() { ::chmod(m_path.constData(), m_old); }

private:
    // Kept in the encoded form that chmod takes, for use again in the destructor.
    QByteArray m_path;
    mode_t m_old = 0;
};

// There is no Audible section, so a test that writes to it also shows where a new section goes.
const QByteArray Before = "[Form]\nLeft=5\n\n[Memory]\nContents=41\n";

TEST(ProfileStorage, ASaveIsOneReplace)
{
    TemporaryConfigHome home;
    home.Write(Name, Before);
    std::map<FileStep, int> steps;
    // Returning 0 lets the step go ahead, so this callback only counts.
    InjectedFault count([&](FileStep step) {
        ++steps[step];
        return 0;
    });
    ProfileFile file(Name);
    for (const char* key : {"Left", "Top", "Show Hint", "Extended", "Always on Top"})
        file.WriteInteger("Form", key, 1);
    file.WriteBool("Audible", "Warning Beep", true);
    file.WriteString("Memory", "Contents", "42");
    file.UpdateFile();
    // Comparing whole maps also rules out steps that are not listed. Seven changed entries still
    // cost one write and one rename.
    const std::map<FileStep, int> once = {{FileStep::Create, 1}, {FileStep::Write, 1},
                                          {FileStep::Sync, 1},   {FileStep::Close, 1},
                                          {FileStep::Rename, 1}, {FileStep::SyncFolder, 1}};
    EXPECT_EQ(steps, once);
    // Left is changed in its place, the new Form keys go to the end of their section before the
    // empty line, and the new section is added at the end of the file.
    EXPECT_EQ(home.Read(Name), QByteArray("[Form]\nLeft=1\nTop=1\nShow Hint=1\nExtended=1\n"
                                          "Always on Top=1\n\n[Memory]\nContents=42\n\n"
                                          "[Audible]\nWarning Beep=1\n"));
}

TEST(ProfileStorage, AFailedStepLeavesTheOldFile)
{
    const struct {
        const char* name;
        FileStep step;
        int error;
    } rows[] = {
        {"temporary file cannot be made", FileStep::Create, ENOSPC},
        {"write finds the disk full", FileStep::Write, ENOSPC},
        {"sync reports an I/O error", FileStep::Sync, EIO},
        {"close reports a late error", FileStep::Close, EIO},
        // Another try could close another thread's file.
        {"close is interrupted", FileStep::Close, EINTR},
        {"rename fails", FileStep::Rename, EXDEV},
    };
    // The listing itself needs a descriptor, but it does so in both counts, so the comparison
    // holds.
    const auto openDescriptors = [] { return QDir("/proc/self/fd").count(); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        home.Write(Name, Before);
        const uint descriptors = openDescriptors();
        {
            // The first attempt fails; one more would pass.
            int attempts = 0;
            // Only the row's own step is counted, and only its first call fails. A save that tried
            // the step again would succeed and leave attempts at 2, and both checks below would
            // fail.
            InjectedFault fault([&](FileStep step) {
                return step == row.step && ++attempts == 1 ? row.error : 0;
            });
            EXPECT_FALSE(Save("Memory", "Contents", "0"));
            EXPECT_EQ(attempts, 1);
        }
        EXPECT_EQ(openDescriptors(), descriptors) << "every descriptor is closed";
        EXPECT_EQ(home.Read(Name), Before);
        EXPECT_EQ(home.Names(), QStringList{Name}) << "the temporary file is removed";
        // The fault has gone out of scope here, so this save runs with the real file steps.
        EXPECT_TRUE(Save("Memory", "Contents", "0")) << "the next save works";
    }
}

// The folder is synced after the rename, so the new contents are already in place when this step
// fails. The save still reports an error: false does not always mean that the old contents are
// there.
TEST(ProfileStorage, AFailedFolderSyncComesAfterTheNewFile)
{
    TemporaryConfigHome home;
    home.Write(Name, Before);
    InjectedFault fault([](FileStep step) { return step == FileStep::SyncFolder ? EIO : 0; });
    EXPECT_FALSE(Save("Memory", "Contents", "0"));
    EXPECT_EQ(home.Read(Name), QByteArray("[Form]\nLeft=5\n\n[Memory]\nContents=0\n"));
    EXPECT_EQ(home.Names(), QStringList{Name});
}

TEST(ProfileStorage, AFullDiskLeavesTheOldFile)
{
    // With no file before, the failed save must not leave a new or empty one behind.
    const struct {
        const char* name;
        std::optional<QByteArray> before;
    } rows[] = {{"old file kept", Before}, {"no file made", std::nullopt}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        // The function's result comes back as the number of failures; an empty optional means that
        // the private file system could not be made, and the injected fault below takes over.
        const std::optional<int> failures = testing::RunOnPrivateTmpfs(home.Path(), 16384, [&] {
            if (row.before)
                home.Write(Name, *row.before);
            // Fill the rest of the disk.
            QFile filler(home.FilePath("filler"));
            // Without buffering each block goes straight to the kernel, so the loop sees the full
            // disk at once and not at the close.
            filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) {
            }
            filler.close();
            int found = 0;
            if (Save("Memory", "Contents", "0"))
                found |= 1;
            // A missing file reads as an empty optional, so one comparison covers both rows.
            if (home.Read(Name) != row.before)
                found |= 2;
            if (home.Names() != QStringList{"filler"} + (row.before ? QStringList{Name} : QStringList{}))
                found |= 4;
            return found;
        });
        if (failures) {
            EXPECT_EQ(*failures, 0) << "1: saved on a full disk, 2: file changed, 4: files left";
            continue;
        }
        std::cout << "The kernel made no private tmpfs; the full disk is injected.\n";
        if (row.before)
            home.Write(Name, *row.before);
        // The fallback fails only the write step, with the error that a full disk gives.
        InjectedFault fault([](FileStep step) { return step == FileStep::Write ? ENOSPC : 0; });
        EXPECT_FALSE(Save("Memory", "Contents", "0"));
        EXPECT_EQ(home.Read(Name), row.before);
        EXPECT_EQ(home.Names(), row.before ? QStringList{Name} : QStringList{});
    }
}

// A read-only folder stops the temporary file from being made. A read-only file would not stop a
// rename over it, because a rename needs rights on the folder, so those rows require the save to
// look at the file's own permissions.
TEST(ProfileStorage, UnwritablePlacesLeaveTheFileAlone)
{
    const struct {
        const char* name;
        bool folder;  // the mode goes on the folder, else on the file
        mode_t mode;
    } rows[] = {
        {"read-only folder", true, 0555},
        {"read-only file", false, 0444},
        {"file without any permission", false, 0000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        home.Write(Name, Before);
        {
            // The scope ends before the file is read back; with mode 0000 still set the check
            // could not read it.
            ModeChange change(row.folder ? home.Path() : home.FilePath(Name), row.mode);
            EXPECT_FALSE(Save("Form", "Left", "6"));
        }
        EXPECT_EQ(home.Read(Name), Before);
        EXPECT_EQ(home.Names(), QStringList{Name});
    }
}

// What cannot be read counts as unreadable, not as empty: reads give the defaults, and a save has
// to refuse, since it would otherwise replace contents it has not seen. The pipe has no writer, so
// a plain blocking open for reading would hang the test.
TEST(ProfileStorage, FilesThatCannotBeReadAreNeverOverwritten)
{
    const struct {
        const char* name;
        std::function<void(const TemporaryConfigHome&)> make;
    } rows[] = {
        {"a folder", [](const TemporaryConfigHome& home) { QDir(home.Path()).mkdir(Name); }},
        {"a link to /dev/null",
         [](const TemporaryConfigHome& home) { QFile::link("/dev/null", home.FilePath(Name)); }},
        {"a pipe",
         [](const TemporaryConfigHome& home) {
             ::mkfifo(QFile::encodeName(home.FilePath(Name)).constData(), 0600);
         }},
        {"UTF-16 of an odd length",
         [](const TemporaryConfigHome& home) { home.Write(Name, "\xFF\xFE[\0F\0]"); }},
        {"larger than any settings file",
         [](const TemporaryConfigHome& home) {
             // The text is valid, so a reader that ignored the size limit would return 7 and not
             // the default 500.
             home.Write(Name, "[Form]\nLeft=7\n");
             // One byte over the limit, the smallest size that has to be refused.
             QFile::resize(home.FilePath(Name), ProfileSizeLimit + 1);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        row.make(home);
        const QFileInfo before(home.FilePath(Name));
        const QStringList names = home.Names();
        ProfileFile file(Name);
        EXPECT_EQ(file.ReadInteger("Form", "Left", 500), 500);
        EXPECT_FALSE(Save("Form", "Left", "6"));
        const QFileInfo after(home.FilePath(Name));
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(home.Names(), names) << "no temporary file";
    }
}

// A save puts a new file in the place of the old one, so the old mode has to be carried over. The
// file starts as 0600, and trying 0644 first shows that the mode is taken from the old file and
// not from the default for new ones.
TEST(ProfileStorage, NewFileIsPrivateAndAnOldOneKeepsItsMode)
{
    TemporaryConfigHome home;
    ASSERT_TRUE(Save("Form", "Left", "1"));
    EXPECT_EQ(ModeOf(home.FilePath(Name)), 0600u);

    for (mode_t mode : {0644u, 0640u, 0600u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(QFile::encodeName(home.FilePath(Name)).constData(), mode), 0);
        ASSERT_TRUE(Save("Form", "Left", "2"));
        EXPECT_EQ(ModeOf(home.FilePath(Name)), mode);
    }
}

// The chain is tabcal21.INI to store/link.ini to ../real.ini, and the last target is relative to
// the store folder. The save has to follow both links and replace real.ini; a rename over the
// first name would turn the link into a plain file.
TEST(ProfileStorage, KeepsLinks)
{
    TemporaryConfigHome home;
    home.Write("real.ini", "[Form]\nLeft=5\n");
    ASSERT_TRUE(QDir(home.Path()).mkdir("store"));
    ASSERT_TRUE(QFile::link("../real.ini", home.FilePath("store/link.ini")));
    ASSERT_TRUE(QFile::link("store/link.ini", home.FilePath(Name)));

    ASSERT_TRUE(Save("Form", "Left", "6"));

    EXPECT_TRUE(QFileInfo(home.FilePath(Name)).isSymLink());
    EXPECT_TRUE(QFileInfo(home.FilePath("store/link.ini")).isSymLink());
    EXPECT_EQ(home.Read("real.ini"), QByteArray("[Form]\nLeft=6\n"));
}

TEST(ProfileStorage, RemovesOnlyItsOwnStaleTemporaryFiles)
{
    TemporaryConfigHome home;
    home.Write(Name, Before);
    testing::MakeLookAlikes(home.Path());
    std::map<QString, testing::EntryState> expected = testing::FolderState(home.Path());
    // The count of 1 makes sure that the stale file was there before the save; without it the test
    // could pass with nothing to remove.
    ASSERT_EQ(expected.erase(testing::StaleTemporaryName), 1u);
    // The save changes the settings file itself, so it is left out of the comparison on both
    // sides.
    expected.erase(Name);

    ASSERT_TRUE(Save("Form", "Left", "6"));

    std::map<QString, testing::EntryState> after = testing::FolderState(home.Path());
    EXPECT_EQ(after.erase(Name), 1u);
    EXPECT_EQ(testing::ChangedEntries(expected, after), QStringList());
}

TEST(ProfileStorage, AnotherUsersLinkIsNeitherReadNorWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    const struct {
        const char* name;
        const char* target;
        // When set, the settings name is the user's own link to theirs.ini, and that one is the
        // other user's link, so checking just the first link is not enough.
        bool behindOwnLink;
    } rows[] = {
        {"the settings file is the link", "victim/notes.ini", false},
        {"the link is behind the user's own", "victim/notes.ini", true},
        {"the link leads where nothing is yet", "victim/new.ini", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        ASSERT_TRUE(QDir(home.Path()).mkdir("victim"));
        home.Write("victim/notes.ini", Before);
        const QString link = home.FilePath(row.behindOwnLink ? "theirs.ini" : Name);
        ASSERT_TRUE(testing::MakeOtherUsersLink(home.FilePath(row.target), link));
        if (row.behindOwnLink) {
            ASSERT_TRUE(QFile::link("theirs.ini", home.FilePath(Name)));
        }
        // Two pictures are taken, one of the folder the link leads to and one of the folder that
        // holds the links, so a new file at the target and a replaced link are both noticed.
        const auto victim = testing::FolderState(home.FilePath("victim"));
        const auto links = testing::FolderState(home.Path());

        // The storage functions are called directly, not through Save, so that the replace has to
        // refuse by itself and cannot lean on an earlier failed read.
        EXPECT_TRUE(ReadStoredFile(home.FilePath(Name)).FileState ==
                    StoredFile::State::Unreadable);
        EXPECT_FALSE(ReplaceStoredFile(home.FilePath(Name), "[Form]\nLeft=6\n"));

        EXPECT_EQ(testing::ChangedEntries(victim, testing::FolderState(home.FilePath("victim"))),
                  QStringList());
        EXPECT_EQ(testing::ChangedEntries(links, testing::FolderState(home.Path())), QStringList());
    }
}

// The old file is larger than the file size limit, so its copy cannot be
// written out: the kernel's own refusal in the middle of the save.
QByteArray LargeSettingsFile()
{
    // The loop adds 2000 lines of 53 bytes, 106000 bytes in all, far above the limit of 4096 used
    // below.
    QByteArray bytes = Before;
    for (int i = 0; i < 2000; ++i)
        bytes += "; a long comment line that the save has to copy over\n";
    return bytes;
}

TEST(ProfileStorage, FileSizeLimitInTheMiddleOfTheSave)
{
    TemporaryConfigHome home;
    const QByteArray before = LargeSettingsFile();
    home.Write(Name, before);
    // With the signal ignored, a write over the limit returns an error to the save; its default
    // action would kill the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Only the soft limit is lowered, so the process can raise it again without privileges.
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The result is kept until the limit and the handler are back, so the checks run under normal
    // conditions.
    const bool saved = Save("Form", "Left", "6");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(home.Read(Name), before);
    EXPECT_EQ(home.Names(), QStringList{Name}) << "the temporary file is removed";
}

// Here the signal does kill the saving process, so no cleanup code runs and the temporary file
// stays behind. The old file must be untouched, and a later save has to remove what was left.
TEST(ProfileStorage, KilledSaveLeavesTheOldFileAndTheNextSaveTidiesUp)
{
    TemporaryConfigHome home;
    const QByteArray before = LargeSettingsFile();
    home.Write(Name, before);

    const std::optional<int> status =
        testing::RunWithFileSizeLimit(4096, [] { Save("Form", "Left", "6"); });
    ASSERT_TRUE(status && WIFSIGNALED(*status)) << "the save ran to its end";
    EXPECT_EQ(WTERMSIG(*status), SIGXFSZ);

    EXPECT_EQ(home.Read(Name), before);
    const QStringList names = home.Names();
    ASSERT_EQ(names.size(), 2) << "the killed save's temporary file";
    // The order of the two names is not relied on.
    const QString leftover = names[0] == Name ? names[1] : names[0];
    // The leftover is hidden and carries the settings file's name, a fixed marker and six
    // random-looking letters or digits.
    EXPECT_TRUE(QRegularExpression("^\\.tabcal21\\.INI\\.tabulocalc-save-[A-Za-z0-9]{6}$")
                    .match(leftover)
                    .hasMatch())
        << leftover.toStdString();
    // The leftover is made older before the next save, which is then expected to remove it.
    testing::SetAge(home.FilePath(leftover), 120);

    ASSERT_TRUE(Save("Form", "Left", "6")) << "the next save works";
    EXPECT_EQ(ProfileFile(Name).ReadInteger("Form", "Left", 0), 6);
    EXPECT_EQ(home.Names(), QStringList{Name});
}

}  // namespace
}  // namespace tabulo
