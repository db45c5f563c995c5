// SPDX-License-Identifier: GPL-3.0-or-later
// The program's catalogues: which one the user's languages choose, where the
// program finds them, and each one as built.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "EnvironmentValue.h"
#include "Languages.h"

namespace tabulo {
namespace {

// Checks the choice of a catalogue first from plain lists of languages and then from the
// environment, and after that the contents and the origin of what is loaded. InCatalogue supplies
// expected texts from a translator that is never installed, so they don't depend on the class
// under test; ReadCatalogue supplies them from the translators' source files. Installed
// translators and environment variables are shared by the whole process, so each test holds them
// in local objects whose lifetime must cover the checks.
TEST(Translations, TheFirstOfTheUsersLanguagesWithACatalogueIsChosen)
{
    // An empty Catalogue stands for English, the texts as the sources have them. English needs no
    // catalogue and ends the search: {"en_GB", "de"} gives "", while {"ja_JP", "it"} passes over
    // Japanese and gives "it".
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

// The text as the built catalogue has it, read by a translator of its own;
// the text itself for none.
QString InCatalogue(const QString& language, const char* context, const char* text)
{
    QTranslator catalogue;
    // An empty language is English and never reaches load.
    if (language.isEmpty() ||
        !catalogue.load(QStringLiteral("tabulocalc_") + language, testing::BuiltCatalogues()))
        return QString::fromUtf8(text);
    // A message missing from a loaded catalogue comes back as a null string, not as the English
    // text, so a comparison with the program's text fails rather than passing by chance.
    return catalogue.translate(context, text);
}

// LANGUAGE is a priority list, as for every gettext program: the first
// entry with a catalogue wins, and unknown ones are passed over; under the
// C or POSIX locale it is ignored, so that LC_ALL=C gives English.
TEST(Translations, TheEnvironmentChoosesAsGettextDoes)
{
    // nullptr leaves a variable unset and "" sets it to nothing. The locale is the first non-empty
    // one of LC_ALL, LC_MESSAGES and LANG, and it decides whether LANGUAGE counts: in the last row
    // LC_ALL is de_DE.UTF-8, so LANG=C does not matter and LANGUAGE gives "it".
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
    // Keeps unset and empty apart; a QByteArray made straight from nullptr would be just an empty
    // value.
    const auto value = [](const char* text) {
        return text ? std::optional<QByteArray>(text) : std::nullopt;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // All four are given in every row, so that the locale of the machine running the test has
        // no say.
        const testing::EnvironmentValue language("LANGUAGE", value(row.Language));
        const testing::EnvironmentValue all("LC_ALL", value(row.All));
        const testing::EnvironmentValue messages("LC_MESSAGES", value(row.Messages));
        const testing::EnvironmentValue lang("LANG", value(row.Lang));
        EXPECT_EQ(ChooseCatalogue(UserLanguages()), QLatin1String(row.Catalogue));
        // Must live until the comparison below is done; being declared last, it goes before the
        // four variables do.
        const std::unique_ptr<Translations> installed = InstallUserLanguage();
        EXPECT_EQ(QCoreApplication::translate("tabulo::CalcMenu", "Always on Top"),
                  InCatalogue(row.Catalogue, "tabulo::CalcMenu", "Always on Top"));
    }
}

// Type is the type attribute of the translation element, which a finished message does not have.
struct Entry {
    QString Context, Source, Translation, Type;
};

// The messages of a Linguist catalogue, as the translator left them.
std::vector<Entry> ReadCatalogue(const QString& path)
{
    QFile file(path);
    // EXPECT, since ASSERT cannot be used in a function that returns a value. A file that does not
    // open gives no entries, which the caller asserts against.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // A context names itself before its messages, so this name holds for each message up
            // to the next one.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The entry is added when its message opens, so that back() is the right one when the
            // source and translation inside it arrive.
            entries.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            entries.back().Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText moves the reader on to the end
            // tag, where there are no attributes. It also raises an error on child elements, such
            // as the forms of a plural.
            entries.back().Type = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().Translation = xml.readElementText();
        }
    }
    // atEnd is true after an error too; without this check a catalogue cut short would pass for a
    // complete one.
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
        // With no entries the loop below would check nothing and pass.
        ASSERT_FALSE(entries.empty());
        // Made anew for each language and destroyed at the end of the pass, so two languages are
        // never installed together.
        const Translations translations(language);
        ASSERT_TRUE(translations.Loaded());
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.Source.left(40).toStdString());
            EXPECT_EQ(entry.Type, QString()) << "unfinished, vanished or obsolete";
            EXPECT_FALSE(entry.Translation.isEmpty());
            EXPECT_EQ(QCoreApplication::translate(entry.Context.toUtf8(), entry.Source.toUtf8()),
                      entry.Translation);
        }
        // "Cancel" stands for all of Qt's own texts. The check takes any other word as proof, so
        // it needs languages whose word for it differs from the English.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel")
            << "Qt's own catalogue (qt6-translations-l10n) not loaded";
    }
    EXPECT_EQ(QCoreApplication::translate("tabulo::CalcMenu", "About"), "About")
        << "a catalogue outlived its object";
}

TEST(Translations, ALanguageWithoutACatalogueLeavesEveryTextEnglish)
{
    const Translations translations(QStringLiteral("ja"));
    EXPECT_FALSE(translations.Loaded());
    EXPECT_EQ(QCoreApplication::translate("tabulo::CalcMenu", "Always on Top"), "Always on Top");
    // Qt has a Japanese translation of its own; loaded alone, it would put Japanese buttons into
    // an English program.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// The catalogues are inside the program: a file planted where a program
// might look for one (beside itself, in the shared folder of its prefix, in
// the current folder), another language's under the German name or a
// damaged one, changes no text and cannot crash it.
TEST(Translations, APlantedCatalogueChangesNothing)
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString besideProgram = program + QStringLiteral("/translations");
    const QString prefixShare = program + QStringLiteral("/../share");
    // The guard below deletes both folders with all they hold, so the test stops here, before the
    // guard exists, if either was there already.
    ASSERT_FALSE(QFileInfo::exists(besideProgram));
    ASSERT_FALSE(QFileInfo::exists(prefixShare));
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    // Declared after the temporary folder and so run before its removal, which lets the process
    // leave the folder first. It also runs when an ASSERT returns early.
    const auto cleanUp = qScopeGuard([&] {
        QDir::setCurrent(previous);
        QDir(besideProgram).removeRecursively();
        QDir(prefixShare).removeRecursively();
    });

    const auto built = [](const char* language) {
        QFile file(testing::BuiltCatalogues() + QStringLiteral("/tabulocalc_") +
                   QLatin1String(language) + QStringLiteral(".qm"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QString german = InCatalogue("de", "tabulo::TapeWindow", "Tape");
    // The German title's bytes (UTF-16, high byte first) flipped wherever
    // they are, as a failing disk or a hand might.
    QByteArray title(reinterpret_cast<const char*>(german.utf16()), german.size() * 2);
    // Swaps each pair from the order of a little-endian machine to that of the file: a "T", 54 00
    // in memory, becomes 00 54.
    for (int i = 0; i < title.size(); i += 2)
        std::swap(title[i], title[i + 1]);
    // Every bit inverted, 00 54 to FF AB. The length stays the same, so the file keeps its
    // structure and only the text in it is wrong.
    QByteArray flipped = title;
    for (char& byte : flipped)
        byte = static_cast<char>(~byte);
    const QByteArray damaged = built("de").replace(title, flipped);
    // Had the title's bytes not been found, replace would have changed nothing and the "damaged"
    // case would plant a good catalogue.
    ASSERT_NE(damaged, built("de"));
    const struct {
        const char* Name;
        QByteArray Bytes;
    } catalogues[] = {
        {"French under the German name", built("fr")},
        {"damaged", damaged},
    };
    // The last path is relative, and so lies in the temporary folder made current above.
    const QString folders[] = {
        besideProgram,
        prefixShare + QStringLiteral("/tabulocalc/translations"),
        QStringLiteral("translations"),
    };
    // The three variables that come before LANG are unset, so that LANG alone asks for German.
    const testing::EnvironmentValue language("LANGUAGE", std::nullopt);
    const testing::EnvironmentValue all("LC_ALL", std::nullopt);
    const testing::EnvironmentValue messages("LC_MESSAGES", std::nullopt);
    const testing::EnvironmentValue lang("LANG", QByteArray("de_DE.UTF-8"));
    for (const QString& folder : folders) {
        for (const auto& catalogue : catalogues) {
            SCOPED_TRACE((folder + QStringLiteral(", ") + catalogue.Name).toStdString());
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile planted(folder + QStringLiteral("/tabulocalc_de.qm"));
            // Both catalogues are written to the same name in turn, so the second has to replace
            // the first. Files in the earlier folders stay until the guard runs.
            ASSERT_TRUE(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(planted.write(catalogue.Bytes), catalogue.Bytes.size());
            // Closing writes out what is still buffered; the file must be whole on disk before the
            // language is installed.
            planted.close();
            const std::unique_ptr<Translations> installed = InstallUserLanguage();
            ASSERT_NE(installed, nullptr);
            // Had the planted file been used, the title would be the French one or the inverted
            // bytes.
            EXPECT_EQ(QCoreApplication::translate("tabulo::TapeWindow", "Tape"), german);
        }
    }
}

}  // namespace
}  // namespace tabulo
