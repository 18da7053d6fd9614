#pragma once
// Nobody at the program to answer a box (it ends on a signal from outside:
// a shutdown, the end of the session). While a NobodyThere lives, no box is
// shown: each is handed to `write` as one line of text instead, and nothing
// a box asks is taken: a question is answered No (or Cancel: RefusingAnswer),
// an input box is cancelled. The port
// installed before comes back when it goes.
#include <functional>
#include <memory>
#include <string>

#include "platform/win/Dialogs.h"

namespace win {

class NobodyThere {
public:
    explicit NobodyThere(std::function<void(const std::string&)> write);
    ~NobodyThere();
    NobodyThere(const NobodyThere&) = delete;
    NobodyThere& operator=(const NobodyThere&) = delete;

private:
    std::shared_ptr<DialogPort> previous_;
};

}  // namespace win
