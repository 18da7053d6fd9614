/*
 * Carries out the Help menu's commands. The update command takes its program from the settings
 * through ConfiguredUpdater, checks that the file exists and starts it through gStarter, which
 * SetStarter can replace beforehand. The other two open a web page and a modal box.
 */
#include "pos/till/screen/modHelp.h"

#include <filesystem>
#include <sstream>

#include "platform/win/Dialogs.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "pos/shell/common/frmAbout.h"
#include "pos/shell/common/modAPI.h"
#include "pos/shell/settings/modSetting.h"

namespace modHelp {
namespace {

// StartProgram's result of 0 counts as not started.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
    return win::StartProgram(program, arguments) != 0;
}

Starter gStarter = &StartDetached;

}  // namespace

// A null starter puts the standard one back, so gStarter can be called without a test.
void SetStarter(Starter starter) { gStarter = starter ? starter : &StartDetached; }

Updater ConfiguredUpdater() {
    Updater u;
    const std::string name = modSetting::ReadIni("POS", "Updater");
    if (name.empty()) return u;
    u.program = win::MapPath(
        name.front() == '/' || name.find(':') != std::string::npos ? name : win::ProgramFolder() + "\\" + name);
    // Runs of blanks count as one, and quotes have no special meaning, so a single argument cannot
    // contain a blank.
    std::istringstream words(modSetting::ReadIni("POS", "UpdaterArgs"));
    for (std::string w; words >> w;) u.arguments.push_back(w);
    return u;
}

bool mnDnUpdate_Click() {
    if (win::MsgBox("Sebelum menjalankan modul ini, \nApakah anda sudah terkoneksi ke internet ???",
                    win::vbInformation | win::vbYesNo) == win::vbNo)
        return false;
    const Updater updater = ConfiguredUpdater();
    std::error_code ec;
    // With the error code given, a path that cannot be read raises nothing and counts as not
    // installed.
    if (updater.program.empty() || !std::filesystem::is_regular_file(updater.program, ec)) {
        win::MsgBox("Program update belum terpasang di komputer ini.", win::vbExclamation);
        return false;
    }
    const std::string folder = win::ProgramFolder() + "\\Update";
    win::MsgBox("Setelah proses download selesai, anda dapat melihat file yang \ntelah di download ada di folder \n" +
                    folder +
                    "\nSelanjutnya silahkan di Extract pakai WinZip 8.0\ndan jalankan file nya (misal: SETUP.EXE)",
                win::vbInformation);
    if (!gStarter(updater.program, updater.arguments)) {
        win::MsgBox("Program update tidak bisa dijalankan:\n" + updater.program, win::vbExclamation);
        return false;
    }
    // Reached only once the updater has started. A folder that already exists is no error.
    std::filesystem::create_directories(win::MapPath(folder), ec);
    modAPI::OpenUrl(win::MapPath(folder));
    return true;
}

void mnOpenWeb_Click() { modAPI::OpenUrl(WebSite); }

void mnAbout_Click(QWidget* owner) {
    frmAbout about(owner);
    about.exec();
}

}  // namespace modHelp
