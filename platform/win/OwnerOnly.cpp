#include "platform/win/OwnerOnly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace win {

int OpenOwnerOnly(const std::string& path, int flags) {
    int fd;
    do fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, OwnerOnlyMode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool MakePartFile(const std::string& part, const std::string& target) {
    struct stat st {};
    const bool replaces = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    ::unlink(part.c_str());
    const int fd = OpenOwnerOnly(part, O_WRONLY | O_EXCL);
    if (fd < 0) return false;
    // The mode of the file it replaces is set as it is (the creation mode
    // passes through the umask). A filesystem without modes (a USB stick's
    // FAT) may refuse it: the copy is then written all the same.
    if (replaces) ::fchmod(fd, st.st_mode & 07777);
    ::close(fd);
    return true;
}

bool GiveNewFile(const std::string& path, const void* bytes, size_t size) {
    const int fd = OpenOwnerOnly(path, O_WRONLY | O_EXCL);
    if (fd < 0) return errno == EEXIST;
    const char* p = static_cast<const char*>(bytes);
    bool ok = true;
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlink(path.c_str());  // half a file is worse than none
    return ok;
}

bool TakeAwayOthers(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) return true;
    if ((st.st_mode & S_IRWXO) == 0) return true;
    return ::chmod(path.c_str(), st.st_mode & 07777 & ~S_IRWXO) == 0;
}

}  // namespace win
