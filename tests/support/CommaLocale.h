// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tabulo::testing {

// A German locale, whose decimal separator is a comma, compiled with
// localedef into a temporary folder that LOCPATH names while this object
// lives: a test of locale independence then never depends on the locales a
// machine happens to have generated. Needs Debian's locales package (the
// locale sources) and libc-bin (localedef).
class CommaLocale {
public:
    // Throws std::runtime_error, saying why, when the locale cannot be made.
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // The name for setlocale, LC_ALL or LANG.
    const std::string& Name() const { return m_name; }
    // The folder that holds it, for the LOCPATH of a child process.
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_name = "de_DE.UTF-8";
    std::string m_folder;
    std::optional<std::string> m_savedLocPath;
};

}  // namespace tabulo::testing
