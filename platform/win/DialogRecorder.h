#pragma once
// A dialog port for tests: answers from a script and keeps every box shown.
//
//   auto rec = win::DialogRecorder::Install();   // put back on destruction of the guard
//   rec->QueueAnswer(win::vbNo);
//   ... code under test shows a Yes/No box ...
//   EXPECT_EQ(rec->Last().prompt, "Mau diteruskan ?");
//
// With the script used up, a message box answers its default button and an
// input box its default text, as the standard-error port does.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/Dialogs.h"

namespace win {

struct ShownBox {
    enum Kind { Message, Input };
    Kind kind = Message;
    std::string prompt;
    std::string title;
    int buttons = 0;          // message box: buttons, icon and default flag as passed
    std::string defaultText;  // input box
    bool password = false;    // input box
    // The answer the box gave: a message box's result; an input box's text.
    MsgBoxResult result = vbOK;
    InputBoxResult input;

    int buttonSet() const { return buttons & 7; }  // vbOKOnly..vbRetryCancel
    int icon() const { return buttons & 0x70; }    // vbCritical, vbQuestion, vbExclamation, vbInformation
};

class DialogRecorder : public DialogPort {
public:
    // Script the next answers, in order.
    void QueueAnswer(MsgBoxResult result) { answers_.push_back(result); }
    void QueueInput(std::string text) { inputs_.push_back({std::move(text), false}); }
    void QueueInputCancel() { inputs_.push_back({"", true}); }
    // Runs while each box is up, once it is recorded and before it answers:
    // a test's stand-in for what a real box does to the windows under it
    // (it takes the keyboard, and gives it back when it is answered).
    void WhileShown(std::function<void()> action) { whileShown_ = std::move(action); }

    const std::vector<ShownBox>& Shown() const { return shown_; }
    size_t Count() const { return shown_.size(); }
    const ShownBox& Last() const { return shown_.back(); }  // only when Count() > 0
    void Clear();

    MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    InputBoxResult InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                            bool password) override;

    // Installs a new recorder; the guard puts the previous port back when it goes.
    class Guard;
    static Guard Install();

private:
    std::deque<MsgBoxResult> answers_;
    std::deque<InputBoxResult> inputs_;
    std::vector<ShownBox> shown_;
    std::function<void()> whileShown_;
};

class DialogRecorder::Guard {
public:
    explicit Guard(std::shared_ptr<DialogRecorder> rec);
    ~Guard();
    Guard(Guard&& other) noexcept;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    Guard& operator=(Guard&&) = delete;
    DialogRecorder* operator->() const { return rec_.get(); }
    DialogRecorder& operator*() const { return *rec_; }

private:
    std::shared_ptr<DialogRecorder> rec_;
    std::shared_ptr<DialogPort> previous_;
    bool active_ = true;
};

}  // namespace win
