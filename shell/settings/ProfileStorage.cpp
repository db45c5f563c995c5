// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileStorage.h"

#include "settings/SettingsLocation.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>

namespace tabulo {

namespace {

// Room for the lines one save adds, so that adding them moves no bytes to
// a new buffer.
constexpr std::size_t SaveRoom = 64 * 1024;
// A temporary file this much older than the save belongs to a save that
// was killed; one that young may be another copy's save in progress.
constexpr std::time_t StaleAge = 60;

FileFault& InjectedFault()
{
    // Never destroyed: the save at an exit without a close runs after the
    // static destructors of what was first used after it was armed.
    static FileFault* const fault = new FileFault;
    return *fault;
}

// The error that a test makes the step fail with, or 0.
int InjectedError(FileStep step)
{
    const FileFault& fault = InjectedFault();
    return fault ? fault(step) : 0;
}

// Runs one step of a save, again when a signal interrupts it; a test's fault
// takes the place of any one attempt. -1 with errno set on failure, as the
// system calls do.
template <typename Call>
auto Step(FileStep step, Call call) -> decltype(call())
{
    decltype(call()) result;
    do {
        if (const int error = InjectedError(step)) {
            errno = error;
            result = -1;
        } else {
            result = call();
        }
    } while (result < 0 && errno == EINTR);
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes it now and tells whether the close went well. Never retried,
    // not even on EINTR: Linux has released the number by then, and another
    // thread may already have a file of its own under it. An interrupted
    // close counts as a failed one.
    bool Close()
    {
        // A test's fault comes after the real close, which Linux does on
        // any error too.
        const int closed = ::close(Release());
        if (const int error = InjectedError(FileStep::Close)) {
            errno = error;
            return false;
        }
        return closed == 0;
    }

private:
    int m_fd;
};

// Reads until `count` bytes or the end of the file; false on an error.
bool ReadUpTo(int fd, char* into, std::size_t count, std::size_t& got)
{
    got = 0;
    while (got < count) {
        const ssize_t read = ::read(fd, into + got, count - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return true;
}

// The whole file, of at most `limit` bytes.
bool ReadAll(int fd, std::string& bytes, std::size_t expected, std::size_t limit)
{
    bytes.reserve(expected + SaveRoom);
    // One byte more than expected, to see a file that grew meanwhile.
    bytes.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        std::size_t got = 0;
        if (!ReadUpTo(fd, &bytes[used], bytes.size() - used, got))
            return false;
        used += got;
        if (used < bytes.size())
            break;
        if (bytes.size() > limit)
            return false;
        bytes.resize(bytes.size() * 2);
    }
    bytes.resize(used);
    return used <= limit;
}

// Whether a link may lead the settings file elsewhere: the user's own and
// root's, as the kernel's protected_symlinks allows in shared folders.
// Another user's link could aim the save at any file of the user.
bool IsTrustedLink(const struct stat& link)
{
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

// The path that a read or a write must use: the final target of links made
// by the user or root. True with the path unchanged when nothing is there;
// false for another user's link, a loop or an error.
bool FollowLinks(QByteArray& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        // The link itself, held open, so that the owner checked is the owner
        // of the link read, even if the name changes meanwhile.
        Descriptor entry(::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.Get() < 0)
            return errno == ENOENT || errno == ENOTDIR;
        struct stat status {};
        if (::fstat(entry.Get(), &status) != 0)
            return false;
        if (!S_ISLNK(status.st_mode))
            return true;
        if (!IsTrustedLink(status))
            return false;
        QByteArray target(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : 4096) + 1,
                          '\0');
        const ssize_t length = ::readlinkat(entry.Get(), "", target.data(),
                                            static_cast<std::size_t>(target.size()));
        if (length < 0 || length >= target.size())
            return false;
        target.truncate(length);
        if (!target.startsWith('/'))
            target = QFile::encodeName(QFileInfo(QFile::decodeName(path)).path()) + '/' + target;
        path = target;
    }
    return false;
}

// The temporary files of a save are hidden and carry the program's mark
// after the name of the file they replace, then mkostemp's six letters or
// digits:
// ".tabcal21.INI.tabulocalc-save-a1B2c3". No person and no other program
// would choose such a name, so a stale one can be told from the user's own
// backups ("tabcal21.INI.bak", "tabcal21.INI~", "tabcal21.INI.000000").
constexpr char SaveMark[] = "-save-";
constexpr char RandomPart[] = "XXXXXX";
constexpr std::size_t RandomLength = sizeof RandomPart - 1;

QByteArray TemporaryPrefix(const QByteArray& fileName)
{
    return CompanionName(fileName, SaveMark);
}

// mkostemp's letters, in plain ASCII: isalnum would take more in some locales.
bool IsRandomLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsOwnTemporaryName(const char* name, const QByteArray& prefix)
{
    const std::size_t length = static_cast<std::size_t>(prefix.size());
    if (std::strncmp(name, prefix.constData(), length) != 0 ||
        std::strlen(name + length) != RandomLength)
        return false;
    return std::all_of(name + length, name + length + RandomLength, IsRandomLetter);
}

// Removes what a killed save left: files of the exact temporary name that
// are the user's, regular, with no other name, and older than any save in
// progress. Nothing else is touched, strays of another naming included.
void RemoveStaleTemporaries(const QByteArray& folder, const QByteArray& prefix)
{
    DIR* directory = ::opendir(folder.constData());
    if (!directory)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(directory)) {
        if (!IsOwnTemporaryName(entry->d_name, prefix))
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1 &&
            status.st_mtime < now - StaleAge)
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1 << 30);
        const ssize_t written =
            Step(FileStep::Write, [&] { return ::write(fd, bytes.data() + done, chunk); });
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const QByteArray& folder)
{
    Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0)
        return false;
    const int fd = directory.Get();
    // Some file systems cannot sync a folder (EINVAL); the rename stands.
    if (Step(FileStep::SyncFolder, [fd] { return ::fsync(fd); }) != 0 && errno != EINVAL)
        return false;
    return ::close(directory.Release()) == 0;
}

}  // namespace

QByteArray CompanionName(const QByteArray& fileName, const char* mark)
{
    return '.' + fileName + '.' + ShortName + mark;
}

void InjectFileFault(FileFault fault)
{
    InjectedFault() = std::move(fault);
}

namespace {

// The regular file at `path`, opened for a read by the link rule, and its
// status; else -1, with the state the file is in.
int OpenStoredFile(const QString& path, struct stat& status, StoredFile::State& state)
{
    QByteArray target = QFile::encodeName(path);
    state = StoredFile::State::Unreadable;
    // Another user's link is not followed, not even to read: its target is
    // theirs to choose, and the save could not write it back anyway.
    if (!FollowLinks(target))
        return -1;
    // Not blocking: opening a pipe would wait for a writer. Not following a
    // link that took the final name after FollowLinks looked.
    Descriptor fd(::open(target.constData(),
                         O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (fd.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            state = StoredFile::State::Missing;
        return -1;
    }
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    state = StoredFile::State::Readable;
    return fd.Release();
}

// Reads the file whole when it holds at most `limit` bytes. A larger one is
// Unreadable, or with `tailOverLimit` read from the first whole line of its
// last `limit` bytes on. What cannot be read keeps no bytes.
StoredFile ReadOpenFile(const QString& path, std::size_t limit, bool tailOverLimit)
{
    StoredFile file;
    struct stat status {};
    Descriptor fd(OpenStoredFile(path, status, file.FileState));
    if (fd.Get() < 0)
        return file;
    const std::size_t size = static_cast<std::size_t>(status.st_size);
    file.FileState = StoredFile::State::Unreadable;
    try {
        if (size <= limit) {
            if (ReadAll(fd.Get(), file.Bytes, size, limit))
                file.FileState = StoredFile::State::Readable;
        } else if (tailOverLimit) {
            // From the byte before the tail, so that a line starting just
            // at its beginning counts as whole.
            file.Bytes.resize(limit + 1);
            std::size_t got = 0;
            if (::lseek(fd.Get(), static_cast<off_t>(size - limit - 1), SEEK_SET) >= 0 &&
                ReadUpTo(fd.Get(), file.Bytes.data(), file.Bytes.size(), got)) {
                file.Bytes.resize(got);
                const std::size_t firstEnd = file.Bytes.find('\n');
                file.Bytes.erase(0, firstEnd == std::string::npos ? got : firstEnd + 1);
                file.FileState = StoredFile::State::Readable;
            }
        }
    } catch (const std::bad_alloc&) {
    }
    if (file.FileState != StoredFile::State::Readable)
        file.Bytes = std::string();
    return file;
}

}  // namespace

StoredFile ReadStoredFile(const QString& path)
{
    return ReadOpenFile(path, ProfileSizeLimit, false);
}

StoredFile ReadStoredTail(const QString& path, std::size_t limit)
{
    return ReadOpenFile(path, limit, true);
}

bool ReplaceStoredFile(const QString& path, const std::string& bytes)
{
    if (!MakeSettingsFolder(QFileInfo(path).path()))
        return false;
    QByteArray target = QFile::encodeName(path);
    if (!FollowLinks(target))
        return false;
    const QFileInfo targetInfo(QFile::decodeName(target));
    const QByteArray folder = QFile::encodeName(targetInfo.path());
    mode_t mode = 0600;
    struct stat status {};
    if (::lstat(target.constData(), &status) == 0) {
        // The rename would replace a read-only file as easily as any other.
        if (!S_ISREG(status.st_mode) || !MayChange(targetInfo.filePath()))
            return false;
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    const QByteArray prefix = TemporaryPrefix(QFile::encodeName(targetInfo.fileName()));
    RemoveStaleTemporaries(folder, prefix);

    QByteArray temporary = folder + '/' + prefix + RandomPart;
    Descriptor fd(Step(FileStep::Create, [&] { return ::mkostemp(temporary.data(), O_CLOEXEC); }));
    if (fd.Get() < 0)
        return false;
    const int out = fd.Get();
    const bool written = (mode == 0600 || ::fchmod(out, mode) == 0) && WriteAll(out, bytes) &&
                         Step(FileStep::Sync, [out] { return ::fsync(out); }) == 0;
    if (!fd.Close() || !written ||
        Step(FileStep::Rename,
             [&] { return ::rename(temporary.constData(), target.constData()); }) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return SyncFolder(folder);
}

}  // namespace tabulo
