#pragma once
// The end of the program's X display: the X server ended (a shutdown) or
// died, or the connection to it broken (a write to it then fails; SIGPIPE
// never ends the program). Qt says so in a warning and ends the program
// with exit(), after which the sale screen's bill could no longer be stored
// (the program's connection holders are let go first, see modGlobal). While
// a Watch lives, the warning's moment ends the program as a signal does
// (modMain::EndNow): the bill holding a change stored first, or named in the
// log, the database closed; with status 1, as Qt ends it, or the signal's
// where a signal came first (a shutdown ends the X server and the till
// together).
namespace DisplayEnd {

class Watch {
public:
    // Watches the application's X display, if it is on one (call after the
    // application object exists, and let go before it does).
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    bool watching_ = false;
};

}  // namespace DisplayEnd
