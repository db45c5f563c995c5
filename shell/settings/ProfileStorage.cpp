// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileStorage.h"

#include "settings/SettingsLocation.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>

#include "Cp1252.h"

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
    static FileFault fault;
    return fault;
}

// Runs one step of a save, unless a test makes it fail; -1 with errno set
// on failure, as the system calls do.
template <typename Call>
auto Step(FileStep step, Call call) -> decltype(call())
{
    if (const FileFault& fault = InjectedFault()) {
        if (const int error = fault(step)) {
            errno = error;
            return -1;
        }
    }
    decltype(call()) result;
    do {
        result = call();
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
    // Closes it now and tells whether the close went well.
    bool Close()
    {
        const int fd = Release();
        return Step(FileStep::Close, [fd] { return ::close(fd); }) == 0;
    }

private:
    int m_fd;
};

bool ReadAll(int fd, std::string& bytes, std::size_t expected)
{
    bytes.reserve(expected + SaveRoom);
    // One byte more than expected, to see a file that grew meanwhile.
    bytes.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (bytes.size() > ProfileSizeLimit)
                return false;
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd, &bytes[used], bytes.size() - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return used <= ProfileSizeLimit;
}

// The path that a write must replace: the final target of a link.
bool FollowLinks(QByteArray& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(status.st_mode))
            return true;
        QByteArray target(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : 4096) + 1,
                          '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(),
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

bool IsOwnTemporaryName(const char* name, const QByteArray& base)
{
    constexpr std::size_t RandomLength = 6;
    if (std::strncmp(name, base.constData(), static_cast<std::size_t>(base.size())) != 0)
        return false;
    const char* rest = name + base.size();
    if (*rest != '.' || std::strlen(rest + 1) != RandomLength)
        return false;
    for (const char* c = rest + 1; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)))
            return false;
    }
    return true;
}

void RemoveStaleTemporaries(const QByteArray& folder, const QByteArray& base)
{
    DIR* directory = ::opendir(folder.constData());
    if (!directory)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(directory)) {
        if (!IsOwnTemporaryName(entry->d_name, base))
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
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

Exception UnableToWrite(const QString& name)
{
    return Exception("Unable to write to " + Utf8ToCp1252(name.toStdString()));
}

void InjectFileFault(FileFault fault)
{
    InjectedFault() = std::move(fault);
}

StoredFile ReadStoredFile(const QString& path)
{
    StoredFile file;
    // Not blocking: opening a pipe would wait for a writer.
    Descriptor fd(::open(QFile::encodeName(path).constData(),
                         O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        file.FileState = missing ? StoredFile::State::Missing : StoredFile::State::Unreadable;
        return file;
    }
    file.FileState = StoredFile::State::Unreadable;
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) > ProfileSizeLimit)
        return file;
    try {
        if (ReadAll(fd.Get(), file.Bytes, static_cast<std::size_t>(status.st_size)))
            file.FileState = StoredFile::State::Readable;
    } catch (const std::bad_alloc&) {
    }
    if (file.FileState != StoredFile::State::Readable)
        file.Bytes = std::string();
    return file;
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
    if (::stat(target.constData(), &status) == 0) {
        // The rename would replace a read-only file as easily as any other.
        if (!S_ISREG(status.st_mode) || !MayChange(targetInfo.filePath()))
            return false;
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    RemoveStaleTemporaries(folder, QFile::encodeName(targetInfo.fileName()));

    QByteArray temporary = target + ".XXXXXX";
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
