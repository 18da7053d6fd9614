/*
 * Swaps in a dialog port that writes each box as text and answers it by refusal, for as long as a
 * NobodyThere object lives.
 */
#include "platform/win/NobodyThere.h"

#include <utility>

namespace win {
namespace {

class WrittenPort : public DialogPort {
public:
    explicit WrittenPort(std::function<void(const std::string&)> write) : write_(std::move(write)) {}
    MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
        const MsgBoxResult answer = RefusingAnswer(buttons);
        // Only No and Cancel are spelled out in the text; any other answer leaves the line without
        // a suffix.
        Write("[" + title + "] " + prompt + (answer == vbNo ? " -> No" : answer == vbCancel ? " -> Cancel" : ""));
        return answer;
    }
    InputBoxResult InputBox(const std::string& prompt, const std::string& title, const std::string& /*defaultText*/,
                            bool /*password*/) override {
        Write("[" + title + "] " + prompt);
        // The default text is ignored, so a caller can't mistake it for typed input.
        return {"", true};
    }

private:
    void Write(const std::string& text) const {
        try {
            if (write_) write_(text);
        } catch (...) {
            // A box nobody reads is lost rather than an error of its own.
        }
    }
    std::function<void(const std::string&)> write_;
};

}  // namespace

NobodyThere::NobodyThere(std::function<void(const std::string&)> write)
    : previous_(SetDialogPort(std::make_shared<WrittenPort>(std::move(write)))) {}

// Nested objects must end in reverse order of creation, or an earlier port is put back too soon.
NobodyThere::~NobodyThere() { SetDialogPort(previous_); }

}  // namespace win
