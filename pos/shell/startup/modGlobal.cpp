#include "pos/shell/startup/modGlobal.h"

#include "pos/shell/startup/Connect.h"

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

namespace modGlobal {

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
}

}  // namespace modGlobal
