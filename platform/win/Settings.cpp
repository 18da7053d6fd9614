/*
 * Keeps each application's settings in an INI file of its own and leaves reading and writing it to
 * the profile functions of Ini.h. Each call works out the file afresh from the environment and the
 * application name, so a changed variable counts from the next call on. Saving adds a pair of
 * quotes that reading takes off again.
 */
#include "platform/win/Settings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/Error.h"
#include "platform/win/Ini.h"

namespace fs = std::filesystem;

namespace win {
namespace {

constexpr size_t kWholeValue = 1 << 20;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

std::string SettingsFolder() {
    std::string dir = Env("NUVERO_CONFIG_DIR");
    if (!dir.empty()) return dir;
    std::string xdg = Env("XDG_CONFIG_HOME");
    if (!xdg.empty()) return xdg + "/nuvero/settings";
    return Env("HOME") + "/.config/nuvero/settings";
}

std::string SettingsFile(const std::string& appName) {
    // The name becomes a file name of its own: letters folded, anything that
    // could reach another folder replaced.
    std::string name;
    for (unsigned char c : appName) {
        if (std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.')
            name += static_cast<char>(std::tolower(c));
        else
            name += '_';
    }
    // The name ".." becomes "_.." and an empty one "_", so the file name never starts with a dot.
    if (name.empty() || name[0] == '.') name = "_" + name;
    return SettingsFolder() + "/" + name + ".ini";
}

std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
    // A sentinel tells a missing key from a stored empty value.
    static const std::string missing(1, '\x01');
    std::string v = GetPrivateProfileString(section, key, missing, SettingsFile(appName), kWholeValue);
    return v == missing ? defaultValue : v;
}

void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value) {
    // Checked before the folder is made, so a refused name leaves nothing on the disk.
    if (!CanStoreProfileKey(section, key))
        throw rt::Error(rt::errInvalidProcCall, "Invalid procedure call or argument", "SaveSetting");
    std::error_code ec;
    fs::create_directories(SettingsFolder(), ec);
    // The quotes keep the value's own blanks and quotes: a read drops one pair.
    if (!WritePrivateProfileString(section, key, "\"" + value + "\"", SettingsFile(appName)))
        throw rt::Error(75, "Path/File access error", "SaveSetting");
}

void DeleteSetting(const std::string& appName, const std::string& section, const std::string& key) {
    const std::string file = SettingsFile(appName);
    // The section is tested first: with an empty one the whole file goes, even if a key is given.
    if (section.empty()) {
        std::error_code ec;
        fs::remove(file, ec);
    } else if (key.empty()) {
        DeletePrivateProfileSection(section, file);
    } else {
        DeletePrivateProfileKey(section, key, file);
    }
}

}  // namespace win
