// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPluginLoader>
#include <QString>

class QWidget;

namespace tabulo {

class TapePrinting;
struct TapePages;

// The print module, opened at its first use from the one path fixed when the
// program was built (the install's private library folder, or the build's
// own output folder): no search path, nothing the environment, the working
// folder or the user can change. Once open it stays open.
class PrintModule {
public:
    explicit PrintModule(QString path);

    // Print… of the pages over `parent` (TapePrinting::Print). Throws
    // PrintingUnavailable when the module is missing, damaged or of another
    // build, and a later call tries again; WriteFailure when the pages could
    // not be made.
    void Print(QWidget& parent, const TapePages& pages);

private:
    TapePrinting& Printing();

    QString m_path;
    QPluginLoader m_loader;
    TapePrinting* m_printing = nullptr;
};

}  // namespace tabulo
