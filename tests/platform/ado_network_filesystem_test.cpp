// The shared filesystems on which a SQLite database is refused (by the
// till and by tolbase-mkdb), by their statfs magic.
#include <gtest/gtest.h>

#include "platform/ado/NetworkFilesystem.h"
#include "tests/support/TempDir.h"

namespace {

TEST(NetworkFilesystem, SharedFilesystemsAreNamedLocalOnesAreNot) {
    const struct {
        unsigned long fType;
        const char* name;
    } cases[] = {
        {0x6969, "NFS"},
        {0x517B, "SMB"},
        {0xFF534D42, "CIFS"},
        {0xFE534D42, "SMB2"},
        {0x65735546, "FUSE (sshfs)"},
        {0x01021997, "9P"},
        {0x00C36400, "Ceph"},
        {0x5346414F, "AFS"},
        {0xEF53, ""} /* ext4 */,
        {0x01021994, ""} /* tmpfs */,
        {0x9123683E, ""} /* btrfs */,
        {0x58465342, ""} /* xfs */,
        {0x794C7630, ""} /* overlayfs */,
        {0x2FC12FC1, ""} /* zfs */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(ado::NetworkFilesystemName(static_cast<long>(c.fType)), c.name) << std::hex << c.fType;
}

TEST(NetworkFilesystem, TheTestsTemporaryFolderIsLocal) {
    testsupport::TempDir dir;
    EXPECT_EQ(ado::NetworkFilesystemOf(dir.path()), "");
    EXPECT_EQ(ado::NetworkFilesystemOf(dir.file("missing/folder")), "");  // opening it reports that
}

}  // namespace
