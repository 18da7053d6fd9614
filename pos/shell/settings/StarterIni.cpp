#include "pos/shell/settings/StarterIni.h"

#include <cstring>

#include "StarterIniText.h"  // made by the build in its own folder
#include "platform/win/OwnerOnly.h"
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"

namespace modSetting {

const char* StarterIniText() { return starter::kTolvaneIni; }

bool GiveStarterIni() {
    const char* text = StarterIniText();
    return win::GiveNewFile(win::MapPath(IniFile()), text, std::strlen(text));
}

}  // namespace modSetting
