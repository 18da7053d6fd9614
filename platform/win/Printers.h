#pragma once
// The printers of the system, in the system's order: what `lpstat -a` lists,
// or none when it is not there. The source can be replaced (tests, a program
// that asks the print dialog instead).
#include <functional>
#include <string>
#include <vector>

namespace win {

std::vector<std::string> SystemPrinters();

using PrinterSource = std::function<std::vector<std::string>()>;
// Installs a source; nullptr puts `lpstat -a` back. Returns the previous one.
PrinterSource SetPrinterSource(PrinterSource source);

// The printer names of `lpstat -a` output: the first word of each line.
std::vector<std::string> ParseLpstat(const std::string& output);

}  // namespace win
