// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>

namespace tabulo {

// The largest settings file that is read; a larger one is no settings file
// this program wrote, and counts as unreadable.
constexpr std::size_t ProfileSizeLimit = std::size_t{1} << 30;

// A settings or tape file as read from the disk.
struct StoredFile {
    enum class State { Missing, Readable, Unreadable };
    State FileState = State::Missing;
    std::string Bytes;  // with some room behind them for the lines a save adds
};

// Reads the whole file at `path`, following links that the user or root
// made. Another user's link on the way, anything but a regular file there (a
// folder, a device, a pipe), a file that may not be read, a read error, a
// file over ProfileSizeLimit or too large for the memory left: all are
// Unreadable, which a save must never overwrite.
StoredFile ReadStoredFile(const QString& path);
// As ReadStoredFile, through the same checks on the same descriptor, but a
// file over `limit` bytes is Readable: its last bytes within the limit, from
// their first whole line on.
StoredFile ReadStoredTail(const QString& path, std::size_t limit);

// The name of a hidden file that goes with the file named `fileName`, for
// this program's use only: "." + the name + ".tabulocalc" + `mark`, which no
// person and no other program would choose.
QByteArray CompanionName(const QByteArray& fileName, const char* mark);

// Puts `bytes` in place of the file at `path` (the final target of links
// that the user or root made; another user's link fails) as one replace: a
// temporary file beside it, written, synced and closed, each step checked,
// then renamed over the old one, and the folder synced so that the rename
// survives a power cut. The temporary file is named "." + the file's name +
// ".tabulocalc-save-" + six letters or digits. A new file is readable by the
// user alone; an existing one keeps its mode. Before it, temporary files of
// exactly that name that a killed save left there more than a minute ago are
// removed; no other file is. Returns false on any failure; before the rename
// that leaves the old file as it was and no temporary file; a failed folder
// sync comes after the rename, when the new file is in place but not known
// to be on the disk.
bool ReplaceStoredFile(const QString& path, const std::string& bytes);

// The steps of ReplaceStoredFile, for tests that make one of them fail.
enum class FileStep { Create, Write, Sync, Close, Rename, SyncFolder };
// Called at each attempt of a step; returns the errno that the attempt fails
// with, or 0 to let it run. EINTR makes a step try again, except the close,
// which is never retried (the descriptor is gone after any close).
using FileFault = std::function<int(FileStep)>;
// Installs a fault for the following saves; an empty function removes it.
void InjectFileFault(FileFault fault);

}  // namespace tabulo
