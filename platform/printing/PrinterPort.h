#pragma once
// The printer port "LPT1:" and the print files of the receipt and label
// printers. A port name (LPT1 to LPT9, PRN, with or without the colon) goes
// where the program folder's settings file tolvane.ini names it, in section
// [Ports] under the port's name without the colon:
//
//     [Ports]
//     LPT1=/dev/usb/lp0          ; a receipt or dot-matrix printer
//     LPT1=C:\VORNPRINT.TXT      ; or a print file (Windows-style paths are mapped)
//
// A relative path lies in the program folder. Without a setting the port is
// the print file <program folder>/LPT1.TXT (PRN.TXT for PRN). Any other name
// is a file path.
//
// Bytes go out exactly as given, control codes included. A device (a
// character device, or any path under /dev/) is opened as it is, never
// created; a print file is created or emptied at every Open, so each document
// replaces the one before. Every failure answers false and leaves the reason
// in LastError(); nothing is dropped silently.
#include <string>
#include <string_view>

namespace printing {

// Where a port name (or file path) goes, as a path to open here.
std::string PortTarget(const std::string& name);

class PrinterPort {
public:
    PrinterPort() = default;
    ~PrinterPort();
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // Opens a port or file for output (closing what was open first).
    bool Open(const std::string& name);
    bool IsOpen() const { return fd_ >= 0; }
    // Writes the bytes as they are; false when the port is not open or the
    // write failed (every byte or an error, never part silently).
    bool Write(std::string_view bytes);
    // The line followed by CR LF.
    bool WriteLine(std::string_view line);
    // Closes the output; true when nothing was open. False when the last
    // bytes could not be handed on.
    bool Close();

    // The path opened last (the device or print file behind a port name).
    const std::string& Path() const { return path_; }
    const std::string& LastError() const { return error_; }

private:
    bool Fail(const std::string& what, int err);
    int fd_ = -1;
    std::string name_;
    std::string path_;
    std::string error_;
};

}  // namespace printing
