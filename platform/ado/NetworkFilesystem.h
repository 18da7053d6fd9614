#pragma once
// SQLite's locks and its write-ahead log do not hold on a filesystem that
// other machines share: a database file there can lose data without a word.
// The till and tolbase-mkdb refuse one there (each in its own words).
#include <string>

namespace ado {

// The name of the network filesystem of a statfs f_type ("" for a local one):
// NFS, SMB/CIFS, FUSE (sshfs and the like) and the other shared filesystems.
std::string NetworkFilesystemName(long fType);
// The same for the filesystem a folder is on ("" also when it cannot be read:
// opening the database there reports that).
std::string NetworkFilesystemOf(const std::string& folder);

}  // namespace ado
