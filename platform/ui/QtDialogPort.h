#pragma once
// The dialog port on Qt: message boxes and input boxes of the program.
#include "platform/win/Dialogs.h"

namespace ui {

class QtDialogPort : public win::DialogPort {
public:
    win::MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    win::InputBoxResult InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                                 bool password) override;
};

}  // namespace ui
