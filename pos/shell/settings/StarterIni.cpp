#include "pos/shell/settings/StarterIni.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "StarterIniText.h"  // made by the build in its own folder
#include "platform/win/Paths.h"
#include "pos/shell/settings/modSetting.h"

namespace modSetting {

const char* StarterIniText() { return starter::kTolvaneIni; }

bool GiveStarterIni() {
    const std::string path = win::MapPath(IniFile());
    // O_EXCL: a file that appeared meanwhile (another till of the folder) is kept.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST;
    const char* text = StarterIniText();
    size_t left = std::strlen(text);
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        text += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlink(path.c_str());  // half a starter file is worse than none
    return ok;
}

}  // namespace modSetting
