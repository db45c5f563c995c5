// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GeneratedLocale.h"

namespace tabulo::testing {

// A German locale, whose decimal separator is a comma, for the tests of
// locale independence.
class CommaLocale : public GeneratedLocale {
public:
    CommaLocale() : GeneratedLocale("de_DE") {}
};

}  // namespace tabulo::testing
