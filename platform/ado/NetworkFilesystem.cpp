/*
 * Asks statfs for a folder's filesystem type and looks it up in a table of shared filesystems, so
 * a type that is not in the table counts as local.
 */
#include "platform/ado/NetworkFilesystem.h"

#include <sys/vfs.h>

#include <cstdint>
#include <utility>

namespace ado {

namespace {

// The shared filesystems by their statfs magic (linux/magic.h and the
// filesystems' own headers).
const std::pair<uint32_t, const char*> kNetworkFilesystems[] = {
    {0x6969, "NFS"},
    {0x517B, "SMB"},
    {0xFF534D42, "CIFS"},
    {0xFE534D42, "SMB2"},
    {0x65735546, "FUSE (sshfs)"},
    {0x73757245, "Coda"},
    {0x5346414F, "AFS"},
    {0x6B414653, "AFS"},
    {0x01021997, "9P"},
    {0x564C, "NCP"},
    {0x00C36400, "Ceph"},
    {0x0BD00BD0, "Lustre"},
};

}  // namespace

std::string NetworkFilesystemName(long fType) {
    // Only the low 32 bits are compared: where long is wider, a magic with its top bit set, such
    // as 0xFF534D42, may arrive sign-extended.
    const auto magic = static_cast<uint32_t>(fType);
    for (const auto& [m, name] : kNetworkFilesystems)
        if (m == magic) return name;
    return std::string();
}

std::string NetworkFilesystemOf(const std::string& folder) {
    struct statfs fs {};
    if (statfs(folder.c_str(), &fs) != 0) return std::string();
    return NetworkFilesystemName(static_cast<long>(fs.f_type));
}

}  // namespace ado
