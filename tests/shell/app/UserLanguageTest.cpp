// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a locale made at run time, started as a user starts
// it on a real X server: the language comes from LANG, and the catalogue
// from inside the program. The menu, About and the Instructions are grabbed into PNG files for a human to look at.
// One locale a run: its source's name ("ru_RU") is the first argument.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CalculFixture.h"
#include "GeneratedLocale.h"
#include "Languages.h"
#include "VirtualDisplay.h"
#include "app/Translations.h"
#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

std::string g_locale;  // "ru_RU.UTF-8"

class UserLanguageTest : public ProgramFixture {
protected:
    // The catalogue the locale names, if any.
    static QString Language() { return ChooseCatalogue({QString::fromStdString(g_locale)}); }

    // The text as the locale's catalogue, read by a translator of its own,
    // has it; English without one.
    QString Translated(const char* context, const char* text)
    {
        if (Language().isEmpty())
            return QString::fromUtf8(text);
        QTranslator catalogue;
        EXPECT_TRUE(catalogue.load("tabulocalc_" + Language(), testing::BuiltCatalogues()));
        return catalogue.translate(context, text);
    }

    void Save(QWidget& widget, const char* what)
    {
        const QString path = QStringLiteral(TABULO_SHOTS) + '/' +
                             QString::fromStdString(g_locale).section('.', 0, 0) + '-' + what +
                             ".png";
        EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    }
};

TEST_F(UserLanguageTest, TheProgramSpeaksTheLanguageOfTheLocaleIfItHasACatalogue)
{
    Start();
    // English, and a language without a catalogue, load none at all.
    EXPECT_EQ(TheProgram().Language != nullptr, !Language().isEmpty()) << g_locale;
    QMenu* menu = Window().CalcMenu();
    const QString aboutEntry = menu->actions().front()->text();
    EXPECT_EQ(aboutEntry == "About", Language().isEmpty());
    EXPECT_EQ(aboutEntry, Translated("tabulo::CalcMenu", "About"));
    EXPECT_EQ(Window().toolTip(), Translated("tabulo::TCalcul", "Right Click for Menu"));

    menu->popup(Window().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    Save(*menu, "menu");
    menu->close();

    AllowModal(true);
    TAboutCalc about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), Translated("tabulo::TAboutCalc", "About TabuloCalc"));
    Save(about, "about");
    about.hide();
    AllowModal(false);

    TInstructions instructions;
    instructions.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&instructions));
    EXPECT_EQ(instructions.windowTitle(),
              Translated("tabulo::TInstructions", "Tabulo Calculator Instructions"));
    QFile english(":/help/instructions.txt");
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QByteArray firstParagraph = english.readAll().split('\n').at(2);
    EXPECT_TRUE(instructions.findChild<QPlainTextEdit*>()->toPlainText().contains(
        Translated("tabulo::TInstructions", firstParagraph).replace(QChar::Nbsp, ' ')));
    Save(instructions, "instructions");
}

}  // namespace
}  // namespace tabulo

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LOCALE_SOURCE [gtest options]\n", argv[0]);
        return 2;
    }
    // The locale before Qt reads it, as a desktop session sets it.
    const tabulo::testing::GeneratedLocale locale(argv[1]);
    tabulo::g_locale = locale.Name();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    setenv("LANG", locale.Name().c_str(), 1);
    const tabulo::testing::VirtualDisplay server;
    if (server.Name().empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", server.Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    auto application = std::make_unique<QApplication>(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    application.reset();
    return failed;
}
