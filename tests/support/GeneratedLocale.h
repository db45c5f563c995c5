// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tabulo::testing {

// A locale compiled with localedef into a temporary folder that LOCPATH
// names while this object lives: a test in a locale never depends on the
// locales a machine happens to have generated. Needs Debian's locales
// package (the locale sources) and libc-bin (localedef).
class GeneratedLocale {
public:
    // The source's name, "de_DE"; the locale is its UTF-8 form. Throws
    // std::runtime_error, saying why, when the locale cannot be made.
    explicit GeneratedLocale(const std::string& source);
    ~GeneratedLocale();
    GeneratedLocale(const GeneratedLocale&) = delete;
    GeneratedLocale& operator=(const GeneratedLocale&) = delete;

    // The name for setlocale, LC_ALL or LANG: "de_DE.UTF-8".
    const std::string& Name() const { return m_name; }
    // The folder that holds it, for the LOCPATH of a child process.
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_name;
    std::string m_folder;
    std::optional<std::string> m_savedLocPath;
};

}  // namespace tabulo::testing
