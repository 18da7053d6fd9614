#pragma once
// The dialog port: every message box and input box of the system goes
// through here. The default port writes to standard error and answers the
// default button; the program installs a Qt port; tests install a Recorder
// (platform/win/DialogRecorder.h) that answers from a script and keeps what
// was shown.
#include <functional>
#include <memory>
#include <string>

namespace win {

// Buttons, icons and results with the original's values (callers add them).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct InputBoxResult {
    std::string text;
    bool cancelled = false;  // Cancel gives the empty text in the original
};

class DialogPort {
public:
    virtual ~DialogPort() = default;
    virtual MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    virtual InputBoxResult InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                                    bool password) = 0;
};

// The button that Enter presses: the first of the set, or the one the
// default-button flag names (a flag beyond the set gives the first).
MsgBoxResult DefaultAnswer(int buttons);

// The answer that takes nothing a question offers, for a question nobody
// answers (the program ends while it is asked): No, or else Cancel, or
// else Abort; OK for a box of OK alone.
MsgBoxResult RefusingAnswer(int buttons);

// The question of the box now open that asks one (a message box of more
// than one button, an input box), the last opened; "" while none is.
std::string OpenQuestion();

// Run before every box is shown, its question already open (OpenQuestion):
// a program asked to end (a signal) ends there rather than show a box
// nobody will answer. An empty hook: none.
void SetBeforeBox(std::function<void()> hook);

// The default caption when a caller gives none (the application's title;
// the program file's name until SetAppTitle is called).
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// Installs a port; nullptr puts the standard-error port back. Returns the previous one.
std::shared_ptr<DialogPort> SetDialogPort(std::shared_ptr<DialogPort> port);
DialogPort& CurrentDialogPort();

MsgBoxResult MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");
// InputBox of the original: the text typed, or "" on Cancel.
std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "");
InputBoxResult InputBoxEx(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "",
                          bool password = false);

}  // namespace win
