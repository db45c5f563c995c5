// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#include "app/Translations.h"

namespace tabulo::testing {

// The catalogues as this build made them, before they were built into the program.
inline QString BuiltCatalogues()
{
    return QStringLiteral(TABULO_BUILD_TRANSLATIONS);
}

// A language's catalogue as the translator wrote it.
inline QString CatalogueSource(const QString& language)
{
    return QStringLiteral(TABULO_SOURCE_TRANSLATIONS "/tabulocalc_") + language +
           QStringLiteral(".ts");
}

// English (""), then every language the program has a catalogue for.
inline QStringList EveryLanguage()
{
    return QStringList{QString()} + CatalogueLanguages();
}

// The program's texts in the language while the result lives; none for English.
inline std::unique_ptr<Translations> UseLanguage(const QString& language)
{
    if (language.isEmpty())
        return nullptr;
    auto translations = std::make_unique<Translations>(language);
    EXPECT_TRUE(translations->Loaded()) << "no catalogue for " << language.toStdString();
    return translations;
}

// A test's name for a language.
inline std::string LanguageName(const ::testing::TestParamInfo<QString>& info)
{
    return info.param.isEmpty() ? std::string("English") : info.param.toStdString();
}

}  // namespace tabulo::testing
