// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedLocale.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

// Builds a locale by running localedef as a child process, then points LOCPATH at the result; the
// destructor undoes both. LOCPATH belongs to the whole process, so objects whose lives overlap
// must go in reverse order of their making.
extern char** environ;

namespace tabulo::testing {
namespace {

// Runs a program found on PATH and waits for it; true when it exits with 0.
bool Run(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

GeneratedLocale::GeneratedLocale(const std::string& source) : m_name(source + ".UTF-8")
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tabulo-locale-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    m_folder = pattern;
    // The slash in this path makes localedef write a folder there, not an entry in the system's
    // locale archive.
    const std::string target = m_folder + "/" + m_name;
    if (!Run({"localedef", "--inputfile=" + source, "--charmap=UTF-8", target})) {
        // A constructor that throws gets no destructor call, so the folder must go here.
        std::filesystem::remove_all(m_folder);
        throw std::runtime_error("localedef could not compile " + m_name + " into " + m_folder +
                                 " (are the packages locales and libc-bin installed?)");
    }
    // Copied before setenv, which may invalidate getenv's pointer; an unset variable leaves the
    // optional empty.
    if (const char* saved = std::getenv("LOCPATH"))
        m_savedLocPath = saved;
    setenv("LOCPATH", m_folder.c_str(), 1);
}

GeneratedLocale::~GeneratedLocale()
{
    if (m_savedLocPath)
        setenv("LOCPATH", m_savedLocPath->c_str(), 1);
    else
        unsetenv("LOCPATH");
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

}  // namespace tabulo::testing
