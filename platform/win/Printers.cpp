/*
 * Answers which printers there are by calling a replaceable source, at first a run of `lpstat -a`.
 * The source is shared by the whole process: SystemPrinters copies it and SetPrinterSource swaps
 * it, both under one mutex.
 */
#include "platform/win/Printers.h"

#include <mutex>
#include <sstream>

#include "platform/win/Shell.h"

namespace win {
namespace {

std::vector<std::string> FromLpstat() {
    std::string out;
    if (RunProgram("lpstat", {"-a"}, out) != 0) return {};
    return ParseLpstat(out);
}

struct SourceState {
    std::mutex mutex;
    PrinterSource source = FromLpstat;
};
SourceState& CurrentSource() {
    static SourceState s;
    return s;
}

}  // namespace

std::vector<std::string> ParseLpstat(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        if (words >> first) names.push_back(first);
    }
    return names;
}

std::vector<std::string> SystemPrinters() {
    PrinterSource source;
    {
        // The lock covers the copy only: the source runs after its release, so it may be slow or
        // call SetPrinterSource itself without a deadlock.
        std::lock_guard lock(CurrentSource().mutex);
        source = CurrentSource().source;
    }
    return source();
}

PrinterSource SetPrinterSource(PrinterSource source) {
    if (!source) source = FromLpstat;
    std::lock_guard lock(CurrentSource().mutex);
    std::swap(CurrentSource().source, source);
    return source;
}

}  // namespace win
