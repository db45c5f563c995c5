// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "dialogs/TapePrinting.h"

namespace tabulo {

// The print module's one object: Qt's print dialog and the pages, with
// Qt's print support, which only this module links.
class TapePrint : public QObject, public TapePrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TABULO_TAPE_PRINTING_IID)
    Q_INTERFACES(tabulo::TapePrinting)

public:
    std::optional<QString> Print(QWidget& parent, const TapePages& pages) noexcept override;
};

}  // namespace tabulo
