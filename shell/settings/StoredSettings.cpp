// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredSettings.h"

#include <variant>

#include "settings/ProfileFile.h"

namespace tabulo {
namespace {

using Field = std::variant<int StoredSettings::*, bool StoredSettings::*, QString StoredSettings::*>;

struct StoredEntry {
    const char* Section;
    const char* Key;
    Field Value;
};

// Every entry of the file, in the order a new file lists them.
const StoredEntry Entries[] = {
    {"Form", "Left", &StoredSettings::Left},
    {"Form", "Top", &StoredSettings::Top},
    {"Form", "Show Hint", &StoredSettings::ShowHint},
    {"Form", "Extended", &StoredSettings::Extended},
    {"Form", "Always on Top", &StoredSettings::AlwaysOnTop},
    {"Audible", "Warning Beep", &StoredSettings::WarningBeep},
    {"Memory", "Contents", &StoredSettings::MemoryText},
};

template <typename... Ts>
struct Overload : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overload(Ts...) -> Overload<Ts...>;

}  // namespace

StoredSettings LoadSettings()
{
    StoredSettings settings;
    const ProfileFile ini{QLatin1String(SettingsFileName)};
    for (const StoredEntry& entry : Entries) {
        const QString section = QLatin1String(entry.Section);
        const QString key = QLatin1String(entry.Key);
        std::visit(Overload{
                       [&](int StoredSettings::*field) {
                           settings.*field = ini.ReadInteger(section, key, settings.*field);
                       },
                       [&](bool StoredSettings::*field) {
                           settings.*field = ini.ReadBool(section, key, settings.*field);
                       },
                       [&](QString StoredSettings::*field) {
                           settings.*field = ini.ReadString(section, key, settings.*field);
                       },
                   },
                   entry.Value);
    }
    return settings;
}

void SaveSettings(const StoredSettings& settings)
{
    ProfileFile ini{QLatin1String(SettingsFileName)};
    for (const StoredEntry& entry : Entries) {
        const QString section = QLatin1String(entry.Section);
        const QString key = QLatin1String(entry.Key);
        std::visit(Overload{
                       [&](int StoredSettings::*field) {
                           ini.WriteInteger(section, key, settings.*field);
                       },
                       [&](bool StoredSettings::*field) {
                           ini.WriteBool(section, key, settings.*field);
                       },
                       [&](QString StoredSettings::*field) {
                           ini.WriteString(section, key, settings.*field);
                       },
                   },
                   entry.Value);
    }
    ini.UpdateFile();
}

}  // namespace tabulo
