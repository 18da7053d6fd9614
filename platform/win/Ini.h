#pragma once
// Private-profile (INI) functions with Windows semantics: sections and keys
// compare without regard to case; a missing key gives the default; a read is
// cut at the buffer size the caller gives (254 characters in this system);
// a write creates the file, section and key as needed and keeps the rest of
// the file as it was.
#include <string>

namespace win {

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& fileName,
                                    size_t bufferSize = 255);
long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& fileName);
// Returns false when the file cannot be written. An empty key text deletes the
// key; see WritePrivateProfileSection for whole sections.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);
bool DeletePrivateProfileKey(const std::string& section, const std::string& key, const std::string& fileName);

}  // namespace win
