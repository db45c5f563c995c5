// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "settings/ProfileStorage.h"

namespace tabulo::testing {

// A fault in the steps of every save for as long as it lives.
class InjectedFault {
public:
    explicit InjectedFault(FileFault fault) { InjectFileFault(std::move(fault)); }
    ~InjectedFault() { InjectFileFault({}); }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

}  // namespace tabulo::testing
