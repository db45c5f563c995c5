// SPDX-License-Identifier: GPL-3.0-or-later
#include "Faults.h"

namespace tabulo {

std::string ErrorBoxText(const std::string& message)
{
    // The cast matters for bytes from 0x80 up: as negative chars they would get no period.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace tabulo
