// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocation.h"

#include "Faults.h"
#include "Tape.h"
#include "settings/ProfileFile.h"
#include "settings/TapeFile.h"
#include "settings/TapeWindowState.h"

#include "EnvironmentValue.h"
#include "TemporaryConfigHome.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>
#include <thread>
#include <vector>

namespace tabulo {
namespace {

using testing::EnvironmentValue;
using testing::TemporaryConfigHome;

// Checks where the settings and state files live and how their folder comes into being. The tests
// set or unset the XDG variables and HOME for a scope and compare the resulting folders and paths.
// ReadLeft and SaveLeft take the same lookup through ProfileFile, so the path rules also show in
// the files that are read and written. Without a home folder there is no path: reads give the
// default and saves throw. Folder creation is tried with missing levels, with threads racing each
// other and in places that cannot be written.
TEST(SettingsLocation, BaseFoldersFromEnvironment)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    struct Row {
        const char* name;
        std::optional<QByteArray> value;
        QString expected;  // empty for the default in the home folder
    };
    const Row rows[] = {
        {"absolute value", QByteArray("/srv/somewhere/conf"), "/srv/somewhere/conf"},
        {"trailing slash dropped", QByteArray("/srv/conf/"), "/srv/conf"},
        {"unset", std::nullopt, QString()},
        {"empty", QByteArray(""), QString()},
        {"relative value is ignored", QByteArray("conf"), QString()},
    };
    const struct {
        const char* variable;
        const char* inHome;
        QString (*folder)();
    } folders[] = {
        {"XDG_CONFIG_HOME", "/.config", ConfigFolder},
        {"XDG_STATE_HOME", "/.local/state", StateFolder},
    };
    EnvironmentValue homeValue("HOME", QFile::encodeName(home.path()));
    for (const auto& folder : folders) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(folder.variable) + ": " + row.name);
            EnvironmentValue xdg(folder.variable, row.value);
            const QString expected =
                row.expected.isEmpty() ? home.path() + folder.inHome : row.expected;
            EXPECT_EQ(folder.folder(), expected);
            if (folder.folder == ConfigFolder) {
                EXPECT_EQ(SettingsPath("tabcal21.INI"), expected + "/tabcal21.INI");
            }
        }
    }
}

// The default 500 stands for nothing having been read, so test files use other values.
QString ReadLeft(const QString& fileName)
{
    return ProfileFile(fileName).ReadString("Form", "Left", "500");
}

// A failed store leaves this as an Exception from UpdateFile; callers have to expect it.
void SaveLeft(const QString& fileName, const QString& value)
{
    ProfileFile file(fileName);
    file.WriteString("Form", "Left", value);
    file.UpdateFile();
}

TEST(SettingsLocation, HomeFolderWithoutHome)
{
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr) << "this user has no entry in the password database";
    // The text is copied at once because getpwuid returns storage that a later call may overwrite.
    // Cleaning drops a trailing slash, as in the row where /srv/home/ becomes /srv/home.
    const QString fromDatabase = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    // With the variable unset, ConfigFolder has to build on the home folder, so each row checks
    // both functions.
    EnvironmentValue xdg("XDG_CONFIG_HOME", std::nullopt);
    const struct {
        const char* name;
        std::optional<QByteArray> home;
        QString expected;
    } rows[] = {
        {"HOME set", QByteArray("/srv/home/"), "/srv/home"},
        {"HOME unset", std::nullopt, fromDatabase},
        {"HOME empty", QByteArray(""), fromDatabase},
        {"HOME relative", QByteArray("home"), fromDatabase},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EnvironmentValue home("HOME", row.home);
        EXPECT_EQ(HomeFolder(), row.expected);
        EXPECT_EQ(ConfigFolder(), row.expected + "/.config");
    }
}

// In a user namespace whose only user has no entry in the password
// database: then there is no home folder, and no settings file.
TEST(SettingsLocation, NoHomeFolderMeansNoSettingsFile)
{
    // Searches upwards for a user number without a database entry, so the lookup in the child has
    // nothing to find.
    uid_t stranger = 40000;
    while (::getpwuid(stranger))
        ++stranger;
    EnvironmentValue xdg("XDG_CONFIG_HOME", std::nullopt);
    EnvironmentValue xdgState("XDG_STATE_HOME", std::nullopt);
    EnvironmentValue home("HOME", std::nullopt);
    // Changing the user or the namespace affects the whole process, so it is done in a child.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The line reads inside number, outside number, count: with user 1000 outside it would be
        // "40000 1000 1". The outside number has to be fetched before unshare, because afterwards
        // getuid no longer reports it.
        const std::string map = std::to_string(stranger) + " " + std::to_string(::getuid()) + " 1";
        const int fd = ::unshare(CLONE_NEWUSER) == 0 ? ::open("/proc/self/uid_map", O_WRONLY) : -1;
        // The kernel takes the map in a single write, so anything short of the full length counts
        // as not mapped.
        const bool mapped =
            fd >= 0 && ::write(fd, map.data(), map.size()) == static_cast<ssize_t>(map.size());
        if (fd >= 0)
            ::close(fd);
        // Root can become that user without a namespace.
        if (!mapped && ::setuid(stranger) != 0)
            ::_exit(77);
        // Each kind of failure has its own bit. All of them together make 63, so no result can be
        // mistaken for the 77 that asks for a skip.
        int found = 0;
        if (!HomeFolder().isEmpty() || !SettingsPath("tabcal21.INI").isEmpty())
            found |= 1;
        if (ReadLeft("tabcal21.INI") != "500")
            found |= 2;
        try {
            SaveLeft("tabcal21.INI", "1");
            found |= 4;
        } catch (const Exception& fault) {
            if (fault.Message() != "Unable to write to tabcal21.INI")
                found |= 8;
        }
        // The state files have no place either; the error box names them.
        Tape tape;
        tape.Note("MC");
        // Each save is paired with the text expected from it. These messages name the thing that
        // was lost, not a file, unlike the one for the settings file.
        const std::pair<std::function<void()>, const char*> stateFiles[] = {
            {[&] { TapeFile(tape).Save(); }, "Unable to write to the tape"},
            {[] { SaveTapeWindowState(TapeWindowState{}); },
             "Unable to write to the Tape window's state"},
        };
        for (const auto& [save, message] : stateFiles) {
            try {
                save();
                found |= 16;
            } catch (const Exception& fault) {
                if (fault.Message() != message)
                    found |= 32;
            }
        }
        ::_exit(found);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "the kernel makes no user namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: a place found, 2: not the start value, 4: saved, 8: another text, "
           "16: a state file saved, 32: another text for it";
}

TEST(SettingsLocation, FirstWriteCreatesTheFolder)
{
    TemporaryConfigHome base;
    // Two levels are missing, so a single mkdir of the last one would fail.
    const QString folder = base.Path() + "/not/yet";
    EnvironmentValue xdg("XDG_CONFIG_HOME", QFile::encodeName(folder));
    EXPECT_EQ(ReadLeft("tabcal21.INI"), "500");
    EXPECT_FALSE(QFileInfo::exists(folder)) << "reading creates nothing";

    SaveLeft("tabcal21.INI", "500");
    EXPECT_TRUE(QFileInfo(folder + "/tabcal21.INI").isFile());
    // Both new levels have to be private to the user, not just the innermost one.
    for (const QString& created : {base.Path() + "/not", folder}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(created).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << created.toStdString();
    }
}

// First runs that start together all create the same folders: the one that
// loses a mkdir to another must go on as if it had made the folder itself.
TEST(SettingsLocation, RunsCreatingTheFolderAtOnceAllSucceed)
{
    TemporaryConfigHome base;
    constexpr int Runs = 8;
    // Losing the race depends on timing, so one round proves little. Each round uses a new number,
    // which leaves three levels to be made: the number, state and tabulocalc.
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        const QString folder = base.Path() + '/' + QString::number(round) + "/state/tabulocalc";
        // A starting gate: each thread counts itself down and then spins until the count is 0, so
        // that all eight ask for the folder at nearly the same moment.
        std::atomic<int> waiting{Runs};
        std::atomic<int> made{0};
        std::vector<std::thread> runs;
        for (int i = 0; i < Runs; ++i) {
            runs.emplace_back([&] {
                --waiting;
                while (waiting > 0) {
                }
                if (MakeSettingsFolder(folder))
                    ++made;
            });
        }
        for (std::thread& run : runs)
            run.join();
        // The threads are joined first, so the count is final. The folder existing would not be
        // enough: each of the eight calls has to report success.
        ASSERT_EQ(made, Runs);
    }
}

TEST(SettingsLocation, UnwritableNewPlaces)
{
    TemporaryConfigHome home;
    {
        SCOPED_TRACE("configuration folder below a plain file");
        home.Write("plain", "text");
        // A plain file stands where a parent folder is needed, so the folder cannot be created.
        // The variable goes back at the end of this scope, and the next case uses the temporary
        // folder itself.
        EnvironmentValue xdg("XDG_CONFIG_HOME",
                             QFile::encodeName(home.FilePath("plain") + "/config"));
        EXPECT_EQ(ReadLeft("tabcal21.INI"), "500");
        EXPECT_THROW(SaveLeft("tabcal21.INI", "6"), Exception);
    }
    EXPECT_EQ(home.Read("plain"), QByteArray("text"));
    {
        SCOPED_TRACE("new file in a read-only folder");
        QFile::setPermissions(home.Path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_THROW(SaveLeft("tabcal21.INI", "6"), Exception);
        // The write permission is put back so that the temporary folder can be removed afterwards.
        QFile::setPermissions(home.Path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Neither failed save may leave a file or folder behind.
    EXPECT_EQ(home.Names(), QStringList{"plain"});
}

// When the exact name is missing, a file whose name differs only in case is used. A save then goes
// to that file too; making a second one would leave the old settings unused beside it.
TEST(SettingsLocation, BareNameFindsOtherSpelling)
{
    TemporaryConfigHome home;
    home.Write("tabcal21.ini", "[Form]\nLeft=7\n");
    EXPECT_EQ(SettingsPath("tabcal21.INI"), home.FilePath("tabcal21.ini"));
    EXPECT_EQ(ReadLeft("tabcal21.INI"), "7");
    SaveLeft("tabcal21.INI", "8");
    EXPECT_EQ(home.Names(), QStringList{"tabcal21.ini"});

    // Now both spellings exist, on a file system that tells them apart, and the exact one has to
    // win.
    home.Write("tabcal21.INI", "[Form]\nLeft=9\n");
    EXPECT_EQ(SettingsPath("tabcal21.INI"), home.FilePath("tabcal21.INI"))
        << "the exact spelling comes first";
    EXPECT_EQ(ReadLeft("tabcal21.INI"), "9");
}

// An absolute path passes through unchanged, and the save leaves the configuration folder empty.
TEST(SettingsLocation, AbsolutePathStays)
{
    TemporaryConfigHome home;
    QTemporaryDir elsewhere;
    const QString path = elsewhere.path() + "/my.ini";
    EXPECT_EQ(SettingsPath(path), path);
    SaveLeft(path, "1");
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(home.Names().isEmpty());
}

}  // namespace
}  // namespace tabulo
