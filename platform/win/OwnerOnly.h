#pragma once
// The files a till writes hold sales, customers, settings and password hashes
// (the database, tolvane.ini, backup copies, print files, the error log,
// exports): a new one is readable and writable by its owner only (mode 0600).
// A file already there keeps the mode it was given, so that a group of till
// users who share a program folder (its files given to their group) keep
// their rights; a file that replaces another by a rename takes the mode of
// the one it replaces.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace win {

inline constexpr mode_t OwnerOnlyMode = 0600;

// open(2) for writing that creates a missing file owner-only (O_CREAT and
// O_CLOEXEC are added to `flags`). The descriptor, or -1 with errno set.
int OpenOwnerOnly(const std::string& path, int flags);

// Makes `part` empty, owner-only or with the mode of the file `target` it
// will replace: a file that another writer (SQLite, pg_dump, the spreadsheet
// library) fills before it is renamed to the target. The writer truncates it
// and its mode stays. A `part` already there is replaced. False, with errno
// set, when it cannot be made. On a filesystem without modes (FAT) the file
// is made as that filesystem makes it.
bool MakePartFile(const std::string& part, const std::string& target);

// Writes a new owner-only file holding the bytes, when there is no file of
// that name: a file already there (another till of the folder may have made
// it meanwhile) is never touched. False when the file was missing and could
// not be written whole (nothing is left of it then).
bool GiveNewFile(const std::string& path, const void* bytes, size_t size);

// Takes away what other accounts may do with a file or folder of this
// account: its bits for others (the owner's and the group's stay). Nothing
// for a missing one, or a symbolic link. False when the rights could not be
// changed.
bool TakeAwayOthers(const std::string& path);

}  // namespace win
