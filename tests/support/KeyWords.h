// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tabulo::testing {

// The words of a key script in the key language of tabulo-keys.
inline std::vector<std::string> Tokens(const std::string& keys)
{
    std::istringstream words(keys);
    std::vector<std::string> tokens;
    for (std::string token; words >> token;)
        tokens.push_back(token);
    return tokens;
}

}  // namespace tabulo::testing
