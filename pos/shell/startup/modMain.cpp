#include "pos/shell/startup/modMain.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "StarterSkins.h"  // made by the build in its own folder
#include "core/framework/SysLog.h"
#include "platform/ado/EndOfWaits.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/win/Dialogs.h"
#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/StarterIni.h"
#include "pos/shell/settings/modSetting.h"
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
std::atomic<bool> gEndUnderWay{false};
int gExitCode = 0;
frmPos* gSaleScreen = nullptr;

// At the end on a signal the database is waited for a few seconds at most:
// each statement (a file another till writes, a server's lock, SQLite's
// busy wait), and the keeping of the bill in all (a server fallen silent,
// a connection opened again), so that a shutdown is not held up.
constexpr long kEndStatementSeconds = 3;
constexpr std::chrono::seconds kEndKeepLimit{8};

// The sale screen on view while it lives.
struct SaleScreenShown {
    explicit SaleScreenShown(frmPos& screen) { gSaleScreen = &screen; }
    ~SaleScreenShown() { gSaleScreen = nullptr; }
    SaleScreenShown(const SaleScreenShown&) = delete;
    SaleScreenShown& operator=(const SaleScreenShown&) = delete;
};

void LogNotKept(const std::string& number, const std::string& why) {
    modError::LogDetail(0, "Nota " + number + " tidak tersimpan saat program diakhiri: " + why, "EndNow", "TOLVANE");
}

// A question up when the end comes counts as No: it is named in the log,
// with the bill on the screen.
void LogQuestionLeftOpen() {
    std::string question = win::OpenQuestion();
    if (question.empty()) return;
    std::replace(question.begin(), question.end(), '\n', ' ');
    const std::string bill = gSaleScreen ? "Nota " + gSaleScreen->GetNotaNo() + ": " : "";
    modError::LogDetail(0,
                        bill + "pertanyaan \"" + question + "\" belum dijawab saat program diakhiri, dianggap Tidak.",
                        "EndNow", "TOLVANE");
}

// The sale screen's bill stored before the program ends (once: an end
// asked again meanwhile, as Qt's own exit when the display goes, ends
// without it). Past the limit the program ends with exitCode from here,
// the bill named in the log; the unfinished save is rolled back.
void KeepTheBill(int exitCode) {
    static bool keeping = false;
    frmPos* screen = gSaleScreen;
    if (!screen || keeping || !gAdoConnection) return;
    keeping = true;
    const std::string number = screen->GetNotaNo();
    // A command stopped halfway in its transaction (a box of it was up):
    // what the save stored would be rolled back with it.
    if (gAdoConnection->TransactionLevel() > 0) {
        LogNotKept(number, "perintah lain sedang berjalan.");
        return;
    }
    gAdoConnection->setCommandTimeout(kEndStatementSeconds);
    // The waits the signal cut short: the end's own wait again, as bounded here.
    ado::WaitForTheEndsOwnWork();
    std::mutex mutex;
    std::condition_variable cv;
    bool kept = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (cv.wait_for(lock, kEndKeepLimit, [&] { return kept; })) return;
        LogNotKept(number, "database tidak menjawab.");
        modError::CloseLog();
        std::_Exit(exitCode);
    });
    screen->KeepBillAtEnd();
    {
        std::lock_guard lock(mutex);
        kept = true;
    }
    cv.notify_one();
    watch.join();
}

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

void SetSaleScreen(frmPos* screen) { gSaleScreen = screen; }

void EndNow(int exitCode) {
    gEndUnderWay = true;
    try {
        LogQuestionLeftOpen();
        KeepTheBill(exitCode);
    } catch (...) {
        // Ending regardless: KeepBillAtEnd logs what it could not store.
    }
    try {
        ReleaseDatabase();
    } catch (...) {
        // Ending regardless: SQLite rolls back what was not committed.
    }
    modError::CloseLog();
    std::_Exit(exitCode);
}

bool EndUnderWay() { return gEndUnderWay; }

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
