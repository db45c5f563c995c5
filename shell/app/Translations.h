// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>

namespace tabulo {

// The languages the program has a catalogue for, by the catalogue's name
// ("de", "pt_BR").
QStringList CatalogueLanguages();

// The user's languages, in the order gettext tries them: LANGUAGE's
// priority list ("xx_YY:de") when set, else the messages locale (LC_ALL,
// else LC_MESSAGES, else LANG); "C" alone, whatever LANGUAGE says, where
// that locale is C or POSIX or none is set.
QStringList UserLanguages();

// The catalogue for the first of the languages ("de_DE.UTF-8", "pt", also
// Qt's "de-DE") that has one; empty, for English, where English, C or POSIX
// comes first or none has a catalogue. A language with a territory takes
// the catalogue of that territory or of the language alone: pt_PT is not
// given pt_BR. A language alone takes the catalogue of the territory where
// Qt's locale data says it is most spoken: pt is pt_BR.
QString ChooseCatalogue(const QStringList& languages);

// The program's catalogue of one language, built into it, and Qt's own
// (qtbase_XX, the standard buttons and context menus) when it is
// installed, in use while this object lives. A language without a
// catalogue installs nothing: the texts stay English.
class Translations {
public:
    explicit Translations(const QString& language);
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

// The first of the user's languages that has a catalogue; null for
// English, which loads no catalogue at all.
std::unique_ptr<Translations> InstallUserLanguage();

}  // namespace tabulo
