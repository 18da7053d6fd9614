#pragma once
// The printer port "LPT1:" and the print files of the receipt and label
// printers. A port name (LPT1 to LPT9, PRN, with or without the colon) goes
// where the program folder's settings file tolvane.ini names it, in section
// [Ports] under the port's name without the colon:
//
//     [Ports]
//     LPT1=/dev/usb/lp0          ; a receipt or dot-matrix printer (a device)
//     LPT1=C:\VORNPRINT.TXT      ; a print file: a path with a folder (Windows-style paths are mapped;
//     LPT1=print/nota.txt        ;   a relative one lies in the program folder)
//     LPT1=EPSON_TM_T20          ; a CUPS queue, also written cups:EPSON_TM_T20 (sent raw with lp)
//     LPT1=192.168.1.50:9100     ; a network printer, also written tcp://192.168.1.50:9100
//
// Without a setting the port is the print file <program folder>/LPT1.TXT
// (PRN.TXT for PRN). Any other name given to Open is a file path.
//
// Bytes go out exactly as given, control codes included. A device (a
// character device, or any path under /dev/) is opened as it is, never
// created; a print file is created (its owner's only) or emptied at every
// Open, so each document replaces the one before, unless the Open goes on
// with a document (the next page of it): then the file keeps what it holds. A named pipe (FIFO) is
// written once a program reads from it; Open waits a few seconds for one. A network printer is connected at Open
// (within a few seconds); a CUPS queue gets the document when it is closed, through `lp -d QUEUE -o raw` (run without a
// shell). A setting that is none of these is refused. Every failure answers false and leaves the reason in LastError();
// nothing is dropped silently.
#include <string>
#include <string_view>

namespace printing {

// What a port's setting stands for.
struct PortSetting {
    enum Kind { File, Device, Network, Queue, Invalid };
    Kind kind = Invalid;
    std::string path;     // File, Device: the path to open here
    std::string host;     // Network
    std::string service;  // Network: the TCP port
    std::string queue;    // Queue
};

// Reads a value of section [Ports] (not empty).
PortSetting ParsePortSetting(const std::string& value);
// What a port name (or file path) stands for here.
PortSetting ResolvePort(const std::string& name);
// Where a port name (or file path) goes, as text: the path of a file or
// device, "tcp://host:port" or "cups:QUEUE"; the value itself when invalid.
std::string PortTarget(const std::string& name);

class PrinterPort {
public:
    PrinterPort() = default;
    ~PrinterPort();
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // How Open treats a print file that is there.
    enum class FileStart { Empty, Keep };
    // Opens a port or file for output (closing what was open first); a print
    // file is emptied, or kept and written after its end.
    bool Open(const std::string& name, FileStart file = FileStart::Empty);
    bool IsOpen() const { return fd_ >= 0 || queueOpen_; }
    // Writes the bytes as they are; false when the port is not open or the
    // write failed (every byte or an error, never part silently).
    bool Write(std::string_view bytes);
    // The line followed by CR LF.
    bool WriteLine(std::string_view line);
    // Closes the output; true when nothing was open. False when the last
    // bytes could not be handed on (a CUPS queue: when lp refused them).
    bool Close();

    // The target opened last (the device, print file, printer or queue
    // behind a port name).
    const std::string& Path() const { return path_; }
    const std::string& LastError() const { return error_; }

    // The seconds a network printer has to answer at Open.
    static int ConnectTimeoutSeconds;
    // How long Open waits for a program to read from a named pipe (FIFO).
    static int ReaderWaitMilliseconds;

private:
    bool Fail(const std::string& what, int err);
    bool OpenPath(const std::string& path, bool device, FileStart file);
    bool OpenNetwork(const PortSetting& setting);
    bool SendToQueue();
    int fd_ = -1;
    bool socket_ = false;
    bool pipe_ = false;  // a named pipe, written without blocking
    bool queueOpen_ = false;
    std::string queue_;
    std::string pending_;  // a CUPS queue's document, handed over at Close
    std::string name_;
    std::string path_;
    std::string error_;
};

}  // namespace printing
