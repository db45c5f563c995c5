// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a locale whose decimal separator is a comma, made at run
// time: the main keyboard's comma is the point, a paste takes a lone comma
// for it, and the display, the clipboard and the settings file keep the
// point. This program has its own main, which sets the locale before Qt
// reads it.
#include <QApplication>
#include <QClipboard>
#include <QLocale>

#include <clocale>
#include <cstdlib>

#include "CalculFixture.h"
#include "CommaLocale.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

class CommaLocaleTest : public CalculFixture {
protected:
    void TypeComma() { Stroke(Qt::Key_Comma, Qt::NoModifier, QStringLiteral(",")); }
};

TEST_F(CommaLocaleTest, TheLocaleWritesACommaForThePoint)
{
    EXPECT_EQ(QLocale::system().decimalPoint(), ",");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the C library's locale too";
}

TEST_F(CommaLocaleTest, TheMainKeyboardsCommaTypesThePoint)
{
    Type("1");
    TypeComma();
    Type("5+1=");
    EXPECT_EQ(Display(), "2.5");
    Type("1");
    TypeComma();
    TypeComma();
    EXPECT_EQ(Display(), "1.") << "a second comma is a second point, ignored";
}

TEST_F(CommaLocaleTest, PasteTakesALoneCommaForThePointAndCopyKeepsThePoint)
{
    const struct {
        const char* Text;
        const char* Display;
    } rows[] = {
        {"1,5", "1.5"}, {" -0,25\n", "-0.25"}, {"2.5", "2.5"}, {"1.234,5", "7"}, {"1,234,5", "7"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        Stroke(Qt::Key_Escape);
        Type("7");
        QGuiApplication::clipboard()->setText(QString::fromLatin1(row.Text));
        Stroke(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Display(), row.Display);
    }
    Stroke(Qt::Key_Escape);
    Type("1/4=");
    Stroke(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.25");
}

TEST_F(CommaLocaleTest, TheSettingsFileKeepsThePoint)
{
    Type("2");
    TypeComma();
    Type("5");
    Stroke(Qt::Key_F8);
    Window().close();
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("Contents=2.5"))) << SettingsText().toStdString();
}

}  // namespace
}  // namespace tabulo

int main(int argc, char** argv)
{
    // QLocale::system() reads the locale's name once, and QApplication sets
    // the C library's locale from it.
    const tabulo::testing::CommaLocale comma;
    setenv("LC_ALL", comma.Name().c_str(), 1);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
