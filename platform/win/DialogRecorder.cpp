/*
 * Takes the place of real boxes by recording each one and answering from two separate queues, one
 * for messages and one for inputs. The guard installs a recorder as the dialog port and restores
 * the earlier port at the end of its life.
 */
#include "platform/win/DialogRecorder.h"

namespace win {

// The WhileShown action stays set.
void DialogRecorder::Clear() {
    answers_.clear();
    inputs_.clear();
    shown_.clear();
}

MsgBoxResult DialogRecorder::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    ShownBox box;
    box.kind = ShownBox::Message;
    box.prompt = prompt;
    box.title = title;
    box.buttons = buttons;
    if (answers_.empty()) {
        box.result = DefaultAnswer(buttons);
    } else {
        box.result = answers_.front();
        answers_.pop_front();
    }
    shown_.push_back(box);
    // The answer is already taken from the queue, so an answer queued by the action serves the
    // next box.
    if (whileShown_) whileShown_();
    return box.result;
}

InputBoxResult DialogRecorder::InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText, bool password) {
    ShownBox box;
    box.kind = ShownBox::Input;
    box.prompt = prompt;
    box.title = title;
    box.defaultText = defaultText;
    box.password = password;
    if (inputs_.empty()) {
        box.input = {defaultText, false};
    } else {
        box.input = inputs_.front();
        inputs_.pop_front();
    }
    shown_.push_back(box);
    if (whileShown_) whileShown_();
    return box.input;
}

DialogRecorder::Guard DialogRecorder::Install() { return Guard(std::make_shared<DialogRecorder>()); }

// rec_ has to be initialised before previous_, because it is what gets installed.
DialogRecorder::Guard::Guard(std::shared_ptr<DialogRecorder> rec)
    : rec_(std::move(rec)), previous_(SetDialogPort(rec_)) {}

DialogRecorder::Guard::Guard(Guard&& other) noexcept
    : rec_(std::move(other.rec_)), previous_(std::move(other.previous_)), active_(other.active_) {
    // The moved-from guard has lost its previous port; restoring from it would install the
    // standard-error port.
    other.active_ = false;
}

DialogRecorder::Guard::~Guard() {
    // Restores the port found at installation, so nested guards must end in reverse order.
    if (active_) SetDialogPort(previous_);
}

}  // namespace win
