// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/PrintModule.h"

#include <QDir>
#include <QtDebug>

#include <utility>

#include "base/PrintingUnavailable.h"
#include "dialogs/TapePrinting.h"
#include "settings/WriteFailure.h"

namespace tabulo {

PrintModule::PrintModule(QString path) : m_path(std::move(path)) {}

void PrintModule::Print(QWidget& parent, const TapePages& pages)
{
    if (const std::optional<QString> unwritten = Printing().Print(parent, pages))
        throw WriteFailure(*unwritten);
}

TapePrinting& PrintModule::Printing()
{
    if (m_printing)
        return *m_printing;
    // Qt looks a relative name up in its library paths, which the
    // environment sets: only an absolute path is ever given to the loader.
    if (!QDir::isAbsolutePath(m_path))
        throw PrintingUnavailable();
    m_loader.setFileName(m_path);
    m_printing = qobject_cast<TapePrinting*>(m_loader.instance());
    if (!m_printing) {
        qWarning().noquote() << "Printing is unavailable:" << m_loader.errorString();
        throw PrintingUnavailable();
    }
    return *m_printing;
}

}  // namespace tabulo
