#pragma once
// Per-user application settings: the original's GetSetting, SaveSetting and
// DeleteSetting (the registry's per-user program-settings area). Each
// application's settings are one INI file, <folder>/<application>.ini, where
// the folder is $NUVERO_CONFIG_DIR when set, else $XDG_CONFIG_HOME/nuvero/settings,
// else ~/.config/nuvero/settings. Names compare without regard to case, as
// in the registry; values come back exactly as they were saved (blanks and
// quotes included; a line break is kept as a blank).
#include <string>

namespace win {

std::string SettingsFolder();
// The file that holds an application's settings (letter case of the name ignored).
std::string SettingsFile(const std::string& appName);

std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                       const std::string& defaultValue = "");
// Raises rt::Error 5 for a name that cannot be stored and 75 when the file cannot be written.
void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value);
// An empty key deletes the whole section, an empty section every setting of
// the application. Deleting what is not there does nothing.
void DeleteSetting(const std::string& appName, const std::string& section = "", const std::string& key = "");

}  // namespace win
