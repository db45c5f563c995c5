// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniProfile.h"

#include "TemporaryConfigHome.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tabulo {
namespace {

using testing::TemporaryConfigHome;

const QString Name = "tabcal21.INI";

struct ReadRow {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;  // "DEF" is the default passed in
};

TEST(IniProfileRead, ValuesAndDefaults)
{
    const QString longValue(ProfileValueLimit + 10, 'x');
    const ReadRow rows[] = {
        {"missing section", "[Other]\nLeft=1\n", "Form", "Left", "DEF"},
        {"missing key", "[Form]\nTop=1\n", "Form", "Left", "DEF"},
        {"empty file", "", "Form", "Left", "DEF"},
        {"plain entry", "[Form]\nLeft=100\n", "Form", "Left", "100"},
        {"names without case", "[fORM]\nlEFT=100\n", "Form", "LEFT", "100"},
        {"blanks around names and value", "  [ Form ]  \n \t Left \t=  100 \t\n", "Form", "Left",
         "100"},
        {"blanks around the asked names", "[Form]\nLeft=100\n", "  Form ", " Left  ", "100"},
        {"blanks inside the value stay", "[Form]\nLeft= 1 0 \n", "Form", "Left", "1 0"},
        {"empty value is not the default", "[Memory]\nContents=\n", "Memory", "Contents", ""},
        {"value with = and ]", "[Form]\nKey=a=b]c\n", "Form", "Key", "a=b]c"},
        {"value in double quotes", "[Memory]\nContents=\"12.5\"\n", "Memory", "Contents", "12.5"},
        {"value in single quotes", "[Form]\nLeft=' 200 '\n", "Form", "Left", " 200 "},
        {"unmatched quotes stay", "[Form]\nKey=\"a'\n", "Form", "Key", "\"a'"},
        {"lone quote stays", "[Form]\nKey=\"\n", "Form", "Key", "\""},
        {"key with inner space", "[Form]\nShow Hint=0\n", "Form", "show hint", "0"},
        {"first of two keys", "[Form]\nLeft=1\nLeft=2\n", "Form", "Left", "1"},
        {"first of two sections", "[Form]\nTop=5\n[Form]\nLeft=2\n", "Form", "Left", "DEF"},
        {"key of the next section", "[Form]\nTop=5\n[Audible]\nLeft=2\n", "Form", "Left", "DEF"},
        {"entry before any section", "Left=3\n[Form]\nTop=5\n", "Form", "Left", "DEF"},
        {"comment is no entry", "[Form]\n;Left=3\n# Left=4\n", "Form", "Left", "DEF"},
        {"line without =", "[Form]\nLeft\n", "Form", "Left", "DEF"},
        {"header without ]", "[Form\nLeft=6\n", "Form", "Left", "6"},
        {"text after ]", "[Form] old\nLeft=6\n", "Form", "Left", "6"},
        {"CRLF line ends", "[Form]\r\nLeft=7\r\nTop=8\r\n", "Form", "Left", "7"},
        {"no final line end", "[Form]\nLeft=9", "Form", "Left", "9"},
        {"byte order mark", "\xEF\xBB\xBF[Form]\nLeft=10\n", "Form", "Left", "10"},
        {"UTF-8 value", "[Memory]\nContents=\xC3\xB7\n", "Memory", "Contents", "\u00f7"},
        {"value cut at the limit", "[Form]\nKey=" + longValue.toUtf8() + "\n", "Form", "Key",
         longValue.left(ProfileValueLimit)},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        ASSERT_TRUE(home.IsValid());
        home.Write(Name, row.file);
        EXPECT_EQ(ReadProfileString(row.section, row.key, "DEF", Name), row.expected);
    }
}

TEST(IniProfileRead, MissingOrUnusableFileGivesDefault)
{
    TemporaryConfigHome home;
    EXPECT_EQ(ReadProfileString("Form", "Left", "500", Name), "500");
    ASSERT_TRUE(QDir(home.Path()).mkdir(Name));
    EXPECT_EQ(ReadProfileString("Form", "Left", "500", Name), "500");
}

struct WriteRow {
    const char* name;
    std::optional<QByteArray> before;  // nothing: no file yet
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

TEST(IniProfileWrite, ResultingFile)
{
    const QByteArray kept =
        "; written by hand\n"
        "[Form]\n"
        "Left = 12\n"
        "Colour=blue\n"
        "\n"
        "# about the sound\n"
        "[Audible]\n"
        "Warning Beep=1\n";
    const WriteRow rows[] = {
        {"first write creates file, section and key", std::nullopt, "Form", "Left", "500",
         "[Form]\nLeft=500\n"},
        {"replacing keeps every other line", kept, "Form", "Left", "-20",
         "; written by hand\n[Form]\nLeft=-20\nColour=blue\n\n# about the sound\n[Audible]\n"
         "Warning Beep=1\n"},
        {"replacing matches without case", kept, "FORM", "colour", "red",
         "; written by hand\n[Form]\nLeft = 12\ncolour=red\n\n# about the sound\n[Audible]\n"
         "Warning Beep=1\n"},
        {"new key after the section's last entry", kept, "Form", "Top", "400",
         "; written by hand\n[Form]\nLeft = 12\nColour=blue\nTop=400\n\n# about the sound\n"
         "[Audible]\nWarning Beep=1\n"},
        {"new section at the end after an empty line", kept, "Memory", "Contents", "0",
         kept + "\n[Memory]\nContents=0\n"},
        {"new key in an empty section", "[Form]\n[Audible]\n", "Form", "Left", "1",
         "[Form]\nLeft=1\n[Audible]\n"},
        {"only the first of two keys", "[Form]\nLeft=1\nLeft=2\n", "Form", "Left", "3",
         "[Form]\nLeft=3\nLeft=2\n"},
        {"commented key is not replaced, new key after the header", "[Form]\n;Left=1\n", "Form", "Left", "3",
         "[Form]\nLeft=3\n;Left=1\n"},
        {"file without final line end, new key", "[Form]\nLeft=1", "Form", "Top", "2",
         "[Form]\nLeft=1\nTop=2\n"},
        {"file without final line end, new section", "[Form]\nLeft=1", "Memory", "Contents",
         "0", "[Form]\nLeft=1\n\n[Memory]\nContents=0\n"},
        {"replacing the last line keeps it without end", "[Form]\nLeft=1", "Form", "Left", "2",
         "[Form]\nLeft=2"},
        {"CRLF file gets CRLF lines", "[Form]\r\nLeft=1\r\n", "Memory", "Contents", "0",
         "[Form]\r\nLeft=1\r\n\r\n[Memory]\r\nContents=0\r\n"},
        {"byte order mark stays", "\xEF\xBB\xBF[Form]\nLeft=1\n", "Form", "Left", "2",
         "\xEF\xBB\xBF[Form]\nLeft=2\n"},
        {"empty file", "", "Form", "Left", "1", "[Form]\nLeft=1\n"},
        {"blanks around the given names are dropped", std::nullopt, " Form ", " Left ", "1",
         "[Form]\nLeft=1\n"},
        {"value with = and ]", std::nullopt, "Form", "Key", "a=b]c", "[Form]\nKey=a=b]c\n"},
    };
    for (const WriteRow& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        ASSERT_TRUE(home.IsValid());
        if (row.before)
            home.Write(Name, *row.before);
        EXPECT_TRUE(WriteProfileString(row.section, row.key, row.value, Name));
        EXPECT_EQ(home.Read(Name), row.after);
        EXPECT_EQ(home.Names(), QStringList{Name}) << "no temporary file stays";
    }
}

TEST(IniProfileWrite, WrittenValueReadsBack)
{
    TemporaryConfigHome home;
    const QString values[] = {"0", "-1E-5", "1.23456789012346E17", "\u00f7\u00d7", "a=b", ""};
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_TRUE(WriteProfileString("Memory", "Contents", value, Name));
        EXPECT_EQ(ReadProfileString("Memory", "Contents", "DEF", Name), value);
    }
}

struct UnsafeRow {
    const char* name;
    QString section;
    QString key;
    QString value;
};

TEST(IniProfileWrite, RefusesWhatWouldNotReadBack)
{
    const UnsafeRow rows[] = {
        {"line break in value", "Form", "Left", "1\n[Evil]\nx=1"},
        {"carriage return in value", "Form", "Left", "1\r2"},
        {"NUL in value", "Form", "Left", QString("1") + QChar(0) + "2"},
        {"line break in key", "Form", "Le\nft", "1"},
        {"line break in section", "Fo\nrm", "Left", "1"},
        {"] in section", "Fo]rm", "Left", "1"},
        {"= in key", "Form", "Le=ft", "1"},
        {"key that heads a section", "Form", "[Left", "1"},
        {"key that is a comment", "Form", ";Left", "1"},
        {"key that is a # comment", "Form", "#Left", "1"},
        {"empty key", "Form", "", "1"},
        {"blank key", "Form", "  ", "1"},
        {"empty section", "", "Left", "1"},
    };
    const QByteArray before = "[Form]\nLeft=5\n";
    for (const UnsafeRow& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        home.Write(Name, before);
        EXPECT_FALSE(WriteProfileString(row.section, row.key, row.value, Name));
        EXPECT_EQ(home.Read(Name), before);
    }
}

// Restores a mode changed for a test, so that the temporary folder can go.
class ModeChange {
public:
    ModeChange(const QString& path, mode_t mode) : m_path(QFile::encodeName(path))
    {
        struct stat status {};
        ::stat(m_path.constData(), &status);
        m_old = status.st_mode & 07777;
        ::chmod(m_path.constData(), mode);
    }
    ~ModeChange() { ::chmod(m_path.constData(), m_old); }

private:
    QByteArray m_path;
    mode_t m_old = 0;
};

TEST(IniProfileWrite, UnwritablePlacesLeaveTheFileAlone)
{
    const QByteArray before = "[Form]\nLeft=5\n";
    struct Row {
        const char* name;
        bool folder;  // the mode goes on the folder, else on the file
        mode_t mode;
    };
    const Row rows[] = {
        {"read-only folder", true, 0555},
        {"read-only file", false, 0444},
        {"file without any permission", false, 0000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryConfigHome home;
        home.Write(Name, before);
        {
            ModeChange change(row.folder ? home.Path() : home.FilePath(Name), row.mode);
            EXPECT_FALSE(WriteProfileString("Form", "Left", "6", Name));
        }
        EXPECT_EQ(home.Read(Name), before);
        EXPECT_EQ(home.Names(), QStringList{Name});
    }
}

TEST(IniProfileWrite, UnwritableNewPlaces)
{
    TemporaryConfigHome home;
    {
        SCOPED_TRACE("new file in a read-only folder");
        ModeChange change(home.Path(), 0555);
        EXPECT_FALSE(WriteProfileString("Form", "Left", "6", Name));
    }
    EXPECT_TRUE(home.Names().isEmpty());
    {
        SCOPED_TRACE("configuration folder below a plain file");
        home.Write("plain", "text");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.FilePath("plain") + "/config"));
        EXPECT_FALSE(WriteProfileString("Form", "Left", "6", Name));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.Path()));
        EXPECT_EQ(home.Read("plain"), QByteArray("text"));
    }
    {
        SCOPED_TRACE("the settings name is a folder");
        ASSERT_TRUE(QDir(home.Path()).mkdir(Name));
        EXPECT_FALSE(WriteProfileString("Form", "Left", "6", Name));
        EXPECT_TRUE(QFileInfo(home.FilePath(Name)).isDir());
    }
}

TEST(IniProfileWrite, KeepsPermissionsAndLinks)
{
    TemporaryConfigHome home;
    home.Write("real.ini", "[Form]\nLeft=5\n");
    ASSERT_TRUE(QFile::setPermissions(home.FilePath("real.ini"),
                                      QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(home.FilePath("real.ini"), home.FilePath(Name)));

    ASSERT_TRUE(WriteProfileString("Form", "Left", "6", Name));

    EXPECT_TRUE(QFileInfo(home.FilePath(Name)).isSymLink());
    EXPECT_EQ(home.Read("real.ini"), QByteArray("[Form]\nLeft=6\n"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(home.FilePath("real.ini")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// The old file is larger than the file size limit, so its copy cannot be
// written out: a full disk in the middle of the save.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old {};
};

QByteArray LargeSettingsFile()
{
    QByteArray bytes = "[Form]\nLeft=5\n";
    for (int i = 0; i < 2000; ++i)
        bytes += "; a long comment line that the save has to copy over\n";
    return bytes;
}

TEST(IniProfileWrite, FailedSaveLeavesTheOldFile)
{
    TemporaryConfigHome home;
    const QByteArray before = LargeSettingsFile();
    home.Write(Name, before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    bool written = true;
    {
        FileSizeLimit limit(4096);
        written = WriteProfileString("Form", "Left", "6", Name);
    }
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(home.Read(Name), before);
    EXPECT_EQ(home.Names(), QStringList{Name}) << "the temporary file is removed";
}

TEST(IniProfileWrite, KilledSaveLeavesTheOldFile)
{
    TemporaryConfigHome home;
    const QByteArray before = LargeSettingsFile();
    home.Write(Name, before);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Past the limit the kernel kills the writer with SIGXFSZ, in the
        // middle of writing the new file out.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WriteProfileString("Form", "Left", "6", Name);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save ran to its end";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

    EXPECT_EQ(home.Read(Name), before);
    EXPECT_EQ(ReadProfileString("Form", "Left", "DEF", Name), "5");
    ASSERT_TRUE(WriteProfileString("Form", "Left", "6", Name)) << "the next save works";
    EXPECT_EQ(ReadProfileString("Form", "Left", "DEF", Name), "6");
}

}  // namespace
}  // namespace tabulo
