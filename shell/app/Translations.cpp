// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace tabulo {
namespace {

// "de-DE" and "de_DE" alike; the system locale's codeset and modifier
// ("de_DE.UTF-8@euro") are not part of the language.
QString LanguageName(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool Names(const QString& language, const QString& catalogue)
{
    return language == catalogue || language.startsWith(catalogue + QLatin1Char('_'));
}

}  // namespace

QStringList CatalogueLanguages()
{
    return QStringLiteral(TABULO_LANGUAGES).split(QLatin1Char(' '));
}

QString ChooseCatalogue(const QStringList& uiLanguages)
{
    const QStringList catalogues = CatalogueLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = LanguageName(uiLanguage);
        if (language == QLatin1String("C") || language == QLatin1String("POSIX") ||
            Names(language, QStringLiteral("en")))
            return QString();
        for (const QString& catalogue : catalogues) {
            if (Names(language, catalogue))
                return catalogue;
        }
    }
    return QString();
}

QString TranslationsFolder(const QString& programFolder)
{
    const QString installed =
        programFolder + QLatin1Char('/') + QStringLiteral(TABULO_TRANSLATIONS_FROM_PROGRAM);
    if (QFileInfo(installed).isDir())
        return installed;
    return programFolder + QStringLiteral("/translations");
}

Translations::Translations(const QString& language, const QString& folder)
{
    m_loaded = m_program.load(QStringLiteral("tabulocalc_") + language, folder) &&
               QCoreApplication::installTranslator(&m_program);
    if (!m_loaded)
        return;
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_program);
}

std::unique_ptr<Translations> InstallUserLanguage()
{
    const QString language = ChooseCatalogue(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return nullptr;
    auto translations = std::make_unique<Translations>(
        language, TranslationsFolder(QCoreApplication::applicationDirPath()));
    if (!translations->Loaded())
        return nullptr;
    return translations;
}

}  // namespace tabulo
