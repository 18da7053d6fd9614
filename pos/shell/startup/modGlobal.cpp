#include "pos/shell/startup/modGlobal.h"

#include "core/framework/SharedConnection.h"
#include "pos/shell/startup/Connect.h"
#include "pos/shell/startup/modPOS.h"

ado::ConnectionPtr gAdoConnection;
std::shared_ptr<pos::Connect> gConnect;
rt::ObjectPtr gCoreConnect;

std::string gUserID;
rt::DateTime gWorkDate;
bool gQuit = false;
QPointer<QWidget> gCurrentForm;
std::string gReturnValue;
bool gDisplayError = false;

QImage gSkinBack;
QImage gSkinBack2;
QImage gSkinBack3;
QImage gSkinBack4;

#define NUVERO_DEFINE_GLOBAL(type, name) type name{};
NUVERO_SETTINGS_GLOBALS(NUVERO_DEFINE_GLOBAL)
#undef NUVERO_DEFINE_GLOBAL

namespace {

// When the program ends, a thread's own data goes before the program's
// globals, and the library keeps its shared connection per thread. So the
// holders are let go by a thread object made after the library's connection:
// they go first, while that connection is still there for the library's
// holder to close, and nothing is let go twice.
struct HoldersGoFirst {
    HoldersGoFirst() { (void)tol::gobjConnection.empty(); }  // the library's connection is made first
    ~HoldersGoFirst() {
        gCoreConnect.reset();
        gConnect.reset();
        gAdoConnection.reset();
    }
    bool asked = false;
};
thread_local HoldersGoFirst tHoldersGoFirst;

}  // namespace

namespace modGlobal {

void KeepHoldersOrder() { tHoldersGoFirst.asked = true; }

void ResetGlobals() {
    gUserID.clear();
    gWorkDate = rt::DateTime();
    gQuit = false;
    gCurrentForm = nullptr;
    gReturnValue.clear();
    gDisplayError = false;
    gSkinBack = QImage();
    gSkinBack2 = QImage();
    gSkinBack3 = QImage();
    gSkinBack4 = QImage();
#define NUVERO_RESET_GLOBAL(type, name) name = type{};
    NUVERO_SETTINGS_GLOBALS(NUVERO_RESET_GLOBAL)
#undef NUVERO_RESET_GLOBAL
    modPOS::ForgetLoadedSettings();
}

}  // namespace modGlobal
