// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredSettings.h"

#include <variant>

#include "settings/ProfileFile.h"

namespace tabulo {
namespace {

using Field = std::variant<int StoredSettings::*, bool StoredSettings::*, QString StoredSettings::*>;

// When a save writes an entry.
enum class Written {
    // What a table row without a fourth value gets, since StoredEntry::When starts as this: such
    // an entry is written even at its default value.
    Always,
    // Only when it differs from its default or the file holds it already:
    // the file of a user who never used it keeps just the entries it had.
    WhenUsed,
};

// Ties a section and key to one member of StoredSettings. The type of the member pointer picks the
// read or write call in the visits below, so a new setting of a listed type needs only a row in
// the table.
struct StoredEntry {
    const char* Section;
    const char* Key;
    Field Value;
    Written When = Written::Always;
};

// Every entry of the file, in the order a new file lists them.
const StoredEntry Entries[] = {
    {"Form", "Left", &StoredSettings::Left},
    {"Form", "Top", &StoredSettings::Top},
    {"Form", "Show Hint", &StoredSettings::ShowHint},
    {"Form", "Extended", &StoredSettings::Extended},
    {"Form", "Always on Top", &StoredSettings::AlwaysOnTop},
    {"Form", "Zoom", &StoredSettings::ZoomPercent, Written::WhenUsed},
    {"Audible", "Warning Beep", &StoredSettings::WarningBeep},
    {"Memory", "Contents", &StoredSettings::MemoryText},
};

// Whether the save leaves the entry out.
bool Unused(const StoredEntry& entry, const StoredSettings& settings, const ProfileFile& ini)
{
    if (entry.When == Written::Always)
        return false;
    // The same initial values LoadSettings falls back on, so an entry left out of the file reads
    // back as the value it had.
    const StoredSettings defaults;
    const bool isDefault = std::visit(
        [&](auto field) { return settings.*field == defaults.*field; }, entry.Value);
    // A default value alone is no reason to skip. With Zoom=150 in the file and the user back at
    // 100, leaving the entry out would bring 150 back at the next start, so 100 is written over
    // it.
    return isDefault &&
           !ini.Holds(QLatin1String(entry.Section), QLatin1String(entry.Key));
}

// Joins the call operators of several lambdas in one object, so that std::visit calls the one
// whose parameter matches the member pointer held. A type added to Field without its lambda does
// not compile.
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
                           // The member still holds its default here and is passed as the
                           // fallback, so a missing entry leaves it unchanged.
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
        // Asked before this entry is written: afterwards the file object could hold it through the
        // write itself.
        if (Unused(entry, settings, ini))
            continue;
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
    // Nothing here catches a fault, so it reaches the caller.
    ini.UpdateFile();
}

}  // namespace tabulo
