/*
 * Passes the program's message and input boxes to the installed dialog port, at first one that
 * writes to standard error. The free functions run the before-box hook, fill in the caption and
 * then call the port; a box that asks something is also listed as an open question until it is
 * answered. Port, hook, title and questions live in one state behind one mutex, which is released
 * before the hook or the port runs, so that either may call back into these functions.
 */
#include "platform/win/Dialogs.h"

#include <filesystem>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

namespace win {
namespace {

// The buttons of a button set, in the order the box shows them.
struct ButtonSet {
    const char* names;
    MsgBoxResult results[3];
    int count;
};
// The low three bits index the table, so its order must follow the values of the button sets; 6
// and 7 fall back to the single OK.
const ButtonSet& ButtonsOf(int buttons) {
    static const ButtonSet sets[] = {
        {"OK", {vbOK}, 1},
        {"OK/Cancel", {vbOK, vbCancel}, 2},
        {"Abort/Retry/Ignore", {vbAbort, vbRetry, vbIgnore}, 3},
        {"Yes/No/Cancel", {vbYes, vbNo, vbCancel}, 3},
        {"Yes/No", {vbYes, vbNo}, 2},
        {"Retry/Cancel", {vbRetry, vbCancel}, 2},
    };
    int set = buttons & 7;
    return sets[set < 6 ? set : 0];
}

// Writes each box to standard error and answers as if the default button
// were pressed; an input box answers its default text.
class StdErrPort : public DialogPort {
public:
    MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
        MsgBoxResult answer = DefaultAnswer(buttons);
        std::cerr << "[" << title << "] " << prompt << " (" << ButtonsOf(buttons).names << ") -> " << answer
                  << std::endl;
        return answer;
    }
    InputBoxResult InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                            bool password) override {
        // Only the output hides a password's default text; the answer still carries it.
        std::cerr << "[" << title << "] " << prompt << " -> " << (password ? "***" : defaultText) << std::endl;
        return {defaultText, false};
    }
};

struct DialogPortState {
    std::mutex mutex;
    std::shared_ptr<DialogPort> port = std::make_shared<StdErrPort>();
    std::string title;
    // Tells a title that was set, even an empty one, from none so far, so the file name is looked
    // up at most once.
    bool titleSet = false;
    std::vector<std::string> questions;  // the questions of the boxes open, the last opened last
    std::function<void()> beforeBox;
};
DialogPortState& DialogState() {
    static DialogPortState s;
    return s;
}

// Returns a shared pointer so that the port outlives its box even when another port is installed
// while the box is open.
std::shared_ptr<DialogPort> Current() {
    std::lock_guard lock(DialogState().mutex);
    return DialogState().port;
}

// The program's hook before a box (SetBeforeBox), run outside the lock: it
// may not return.
void BeforeBox() {
    std::function<void()> hook;
    {
        std::lock_guard lock(DialogState().mutex);
        // Copied, so the hook can run unlocked and may even replace itself through SetBeforeBox.
        hook = DialogState().beforeBox;
    }
    if (hook) hook();
}

// AppTitle takes the state's mutex, which is not recursive, so this must not be called with it
// held.
std::string Caption(const std::string& title) { return title.empty() ? AppTitle() : title; }

// A question while its box is open (OpenQuestion).
class Asking {
public:
    explicit Asking(const std::string& question) {
        std::lock_guard lock(DialogState().mutex);
        DialogState().questions.push_back(question);
    }
    ~Asking() {
        std::lock_guard lock(DialogState().mutex);
        // Removes the last question, taking it to be its own, so boxes must close in the reverse
        // order of opening. As a destructor it also runs when the hook or the port throws.
        DialogState().questions.pop_back();
    }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

}  // namespace

MsgBoxResult DefaultAnswer(int buttons) {
    const ButtonSet& set = ButtonsOf(buttons);
    // vbDefaultButton2 gives index 1, which is No for Yes/No. Twice that value gives 2, past the
    // end of that set, and so falls back to Yes.
    int index = (buttons & 0xF00) / vbDefaultButton2;
    return set.results[index < set.count ? index : 0];
}

MsgBoxResult RefusingAnswer(int buttons) {
    const ButtonSet& set = ButtonsOf(buttons);
    // Tried in order of preference: Yes/No/Cancel gives No, Retry/Cancel gives Cancel, and a lone
    // OK gives OK because nothing in it refuses.
    for (const MsgBoxResult refusing : {vbNo, vbCancel, vbAbort})
        for (int i = 0; i < set.count; ++i)
            if (set.results[i] == refusing) return refusing;
    return set.results[0];
}

std::string OpenQuestion() {
    std::lock_guard lock(DialogState().mutex);
    return DialogState().questions.empty() ? std::string() : DialogState().questions.back();
}

void SetAppTitle(const std::string& title) {
    std::lock_guard lock(DialogState().mutex);
    DialogState().title = title;
    DialogState().titleSet = true;
}

const std::string& AppTitle() {
    DialogPortState& s = DialogState();
    std::lock_guard lock(s.mutex);
    if (!s.titleSet) {
        // The project's name, as the original's App.Title: the program file's name.
        std::error_code ec;
        // With the error code a failed read gives an empty path instead of an exception, and the
        // fixed name below is used.
        std::string name = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
        s.title = name.empty() ? "nuvero" : name;
        s.titleSet = true;
    }
    return s.title;
}

std::shared_ptr<DialogPort> SetDialogPort(std::shared_ptr<DialogPort> port) {
    // The replacement is a fresh standard-error port, so null never gets stored and callers can
    // use the port unchecked.
    if (!port) port = std::make_shared<StdErrPort>();
    std::lock_guard lock(DialogState().mutex);
    std::swap(DialogState().port, port);
    return port;
}

DialogPort& CurrentDialogPort() { return *Current(); }

void SetBeforeBox(std::function<void()> hook) {
    std::lock_guard lock(DialogState().mutex);
    DialogState().beforeBox = std::move(hook);
}

MsgBoxResult MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    // A box with one button asks nothing, so it is not listed, and OpenQuestion keeps answering
    // with the question of a box beneath it.
    if (ButtonsOf(buttons).count == 1) {
        BeforeBox();
        return Current()->MsgBox(prompt, buttons, Caption(title));
    }
    // Listed before the hook runs, so the hook can read it through OpenQuestion; it stays listed
    // until the port has answered.
    const Asking asking(prompt);
    BeforeBox();
    return Current()->MsgBox(prompt, buttons, Caption(title));
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    InputBoxResult r = InputBoxEx(prompt, title, defaultText, false);
    // Cancel and an empty entry look the same here; InputBoxEx keeps them apart.
    return r.cancelled ? std::string() : r.text;
}

InputBoxResult InputBoxEx(const std::string& prompt, const std::string& title, const std::string& defaultText,
                          bool password) {
    // An input box counts as a question, whatever its text.
    const Asking asking(prompt);
    BeforeBox();
    return Current()->InputBox(prompt, Caption(title), defaultText, password);
}

}  // namespace win
