#pragma once
// A dialog port on a terminal, for a program whose windows nobody sees yet (a
// till started on a virtual display): a message box is printed and answers
// its default button; an input box prints its prompt and reads one line, a
// password without echo when the input is a terminal. The end of the input
// is the input box's Cancel.
#include "platform/win/Dialogs.h"

namespace win {

class TerminalDialogPort : public DialogPort {
public:
    // Reads from `in` and writes to `out` (file descriptors, kept open).
    explicit TerminalDialogPort(int in = 0, int out = 1) : in_(in), out_(out) {}

    MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    InputBoxResult InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                            bool password) override;

private:
    void Write(const std::string& text) const;
    int in_;
    int out_;
};

}  // namespace win
