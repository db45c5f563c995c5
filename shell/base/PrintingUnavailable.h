// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Faults.h"

namespace tabulo {

// Print… could not open the print module: it is missing or damaged. The
// error box writes the text in the user's language.
class PrintingUnavailable : public Exception {
public:
    PrintingUnavailable() : Exception("Printing is unavailable") {}
};

}  // namespace tabulo
