// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLocation.h"

#include "settings/IniProfile.h"

#include "TemporaryConfigHome.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

namespace tabulo {
namespace {

using testing::TemporaryConfigHome;

// Sets or clears one environment variable for the life of the object.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, std::optional<QByteArray> value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        Set(value);
    }
    ~EnvironmentValue() { Set(m_saved); }

private:
    void Set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

TEST(SettingsLocation, ConfigFolderFromEnvironment)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString fallback = home.path() + "/.config";
    struct Row {
        const char* name;
        std::optional<QByteArray> xdgConfigHome;
        QString expected;
    };
    const Row rows[] = {
        {"absolute XDG_CONFIG_HOME", QByteArray("/srv/somewhere/conf"), "/srv/somewhere/conf"},
        {"trailing slash dropped", QByteArray("/srv/conf/"), "/srv/conf"},
        {"unset", std::nullopt, fallback},
        {"empty", QByteArray(""), fallback},
        {"relative value is ignored", QByteArray("conf"), fallback},
    };
    EnvironmentValue homeValue("HOME", QFile::encodeName(home.path()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnvironmentValue xdg("XDG_CONFIG_HOME", row.xdgConfigHome);
        EXPECT_EQ(ConfigFolder(), row.expected);
        EXPECT_EQ(SettingsPath("tabcal21.INI"), row.expected + "/tabcal21.INI");
    }
}

TEST(SettingsLocation, FirstWriteCreatesTheFolder)
{
    TemporaryConfigHome base;
    const QString folder = base.Path() + "/not/yet";
    EnvironmentValue xdg("XDG_CONFIG_HOME", QFile::encodeName(folder));
    EXPECT_EQ(ReadProfileString("Form", "Left", "500", "tabcal21.INI"), "500");
    EXPECT_FALSE(QFileInfo::exists(folder)) << "reading creates nothing";

    ASSERT_TRUE(WriteProfileString("Form", "Left", "500", "tabcal21.INI"));
    EXPECT_TRUE(QFileInfo(folder + "/tabcal21.INI").isFile());
    for (const QString& created : {base.Path() + "/not", folder}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(created).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << created.toStdString();
    }
}

TEST(SettingsLocation, BareNameFindsOtherSpelling)
{
    TemporaryConfigHome home;
    home.Write("tabcal21.ini", "[Form]\nLeft=7\n");
    EXPECT_EQ(SettingsPath("tabcal21.INI"), home.FilePath("tabcal21.ini"));
    EXPECT_EQ(ReadProfileString("Form", "Left", "500", "tabcal21.INI"), "7");
    ASSERT_TRUE(WriteProfileString("Form", "Left", "8", "tabcal21.INI"));
    EXPECT_EQ(home.Names(), QStringList{"tabcal21.ini"});

    home.Write("tabcal21.INI", "[Form]\nLeft=9\n");
    EXPECT_EQ(SettingsPath("tabcal21.INI"), home.FilePath("tabcal21.INI"))
        << "the exact spelling comes first";
    EXPECT_EQ(ReadProfileString("Form", "Left", "500", "tabcal21.INI"), "9");
}

TEST(SettingsLocation, AbsolutePathStays)
{
    TemporaryConfigHome home;
    QTemporaryDir elsewhere;
    const QString path = elsewhere.path() + "/my.ini";
    EXPECT_EQ(SettingsPath(path), path);
    ASSERT_TRUE(WriteProfileString("Form", "Left", "1", path));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(home.Names().isEmpty());
}

}  // namespace
}  // namespace tabulo
