#include "pos/till/print/modLPT.h"

#include <filesystem>

#include "platform/printing/PrinterPort.h"
#include "platform/runtime/Characters.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Format.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/print/WinPrinter.h"

namespace modLPT {
namespace {

// The channel: the open output of the current document.
struct Channel {
    printing::PrinterPort port;
    bool open = false;    // a page is under way (also when its target did not open)
    bool failed = false;  // this document's failure has been reported
    size_t length = 50;   // the line length, read when the document starts
    std::string target;   // where the document goes (the port or file opened)
    bool paged = false;   // a page of the document has ended: the next goes on after it
};
Channel channel;

std::function<void(const std::string&)> viewer = [](const std::string& file) { win::OpenDocument(file); };

void ReportOnce(const std::string& why) {
    if (channel.failed) return;
    channel.failed = true;
    modError::LogError(75, why, "PrintLine", "TOLVANE");
}

bool OpenTarget(const std::string& target, printing::PrinterPort::FileStart file) {
    channel.target = target;
    return channel.port.Open(target, file);
}

void Open() {
    channel.open = true;
    if (channel.paged) {
        // The next page of the document: a print file keeps the pages before it.
        if (!channel.failed && !channel.target.empty() &&
            !OpenTarget(channel.target, printing::PrinterPort::FileStart::Keep))
            ReportOnce(channel.port.LastError());
        return;
    }
    channel.failed = false;
    channel.length = static_cast<size_t>(LineLength());
    const bool toFile = modSetting::GetPrintDestination() == 1;
    if (OpenTarget(toFile ? modSetting::GetPrintFile() : "LPT1:", printing::PrinterPort::FileStart::Empty)) return;
    channel.target.clear();
    if (!toFile) {
        ReportOnce(channel.port.LastError());
        return;
    }
    // The print file cannot be made: the document goes to a file of its own
    // in the current folder.
    const std::string own = "X" + rt::Format(rt::Variant(rt::Now()), "YYMMDDHHNNSS") + ".TXT";
    if (!OpenTarget((std::filesystem::current_path() / own).string(), printing::PrinterPort::FileStart::Empty)) {
        channel.target.clear();
        ReportOnce(channel.port.LastError());
    }
}

// Ends the page: the printer gets it; what it did not take is reported then.
void ClosePage() {
    if (channel.port.IsOpen() && !channel.port.Close()) ReportOnce(channel.port.LastError());
    channel.open = false;
}

// Ends the document.
void Close() {
    ClosePage();
    channel.failed = false;
    channel.paged = false;
    channel.target.clear();
}

}  // namespace

int LineLength() {
    const int n = modSetting::GetLenChar();
    return n > 0 ? n : 50;
}

std::string PortPath() { return printing::PortTarget("LPT1:"); }

std::string ToPrinterCodePage(const std::string& utf8) {
    // Windows-1252 has these characters at 0x80-0x9F; the rest of 0xA0-0xFF
    // is Latin-1.
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const char32_t cp = rt::NextCharacter(utf8, at);
        char mapped = '?';
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) mapped = static_cast<char>(cp);
        for (int k = 0; k < 32; ++k)
            if (high[k] && high[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

void PrintLine(const std::string& text) {
    if (!channel.open) Open();
    if (!channel.port.IsOpen()) return;  // reported when the open failed
    std::string line = ToPrinterCodePage(text);
    if (line.size() > channel.length) line.resize(channel.length);
    if (!channel.port.WriteLine(line)) {
        ReportOnce(channel.port.LastError());
        channel.port.Close();
    }
}

void EndPrint() {
    if (!modSetting::GetDraft()) {
        WinPrinter::EndDoc();
        return;
    }
    const bool wrote = channel.open || channel.paged;
    Close();
    if (wrote && modSetting::GetPrintDestination() == 1 && gCetakNota && viewer)
        viewer(win::MapPath(modSetting::GetPrintFile()));
}

void EndPage() {
    if (!modSetting::GetDraft()) {
        WinPrinter::EndDoc();
        return;
    }
    if (!channel.open) return;
    ClosePage();
    channel.paged = true;
}

void SetViewer(std::function<void(const std::string& file)> v) { viewer = std::move(v); }

}  // namespace modLPT
