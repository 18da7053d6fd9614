#pragma once
// Numbering patterns in [system variabel] (the shell's SysVar), as far as the
// till reads and advances them: "!" and "@" fixed text, "#DD" "#MM" "#YY" date
// parts, "$" the counter padded to its width.
#include <string>

namespace SysVar {
std::string FormatNumbering(const std::string& name);
void AdvanceNumbering(const std::string& name);
void SetVar(const std::string& name, const std::string& value);
}  // namespace SysVar
