#include "platform/printing/PrinterPort.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/win/Ini.h"
#include "platform/win/Paths.h"

namespace printing {
namespace {

// The port's name as the settings file keys it: upper case, without the colon.
std::string PortKey(std::string name) {
    if (!name.empty() && name.back() == ':') name.pop_back();
    for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string InProgramFolder(const std::string& path) {
    const std::string mapped = win::MapPath(path);
    if (!mapped.empty() && mapped[0] == '/') return mapped;
    return win::ProgramFolder() + "/" + mapped;
}

bool IsDevicePath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISCHR(st.st_mode);
    return path.rfind("/dev/", 0) == 0;
}

}  // namespace

std::string PortTarget(const std::string& name) {
    if (!win::IsPrinterDevice(name)) return win::MapPath(name);
    const std::string key = PortKey(name);
    const std::string ini = win::ProgramFolder() + "\\tolvane.ini";  // as the program names it
    const std::string set = win::GetPrivateProfileString("Ports", key, "", ini, 1024);
    return InProgramFolder(set.empty() ? key + ".TXT" : set);
}

PrinterPort::~PrinterPort() {
    if (fd_ >= 0) ::close(fd_);
}

// `what` names the printer where it holds "%s": the port and, when it differs, its path.
bool PrinterPort::Fail(const std::string& what, int err) {
    std::string label = name_;
    if (!path_.empty() && path_ != name_) label += " (" + path_ + ")";
    error_ = what;
    if (auto at = error_.find("%s"); at != std::string::npos) error_.replace(at, 2, label);
    if (err) error_ += std::string(": ") + std::strerror(err);
    return false;
}

bool PrinterPort::Open(const std::string& name) {
    Close();
    error_.clear();
    name_ = name;
    path_ = PortTarget(name);
    if (path_.empty()) return Fail("Printer tidak bisa dibuka: nama printer kosong", 0);
    const bool device = IsDevicePath(path_);
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (device ? 0 : O_CREAT | O_TRUNC);
    int fd;
    do fd = ::open(path_.c_str(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return Fail("Printer %s tidak bisa dibuka", errno);
    fd_ = fd;
    return true;
}

bool PrinterPort::Write(std::string_view bytes) {
    if (fd_ < 0) return Fail("Printer belum dibuka", 0);
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("Gagal mencetak ke printer %s", errno);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool PrinterPort::WriteLine(std::string_view line) {
    std::string out(line);
    out += "\r\n";
    return Write(out);
}

bool PrinterPort::Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return Fail("Gagal menutup printer %s", errno);
    return true;
}

}  // namespace printing
