// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A settings folder full of the user's own files whose names look like the
// save's temporary files, and a record of every entry as it stands, to show
// that a save changed none of them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <stdexcept>

namespace tabulo::testing {

// What a killed save of tabcal21.INI left two hours ago: the one file of the
// folder that the next save removes.
inline const QString StaleTemporaryName = QStringLiteral(".tabcal21.INI.tabulocalc-save-k1LLed");

// The uid of a user other than the one running the test.
constexpr uid_t OtherUser = 12345;

// An entry as lstat shows it, with its bytes (a link's text, nothing for a
// folder).
struct EntryState {
    mode_t Mode = 0;
    uid_t Owner = 0;
    nlink_t Links = 0;
    ino_t Inode = 0;
    timespec Modified {};
    QByteArray Content;

    bool operator==(const EntryState& other) const
    {
        return Mode == other.Mode && Owner == other.Owner && Links == other.Links &&
               Inode == other.Inode && Modified.tv_sec == other.Modified.tv_sec &&
               Modified.tv_nsec == other.Modified.tv_nsec && Content == other.Content;
    }
};

inline std::map<QString, EntryState> FolderState(const QString& folder)
{
    std::map<QString, EntryState> entries;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0)
            continue;
        EntryState& entry = entries[name];
        entry.Mode = status.st_mode;
        entry.Owner = status.st_uid;
        entry.Links = status.st_nlink;
        entry.Inode = status.st_ino;
        entry.Modified = status.st_mtim;
        if (S_ISLNK(status.st_mode)) {
            entry.Content = QFile::encodeName(QFile::symLinkTarget(dir.filePath(name)));
        } else if (S_ISREG(status.st_mode)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                entry.Content = file.readAll();
        }
    }
    return entries;
}

// The names whose entry is not as it was: changed, gone or new.
inline QStringList ChangedEntries(const std::map<QString, EntryState>& before,
                                  const std::map<QString, EntryState>& after)
{
    QStringList changed;
    for (const auto& [name, state] : before) {
        const auto found = after.find(name);
        if (found == after.end())
            changed << name + " is gone";
        else if (!(found->second == state))
            changed << name + " changed";
    }
    for (const auto& entry : after) {
        if (before.count(entry.first) == 0)
            changed << entry.first + " is new";
    }
    return changed;
}

// Makes a link at `link` to `target` that belongs to OtherUser; needs root.
inline bool MakeOtherUsersLink(const QString& target, const QString& link)
{
    return QFile::link(target, link) &&
           ::lchown(QFile::encodeName(link).constData(), OtherUser, OtherUser) == 0;
}

inline void SetAge(const QString& path, int seconds, long nanoseconds = 0)
{
    const timespec then {std::time(nullptr) - seconds, nanoseconds};
    const timespec times[2] = {then, then};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

// Puts beside tabcal21.INI the user's backups, files of other programs and
// names close to the save's temporary names, two hours old, each with its
// own bytes and mode, and StaleTemporaryName. The file of another user
// needs root to make.
inline void MakeLookAlikes(const QString& folder)
{
    const QDir dir(folder);
    const char* const files[] = {
        // Backups of the user's, some the old temporary naming would take.
        "tabcal21.INI.backup", "tabcal21.INI.bak", "tabcal21.INI~", "tabcal21.INI.orig12",
        "tabcal21.INI.AbC123", "tabcal21.INI.000000", ".tabcal21.INI.bak", ".tabcal21.INI.AbC123",
        "000000", ".AbC123", ".backup",
        // Another case.
        "TABCAL21.INI.AbC123", "tabcal21.ini.000000", ".TABCAL21.INI.tabulocalc-save-AbC123",
        ".tabcal21.ini.tabulocalc-save-AbC123", ".tabcal21.INI.TABULOCALC-SAVE-AbC123",
        // Close to the temporary name.
        "tabcal21.INI.tabulocalc-save-AbC123", "..tabcal21.INI.tabulocalc-save-AbC123",
        ".tabcal21.INI.tabulocalc-save-AbC12", ".tabcal21.INI.tabulocalc-save-AbC1234",
        ".tabcal21.INI.tabulocalc-save-AbC12~", ".tabcal21.INI.tabulocalc-save-AbC_23",
        ".tabcal21.INI.tabulocalc-save.AbC123", ".tabcal21.INI.tabulocalc-AbC123",
        ".tabcal21.INI.tabulocalc-save-", ".tabcal21.INI.tabulocalc-save-AbC123.bak",
        ".other.INI.tabulocalc-save-AbC123",
    };
    const mode_t modes[] = {0600, 0644, 0400, 0640, 0755};
    int index = 0;
    const auto make = [&](const QString& name, int age) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("the user's own " + name.toUtf8() + '\n');
        file.close();
        ::chmod(QFile::encodeName(file.fileName()).constData(), modes[index++ % 5]);
        SetAge(file.fileName(), age, 123456789);
    };
    constexpr int TwoHours = 7200;
    for (const char* name : files)
        make(QLatin1String(name), TwoHours);

    // The exact temporary name, but no file a killed save leaves: another
    // copy's save in progress, a link, a folder, a second name of a file,
    // another user's file.
    make(QStringLiteral(".tabcal21.INI.tabulocalc-save-Young1"), 5);
    QFile::link(QStringLiteral("tabcal21.INI.backup"),
                dir.filePath(QStringLiteral(".tabcal21.INI.tabulocalc-save-L1nk00")));
    SetAge(dir.filePath(QStringLiteral(".tabcal21.INI.tabulocalc-save-L1nk00")), TwoHours);
    dir.mkdir(QStringLiteral(".tabcal21.INI.tabulocalc-save-F0lder"));
    SetAge(dir.filePath(QStringLiteral(".tabcal21.INI.tabulocalc-save-F0lder")), TwoHours);
    // Without these two the folder would hold fewer look-alikes than the
    // tests believe.
    const QByteArray secondName =
        QFile::encodeName(dir.filePath(QStringLiteral(".tabcal21.INI.tabulocalc-save-H4rd00")));
    if (::link(QFile::encodeName(dir.filePath(QStringLiteral("tabcal21.INI.orig12"))).constData(),
               secondName.constData()) != 0)
        throw std::runtime_error("no second name for a look-alike");
    if (::geteuid() == 0) {
        const QString other = QStringLiteral(".tabcal21.INI.tabulocalc-save-0ther0");
        make(other, TwoHours);
        if (::chown(QFile::encodeName(dir.filePath(other)).constData(), OtherUser, OtherUser) != 0)
            throw std::runtime_error("no look-alike of another user's");
    }

    make(StaleTemporaryName, TwoHours);
}

}  // namespace tabulo::testing
