// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "settings/SettingsLocation.h"

namespace tabulo {
namespace {

// "de-DE" and "de_DE" alike; the system locale's codeset and modifier
// ("de_DE.UTF-8@euro") are not part of the language.
QString LanguageName(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool IsCLocale(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The names a language's catalogue may have, the closest first: as given,
// the language alone, and for a language alone its likeliest territory's.
QStringList CatalogueNames(const QString& language)
{
    const QString alone = language.section(QLatin1Char('_'), 0, 0);
    if (language != alone)
        return {language, alone};
    return {language, QLocale(language).name()};
}

}  // namespace

QStringList CatalogueLanguages()
{
    return QStringLiteral(TABULO_LANGUAGES).split(QLatin1Char(' '));
}

QStringList UserLanguages()
{
    // Read here rather than through QLocale, which puts "C" in place of a
    // language it does not know, ending the list there.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || IsCLocale(locale))
        return {QStringLiteral("C")};
    const QStringList list =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return list.isEmpty() ? QStringList{locale} : list;
}

QString ChooseCatalogue(const QStringList& languages)
{
    const QStringList catalogues = CatalogueLanguages();
    for (const QString& entry : languages) {
        const QString language = LanguageName(entry);
        const QStringList names = CatalogueNames(language);
        if (IsCLocale(language) || names.contains(QLatin1String("en")))
            return QString();
        for (const QString& name : names) {
            if (catalogues.contains(name))
                return name;
        }
    }
    return QString();
}

Translations::Translations(const QString& language)
{
    m_loaded = m_program.load(QLatin1String(ShortName) + QLatin1Char('_') + language,
                              QStringLiteral(":/i18n")) &&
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
    const QString language = ChooseCatalogue(UserLanguages());
    if (language.isEmpty())
        return nullptr;
    auto translations = std::make_unique<Translations>(language);
    if (!translations->Loaded())
        return nullptr;
    return translations;
}

}  // namespace tabulo
