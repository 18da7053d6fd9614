#pragma once
// The program folder, the library folder and the Windows-style paths that the
// system names ("C:\LOG.TXT", App.Path & "\tolvane.ini", "LPT1:").
//
// Drive paths map under a configurable root: drive C is the folder named by
// NUVERO_DRIVE_ROOT, by default <program folder>/drive_c; another drive X is
// the folder drive_x beside it. Backslashes become slashes, and a name in a
// Windows-style path finds an existing file whatever its letter case, as it
// would on Windows. Printer device names ("LPT1:", "PRN") are left as they
// are for platform/printing.
#include <string>

namespace win {

// The folder of the executable (App.Path), without a trailing slash;
// NUVERO_HOME overrides it (tests, installs).
std::string ProgramFolder();
// The folder of the tolbase shared library; TOLBASE_HOME overrides it.
std::string LibraryFolder();
// The folder that stands for drive C (see above).
std::string DriveRoot();
// The program folder's own folder for drive C, <program folder>/drive_c,
// whatever NUVERO_DRIVE_ROOT says.
std::string ProgramDriveRoot();
// The folder that stands for drive `letter` (any letter case).
std::string DriveFolder(char letter);

// True for the printer port names: LPT1..LPT9 and PRN, with or without the colon.
bool IsPrinterDevice(const std::string& name);

// Maps a path as the system writes it to the path to open here. A plain
// Linux path without backslashes comes back unchanged. Mapping a drive path
// creates the drive's folder when it is missing (not the folders below it),
// for its owner only: the error log lies there.
std::string MapPath(const std::string& path);

}  // namespace win
