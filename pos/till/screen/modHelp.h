#pragma once
// The sale screen's Help menu: the updater, the maker's web site and the
// About box. None asks for a password.
#include <string>
#include <vector>

class QWidget;

namespace modHelp {

// The maker's web site that "Open PemvatoSoftware Website" opens.
inline constexpr const char* WebSite = "https://www.pemvatosoftware.com";

// The updater named under [POS] "Updater" in tolvane.ini (a path, the
// program folder's when relative) and its arguments under "UpdaterArgs",
// split at blanks; empty when none is set.
struct Updater {
    std::string program;
    std::vector<std::string> arguments;
};
Updater ConfiguredUpdater();

// The starter of a program without waiting for it (no shell between): the
// tests put their own in.
using Starter = bool (*)(const std::string& program, const std::vector<std::string>& arguments);
void SetStarter(Starter starter);

// "Download Update": asks whether the till is online (No ends it), says where
// the download lands, starts the updater and opens the folder "Update" under
// the program folder with the desktop. With no updater installed it says so
// and starts nothing. True when the updater was started.
bool mnDnUpdate_Click();
void mnOpenWeb_Click();
void mnAbout_Click(QWidget* owner);

}  // namespace modHelp
