#pragma once
// Starting other programs. Arguments go to the program as they are, one by
// one: no command shell reads them, so no text of theirs can change what runs.
#include <string>
#include <vector>

namespace win {

// Starts a program (a path, or a name looked up in PATH; Windows-style paths
// are mapped) and does not wait for it. The process id, or 0 when it could
// not be started.
long StartProgram(const std::string& program, const std::vector<std::string>& args = {});

// Runs a program to its end and collects what it writes to standard output.
// The exit status, or -1 when it could not be started.
int RunProgram(const std::string& program, const std::vector<std::string>& args, std::string& output);

// The shell's "open" verb: asks the desktop (xdg-open) to open a file,
// folder or web address. False when that could not be started; what the
// desktop then does is not examined.
bool OpenDocument(const std::string& target);

}  // namespace win
