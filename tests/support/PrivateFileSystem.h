// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small file system of the test's own, for saves on a full disk: a tmpfs
// mounted over a folder in a child process that has a mount namespace of its
// own (inside a user namespace, so that no root is needed where the kernel
// allows it). The body runs in that child; its result comes back as the
// child's exit status.

#include <QByteArray>
#include <QString>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace tabulo::testing {

// Runs `body` with a tmpfs of `bytes` mounted on `folder`; nothing when the
// kernel refuses to make one.
inline std::optional<int> RunOnPrivateTmpfs(const QString& folder, std::size_t bytes,
                                            const std::function<int()>& body)
{
    constexpr int Refused = 77;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        const auto writeFile = [](const char* path, const std::string& text) {
            const int fd = ::open(path, O_WRONLY);
            const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) ==
                                           static_cast<ssize_t>(text.size());
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        const std::string uid = std::to_string(::getuid());
        const std::string gid = std::to_string(::getgid());
        bool inside = ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
                      writeFile("/proc/self/setgroups", "deny") &&
                      writeFile("/proc/self/uid_map", "0 " + uid + " 1") &&
                      writeFile("/proc/self/gid_map", "0 " + gid + " 1");
        // Root may make a mount namespace without a user namespace.
        if (!inside)
            inside = ::unshare(CLONE_NEWNS) == 0;
        const std::string options = "size=" + std::to_string(bytes);
        if (!inside || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tabulo-test", folder.toLocal8Bit().constData(), "tmpfs", 0,
                    options.c_str()) != 0) {
            std::perror("private tmpfs");
            ::_exit(Refused);
        }
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    if (WEXITSTATUS(status) == Refused)
        return std::nullopt;
    return WEXITSTATUS(status);
}

// Runs `body` in a child process that may write files of at most `bytes`:
// past the limit the kernel kills it with SIGXFSZ, in the middle of a write.
// Returns the child's wait status, or nothing when it could not start.
inline std::optional<int> RunWithFileSizeLimit(rlim_t bytes, const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        body();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return std::nullopt;
    return status;
}

}  // namespace tabulo::testing
