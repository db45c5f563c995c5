// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulo {

// An exclusive lock between copies of the program, held for the object's
// life: flock on a lock file that is made when missing and never removed
// (removing it would let a copy that opened the old one lock it alone).
// Without a lock file (a read-only folder, a link in its place) nothing is
// locked.
class FileLock {
public:
    // Waits for the lock as long as another copy holds it; the kernel
    // releases it when that copy ends, however it ends.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd = -1;
};

}  // namespace tabulo
