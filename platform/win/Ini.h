#pragma once
// Private-profile (INI) functions with Windows semantics: sections and keys
// compare without regard to case (the first section of a name counts); a
// missing file, section or key gives the default; the value comes back
// without the blanks around it and without one pair of surrounding quotes,
// cut at bufferSize - 1 bytes (254 in this system), never inside a UTF-8
// character. A write creates the file, section and key as needed, replaces a
// value in place and keeps every other line of the file (comments, order,
// letter case) as it was; it goes to a temporary file that then replaces the
// old one, so a reader never sees a half-written file, and it removes the
// temporary files that a writer killed midway left behind. Files with CR LF
// line ends read and keep their line ends. File names may be written the
// Windows way (App.Path & "\tolvane.ini"): they pass through MapPath
// (platform/win/Paths.h). A section, key or file name holding a NUL byte is
// refused: reads give the default, writes and deletes answer false.
#include <cstddef>
#include <string>

namespace win {

std::string GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                                    const std::string& fileName, size_t bufferSize = 255);
// The value's leading whole number (sign and digits); the default when the
// key is missing or empty or the number lies outside the range of a Long,
// 0 when the value does not begin with a number.
long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& fileName);
// Returns false when the file cannot be written (a read-only file, a missing
// folder) or when the section or key name could not stand in the file (empty,
// or holding a line break or a NUL byte, "=" in a key, "]" in a section). An empty value is
// written as "key=" and the key stays. Line breaks in the value become blanks,
// so a value can never add lines of its own to the file.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& fileName);
// False when the section or key name could not stand in a file (see above).
bool CanStoreProfileKey(const std::string& section, const std::string& key);
// Removes the key's lines (every one, when the section holds it twice);
// true when the key is gone afterwards.
bool DeletePrivateProfileKey(const std::string& section, const std::string& key, const std::string& fileName);
// Removes the section's header and every line under it (of every copy, when
// the file holds the section twice); true when it is gone afterwards.
bool DeletePrivateProfileSection(const std::string& section, const std::string& fileName);

// How many times a read has read and parsed a file. A large file (64 KiB
// or more) is read once per version of it, however many reads follow (a
// write makes a new version); a small one at every read, except while a
// ProfileReadScope lives.
size_t ProfileFileLoads();

// While one lives (in any thread), a file of any size is read once per
// version of it, as a large one always is: a command that reads many
// settings one after the other (a receipt's layout, header and footer)
// reads the settings file once. A write, of this program or of another,
// is still seen by the next read.
class ProfileReadScope {
public:
    ProfileReadScope();
    ~ProfileReadScope();
    ProfileReadScope(const ProfileReadScope&) = delete;
    ProfileReadScope& operator=(const ProfileReadScope&) = delete;
};

}  // namespace win
