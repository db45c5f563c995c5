// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include "Faults.h"

#include "TemporaryConfigHome.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>

namespace tabulo {
namespace {

using testing::TemporaryConfigHome;

// Checks the parsing of integer settings and the behaviour of the settings file object.
// ParseIniInteger is run over tables of accepted and refused texts. The other tests put a file in
// a temporary configuration folder, open it by its bare name and compare what reads return with
// what is on disk. Changes stay in the object until UpdateFile, so the order of construction,
// write and update matters. A failed store has to end in an Exception and leave the old bytes in
// place.
const QString Name = "tabcal21.INI";

// Leading spaces, one sign and the prefixes $, x and 0x in either case are allowed. Hexadecimal
// digits fill 32 bits and are then taken as signed, so $FFFFFFFF is -1. The sign is applied after
// that: -$FFFFFFFF gives 1, and -$80000000 stays INT_MIN because its negation has no place in an
// int.
TEST(ParseIniInteger, AcceptedTexts)
{
    struct Row {
        const char* text;
        int value;
    };
    const Row rows[] = {
        {"100", 100},
        {"+100", 100},
        {"-20", -20},
        {"-0", 0},
        {"   7", 7},
        {"007", 7},
        {"0", 0},
        {"0x64", 100},
        {"0X64", 100},
        {"$64", 100},
        {"x64", 100},
        {"X64", 100},
        {"$aBcD", 0xABCD},
        {"-$10", -16},
        {"+0x10", 16},
        {"  $7FFFFFFF", INT_MAX},
        {"$00000001", 1},
        {"$FFFFFFFF", -1},
        {"$80000000", INT_MIN},
        {"-$80000000", INT_MIN},
        {"-$FFFFFFFF", 1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"00000000000000000000042", 42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseIniInteger(QString(row.text)), std::optional<int>(row.value));
    }
}

// Spaces count only in front: one at the end, after the sign or after the prefix spoils the text,
// and so does a leading tab. Hexadecimal is limited by the number of digits, not the value:
// 0x000000001 has nine digits and is refused although it is 1, while decimal accepts many leading
// zeros.
TEST(ParseIniInteger, RejectedTexts)
{
    const char* const rows[] = {
        "", " ", "+", "-", "abc", "yes", "1.5", "1e3", "100 ", "1 0", "\t1", "+-1", "--1",
        "- 1", "1-", "$", "x", "0x", "0x 1", "$G", "$123456789", "0x000000001",
        "2147483648", "-2147483649", "99999999999999999999", "\xd9\xa3",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseIniInteger(QString::fromUtf8(text)), std::nullopt);
    }
}

TEST(ProfileFile, ReadsThroughTheFile)
{
    TemporaryConfigHome home;
    // The value of Left ends in a space, which ParseIniInteger would refuse, so the result 100
    // also shows that the value is trimmed before it is parsed.
    home.Write(Name,
               "[Form]\n"
               "Left= 0x64 \n"
               "Top=abc\n"
               "Show Hint=-1\n"
               "Extended=yes\n"
               "Always on Top=2\n"
               "Big=2147483648\n"
               "[Audible]\n"
               "Warning Beep=0\n"
               "[Memory]\n"
               "Contents=1.5E3\n");
    const ProfileFile file(Name);
    struct IntegerRow {
        const char* key;
        int defaultValue;
        int expected;
    };
    // Text that is not an integer, a number one above INT_MAX and a missing key all give the
    // caller's default.
    const IntegerRow integers[] = {
        {"Left", 500, 100}, {"Top", 400, 400}, {"Big", 3, 3}, {"Missing", 9, 9}};
    for (const IntegerRow& row : integers) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(file.ReadInteger("Form", row.key, row.defaultValue), row.expected);
    }
    struct BoolRow {
        const char* section;
        const char* key;
        bool defaultValue;
        bool expected;
    };
    // A boolean is read as an integer, and anything but 0 is true, so -1 and 2 both count.
    // Extended=yes is no integer; it is tried with both defaults to show that the default comes
    // back, not a reading of the word.
    const BoolRow booleans[] = {
        {"Form", "Show Hint", false, true},    {"Form", "Extended", false, false},
        {"Form", "Extended", true, true},      {"Form", "Always on Top", false, true},
        {"Audible", "Warning Beep", true, false}, {"Audible", "Missing", true, true},
        {"Audible", "Missing", false, false},
    };
    for (const BoolRow& row : booleans) {
        SCOPED_TRACE(std::string(row.key) + (row.defaultValue ? " default true" : " default false"));
        EXPECT_EQ(file.ReadBool(row.section, row.key, row.defaultValue), row.expected);
    }
    // ReadString does no number parsing, so the spelling 1.5E3 survives as it stands.
    EXPECT_EQ(file.ReadString("Memory", "Contents", "0"), "1.5E3");
    EXPECT_EQ(file.ReadString("Memory", "Missing", "0"), "0");
}

// Sections and keys appear in the order of the first write, with an empty line between sections,
// and booleans are stored as 1 and 0.
TEST(ProfileFile, FirstSaveWritesTheSevenEntries)
{
    TemporaryConfigHome home;
    {
        ProfileFile file(Name);
        file.WriteInteger("Form", "Left", 500);
        file.WriteInteger("Form", "Top", -20);
        file.WriteBool("Form", "Show Hint", true);
        file.WriteBool("Form", "Extended", false);
        file.WriteBool("Form", "Always on Top", true);
        file.WriteBool("Audible", "Warning Beep", true);
        file.WriteString("Memory", "Contents", "0");
        EXPECT_TRUE(home.Names().isEmpty()) << "nothing is written before the update";
        file.UpdateFile();
    }
    EXPECT_EQ(home.Read(Name), QByteArray("[Form]\n"
                                          "Left=500\n"
                                          "Top=-20\n"
                                          "Show Hint=1\n"
                                          "Extended=0\n"
                                          "Always on Top=1\n"
                                          "\n"
                                          "[Audible]\n"
                                          "Warning Beep=1\n"
                                          "\n"
                                          "[Memory]\n"
                                          "Contents=0\n"));

    // Reads through the same object see its pending changes, while a second object still finds the
    // old 0 because UpdateFile has not run on this one.
    ProfileFile again(Name);
    again.WriteInteger("Form", "Left", INT_MIN);
    again.WriteBool("Form", "Extended", true);
    EXPECT_EQ(again.ReadInteger("Form", "Left", 0), INT_MIN);
    EXPECT_TRUE(again.ReadBool("Form", "Extended", false));
    EXPECT_EQ(again.ReadString("Form", "Extended", ""), "1");
    EXPECT_EQ(ProfileFile(Name).ReadString("Form", "Extended", ""), "0") << "not yet in the file";
}

// The contents are taken when the object is constructed; the later change to 8 on disk must not
// show through.
TEST(ProfileFile, TheFileIsReadOnce)
{
    TemporaryConfigHome home;
    home.Write(Name, "[Form]\nLeft=7\n");
    ProfileFile file(Name);
    home.Write(Name, "[Form]\nLeft=8\n");
    EXPECT_EQ(file.ReadInteger("Form", "Left", 0), 7);
}

// The message carries the bare file name without a folder and without a full stop; ErrorBoxText
// adds the stop. Only Exception is caught, so a fault of another type leaves this helper and fails
// the test.
void ExpectWriteError(const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& fault) {
        EXPECT_EQ(fault.Message(), "Unable to write to tabcal21.INI");
        EXPECT_EQ(ErrorBoxText(fault.Message()), "Unable to write to tabcal21.INI.");
    }
}

TEST(ProfileFile, FailedWriteThrowsWithTheBareName)
{
    TemporaryConfigHome home;
    const QByteArray before = "[Form]\nLeft=5\n";
    home.Write(Name, before);
    {
        SCOPED_TRACE("a value that cannot be stored");
        ProfileFile file(Name);
        // A line break would split the entry over two lines, so WriteString itself has to throw,
        // before any update.
        ExpectWriteError([&] { file.WriteString("Memory", "Contents", "1\n2"); });
    }
    ::chmod(QFile::encodeName(home.FilePath(Name)).constData(), 0444);
    struct Row {
        const char* name;
        void (*write)(ProfileFile&);
    };
    const Row rows[] = {
        {"integer", [](ProfileFile& f) { f.WriteInteger("Form", "Left", 6); }},
        {"boolean", [](ProfileFile& f) { f.WriteBool("Form", "Extended", true); }},
        {"string", [](ProfileFile& f) { f.WriteString("Memory", "Contents", "0"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new object for each row keeps the pending change of one row out of the next.
        ProfileFile file(Name);
        // This stands outside the expectation on purpose: the write only changes memory and must
        // succeed, and the read-only file matters first in UpdateFile.
        row.write(file);
        ExpectWriteError([&] { file.UpdateFile(); });
        EXPECT_EQ(home.Read(Name), before);
    }
    ::chmod(QFile::encodeName(home.FilePath(Name)).constData(), 0644);
}

TEST(ProfileFile, OutOfMemoryIsAnUnreadableFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    TemporaryConfigHome home;
    // A 200 MB file whose copy cannot be had under a 100 MB address space.
    home.Write(Name, "[Form]\nLeft=7\n");
    // The file grows with zero bytes behind the valid text, so a successful read would find
    // Left=7. Getting the default 500 therefore proves that the read failed.
    ASSERT_TRUE(QFile::resize(home.FilePath(Name), 200 << 20));
    // The limit applies to a whole process, so a child takes it on. The child reports through its
    // exit status, and leaves with _exit so that destructors and the test runner's cleanup do not
    // run twice.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        rlimit limit {};
        ::getrlimit(RLIMIT_AS, &limit);
        // What the process holds now, and 100 MB more.
        std::FILE* status = std::fopen("/proc/self/statm", "r");
        unsigned long pages = 0;
        if (!status || std::fscanf(status, "%lu", &pages) != 1)
            ::_exit(3);
        std::fclose(status);
        // The first number in statm is the total size in pages. With 50000 pages of 4096 bytes the
        // limit would be 204800000 + 104857600 = 309657600 bytes.
        limit.rlim_cur = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (100 << 20);
        ::setrlimit(RLIMIT_AS, &limit);
        int found = 0;
        try {
            ProfileFile file(Name);
            if (file.ReadInteger("Form", "Left", 500) != 500)
                found |= 1;
            file.WriteInteger("Form", "Left", 6);
            try {
                file.UpdateFile();
                found |= 2;
            } catch (const Exception& fault) {
                if (fault.Message() != "Unable to write to tabcal21.INI")
                    found |= 4;
            }
        } catch (...) {
            // An allocation failure that gets out of the settings code unconverted ends here.
            found |= 8;
        }
        ::_exit(found);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: not the start value, 2: overwritten, 4: another text, 8: another fault";
    EXPECT_EQ(QFileInfo(home.FilePath(Name)).size(), 200 << 20);
#endif
}

}  // namespace
}  // namespace tabulo
