#include "pos/shell/startup/modMain.h"

#include <QApplication>
#include <QFileInfo>
#include <memory>

#include "StarterSkins.h"  // made by the build in its own folder
#include "core/framework/SysLog.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/win/Dialogs.h"
#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/StarterIni.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/TillEnd.h"
#include "pos/shell/startup/frmBack.h"
#include "pos/shell/startup/frmHandle.h"
#include "pos/shell/startup/frmLogin.h"
#include "pos/shell/startup/frmSplash.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/till/screen/frmPos.h"

namespace modMain {
namespace {

bool gEnding = false;
int gExitCode = 0;

// The sale screen on view while it lives: the one whose bill an end keeps.
struct SaleScreenShown {
    explicit SaleScreenShown(frmPos& screen) { TillEnd::SetSaleScreen(&screen); }
    ~SaleScreenShown() { TillEnd::SetSaleScreen(nullptr); }
    SaleScreenShown(const SaleScreenShown&) = delete;
    SaleScreenShown& operator=(const SaleScreenShown&) = delete;
};

// Loads one skin picture of the program folder; a file that cannot be
// loaded stops the start-up.
void LoadPicture(const char* name, QImage& into) {
    const std::string path = win::MapPath(win::ProgramFolder() + name);
    QImage image;
    if (!image.load(QString::fromStdString(path))) {
        if (!QFileInfo::exists(QString::fromStdString(path))) rt::Raise(rt::errFileNotFound, "File not found: " + path);
        rt::Raise(481, "Invalid picture: " + path);
    }
    into = image;
}

void ReleasePictures() {
    gSkinBack = QImage();
    gSkinBack2 = QImage();
    gSkinBack3 = QImage();
    gSkinBack4 = QImage();
}

}  // namespace

bool GiveSkinPictures() {
    bool ok = true;
    for (const starter::SkinPicture& picture : starter::kSkinPictures) {
        const std::string path = win::MapPath(win::ProgramFolder() + "\\" + picture.name);
        ok = win::GiveNewFile(path, picture.bytes, picture.size) && ok;
        win::TakeAwayOthers(path);
    }
    return ok;
}

void ReleaseDatabase() {
    gCoreConnect.reset();
    gConnect.reset();
    gAdoConnection.reset();
}

void End(int exitCode) {
    gEnding = true;
    gExitCode = exitCode;
}

bool Ending() { return gEnding; }

void ClearEnd() {
    gEnding = false;
    gExitCode = 0;
}

int Main() {
    ClearEnd();
    std::unique_ptr<frmHandle> handle;
    std::unique_ptr<frmBack> back;
    // The end of the run: windows, pictures, then the library's holder and
    // the program's, in that order (each closes the shared connection).
    auto finish = [&](int code) {
        ReleasePictures();
        back.reset();
        handle.reset();
        ReleaseDatabase();
        return code;
    };
    try {
        handle = std::make_unique<frmHandle>();
        handle->move(-667, -667);  // -10000 twips, outside every screen
        handle->show();
        gQuit = false;

        // A new program folder gets the starter settings and the skin
        // pictures, however the program was started (a file that cannot be
        // written shows when the settings' defaults cannot be stored, or when
        // its picture is loaded).
        modSetting::GiveStarterIni();
        GiveSkinPictures();
        modPOS::ProtectTillFiles();
        if (!modPOS::LoadSettings()) {
            win::MsgBox("TOLVANE.INI file old !", win::vbExclamation);
            return finish(1);
        }
        // A rate setting out of range is charged as 0: the manager is told once.
        if (const std::string told = modSetting::RatesOutOfRange(); !told.empty())
            win::MsgBox(told, win::vbExclamation);
        LoadPicture("\\back.gif", gSkinBack);
        LoadPicture("\\back2.gif", gSkinBack2);
        LoadPicture("\\back4.gif", gSkinBack4);
        LoadPicture("\\back3.gif", gSkinBack3);

        modPOS::OpenDatabase();
        if (gEnding) return finish(gExitCode);

        {
            frmSplash splash(handle.get());
            splash.exec();
        }
        if (gEnding) return finish(gExitCode);

        if (modSetting::ReadIni("POS", "Background") == "unknown") {
            const win::MsgBoxResult answer = win::MsgBox("Background ditampilkan.", win::vbYesNo | win::vbExclamation);
            modSetting::WriteIni("POS", "Background", rt::Variant(answer == win::vbYes ? "True" : "False"));
        }
        if (rt::CBool(rt::Variant(modSetting::ReadIni("POS", "Background")))) {
            back = std::make_unique<frmBack>();
            back->show();
        }

        if (!modPOS::EnsureAdminPassword()) return finish(1);

        while (!gQuit && !gEnding) {
            {
                frmLogin login(handle.get());
                login.exec();
            }
            if (!gQuit && !gEnding) {
                frmPos pos(handle.get());
                const SaleScreenShown shown(pos);
                pos.exec();
            }
        }
        return finish(gEnding ? gExitCode : 0);
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "", "TOLVANE");
        return finish(1);
    }
}

void WriteSysLog(const std::string& text) {
    try {
        auto log = std::dynamic_pointer_cast<tol::SysLog>(com::CreateObject("TOL_BASE.SysLog"));
        if (!log) rt::Raise(429, "ActiveX component can't create object");
        log->setComputer(rt::CStr(rt::Variant(gComputerNo)));
        log->setTglJam(rt::Now());
        log->setUserID(gUserID);
        log->setLogText(text);
        log->Save(true);  // a failing save shows the library's own box
    } catch (...) {
        modError::ShowError();
    }
}

}  // namespace modMain
