// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>

namespace tabulo {

// The languages the program has a catalogue for, by the catalogue's name
// ("de", "pt_BR").
QStringList CatalogueLanguages();

// The catalogue for the first of the user's languages, as Qt lists them
// ("de-DE", "pt-BR", "C"), that has one; empty, for English, where English,
// C or POSIX comes first or none has a catalogue. A catalogue named with a
// territory serves that territory only: pt_BR is not given to pt-PT.
QString ChooseCatalogue(const QStringList& uiLanguages);

// The program's catalogues for a program in the folder: installed, relative
// to the program's own prefix; in a build tree, the build's own beside the
// program.
QString TranslationsFolder(const QString& programFolder);

// The program's catalogue of one language, and Qt's own (qtbase_XX, the
// standard buttons and context menus) when it is installed, in use while
// this object lives. A missing or damaged catalogue installs nothing: the
// texts stay English.
class Translations {
public:
    Translations(const QString& language, const QString& folder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_loaded = false;
    bool m_qtLoaded = false;
};

// The user's language, from the locale as Qt reads it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); null for English, which loads no catalogue at all.
std::unique_ptr<Translations> InstallUserLanguage();

}  // namespace tabulo
