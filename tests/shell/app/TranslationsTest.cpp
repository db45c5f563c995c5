// SPDX-License-Identifier: GPL-3.0-or-later
// The program's catalogues: which one the user's languages choose, where the
// program finds them, and each one as built.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>

#include "EnvironmentValue.h"
#include "Languages.h"

namespace tabulo {
namespace {

TEST(Translations, TheFirstOfTheUsersLanguagesWithACatalogueIsChosen)
{
    const struct {
        const char* Name;
        QStringList Languages;
        const char* Catalogue;
    } rows[] = {
        {"German", {"de_DE.UTF-8"}, "de"},
        {"Austrian German", {"de_AT.UTF-8"}, "de"},
        {"Canadian French", {"fr_CA.UTF-8"}, "fr"},
        {"Russian", {"ru_RU.UTF-8"}, "ru"},
        {"Brazilian Portuguese", {"pt_BR.UTF-8"}, "pt_BR"},
        {"Portuguese alone, most spoken in Brazil", {"pt"}, "pt_BR"},
        {"Portugal's Portuguese has none", {"pt_PT.UTF-8"}, ""},
        {"a second choice", {"ja_JP", "it"}, "it"},
        {"English first", {"en_GB", "de"}, ""},
        {"English alone", {"en", "de"}, ""},
        {"C", {"C"}, ""},
        {"POSIX", {"POSIX"}, ""},
        {"a language without a catalogue", {"ja_JP.UTF-8"}, ""},
        {"none at all", {}, ""},
        {"a modifier", {"es_ES.UTF-8@euro"}, "es"},
        {"Qt's spelling", {"de-DE"}, "de"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ChooseCatalogue(row.Languages), QLatin1String(row.Catalogue));
    }
}

// LANGUAGE is a priority list, as for every gettext program: the first
// entry with a catalogue wins, and unknown ones are passed over; under the
// C or POSIX locale it is ignored, so that LC_ALL=C gives English.
TEST(Translations, TheEnvironmentChoosesAsGettextDoes)
{
    const struct {
        const char* Name;
        const char* Language;
        const char* All;
        const char* Messages;
        const char* Lang;
        const char* Catalogue;
    } rows[] = {
        {"an unknown language and territory", "xx_YY:de", nullptr, nullptr, "en_US.UTF-8", "de"},
        {"Bavarian, then German", "bar:de", nullptr, nullptr, "de_AT.UTF-8", "de"},
        {"Venetian, then Italian", "vec:it", nullptr, nullptr, "it_IT.UTF-8", "it"},
        {"Mirandese, then Portuguese", "mwl:pt", nullptr, nullptr, "pt_PT.UTF-8", "pt_BR"},
        {"empty entries", "::ru::", nullptr, nullptr, "en_US.UTF-8", "ru"},
        {"LANGUAGE over the locale", "es", nullptr, nullptr, "de_DE.UTF-8", "es"},
        {"LANGUAGE without a catalogue, not the locale", "ja", nullptr, nullptr, "de_DE.UTF-8", ""},
        {"an empty LANGUAGE", "", nullptr, nullptr, "it_IT.UTF-8", "it"},
        {"LC_ALL=C", "de", "C", nullptr, "de_DE.UTF-8", ""},
        {"LANG=C", "fr", nullptr, nullptr, "C", ""},
        {"LC_MESSAGES=POSIX", "fr", nullptr, "POSIX", "de_DE.UTF-8", ""},
        {"no locale is C", "de", nullptr, nullptr, nullptr, ""},
        {"C.UTF-8 is no C locale to gettext", "de", nullptr, nullptr, "C.UTF-8", "de"},
        {"C.UTF-8 alone", nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {"LC_ALL over LC_MESSAGES", nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "fr"},
        {"LC_MESSAGES over LANG", nullptr, nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},
        {"an empty LC_ALL", nullptr, "", nullptr, "es_ES.UTF-8", "es"},
        {"LC_ALL over LANG=C", "it", "de_DE.UTF-8", nullptr, "C", "it"},
    };
    const auto value = [](const char* text) {
        return text ? std::optional<QByteArray>(text) : std::nullopt;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const testing::EnvironmentValue language("LANGUAGE", value(row.Language));
        const testing::EnvironmentValue all("LC_ALL", value(row.All));
        const testing::EnvironmentValue messages("LC_MESSAGES", value(row.Messages));
        const testing::EnvironmentValue lang("LANG", value(row.Lang));
        EXPECT_EQ(ChooseCatalogue(UserLanguages()), QLatin1String(row.Catalogue));
    }
}

TEST(Translations, FoundInTheInstalledTreeElseInTheBuildTree)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString program = prefix.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(program));
    EXPECT_EQ(TranslationsFolder(program), program + QStringLiteral("/translations"));
    const QString installed = prefix.path() + QStringLiteral("/share/tabulocalc/translations");
    ASSERT_TRUE(QDir().mkpath(installed));
    EXPECT_EQ(QDir(TranslationsFolder(program)).canonicalPath(), QDir(installed).canonicalPath());
}

struct Entry {
    QString Context, Source, Translation, Type;
};

// The messages of a Linguist catalogue, as the translator left them.
std::vector<Entry> ReadCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            entries.back().Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entries.back().Type = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().Translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// Every entry is finished and translated (the build test CataloguesMatchSources
// holds the catalogues to the texts the sources mark), and the catalogue as
// built gives it; Qt's own comes along.
TEST(Translations, EachCatalogueLoadsAndIsComplete)
{
    for (const QString& language : CatalogueLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const std::vector<Entry> entries = ReadCatalogue(testing::CatalogueSource(language));
        ASSERT_FALSE(entries.empty());
        const Translations translations(language, testing::BuiltCatalogues());
        ASSERT_TRUE(translations.Loaded());
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.Source.left(40).toStdString());
            EXPECT_EQ(entry.Type, QString()) << "unfinished, vanished or obsolete";
            EXPECT_FALSE(entry.Translation.isEmpty());
            EXPECT_EQ(QCoreApplication::translate(entry.Context.toUtf8(), entry.Source.toUtf8()),
                      entry.Translation);
        }
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel")
            << "Qt's own catalogue (qt6-translations-l10n) not loaded";
    }
    EXPECT_EQ(QCoreApplication::translate("tabulo::CalcMenu", "About"), "About")
        << "a catalogue outlived its object";
}

TEST(Translations, AMissingOrDamagedCatalogueLeavesEveryTextEnglish)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("tabulocalc_de.qm"));
    QFile source(testing::BuiltCatalogues() + QStringLiteral("/tabulocalc_de.qm"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray built = source.readAll();
    const struct {
        const char* Name;
        QByteArray Bytes;  // none: no file
        bool Present;
    } rows[] = {
        {"missing", {}, false},
        {"empty", {}, true},
        {"not a catalogue", "[Calculator]\nTopmost=1\n", true},
        {"cut short", built.left(built.size() / 2), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        QFile::remove(path);
        if (row.Present) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(row.Bytes);
        }
        const Translations translations(QStringLiteral("de"), folder.path());
        EXPECT_FALSE(translations.Loaded());
        EXPECT_EQ(QCoreApplication::translate("tabulo::CalcMenu", "Always on Top"),
                  "Always on Top");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    }
}

}  // namespace
}  // namespace tabulo
