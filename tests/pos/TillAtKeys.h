#pragma once
// The program itself on an X display, the cashier at its keys (XTEST): the
// login, a bill taken, a line typed. Each step waits for the window that
// takes its keys; a step that fails says where the keyboard is and what the
// program said. The windows the program paints are read from its log (see
// tillprogram::StartProgram).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "tests/pos/TillProgram.h"
#include "tests/support/XKeys.h"

namespace tillprogram {

class TillAtKeys {
public:
    // The keys typed on the display (XAUTHORITY names its cookie where it has one).
    TillAtKeys(const std::string& display, std::string log) : keys_(display), log_(std::move(log)) {}

    bool Ready() const { return keys_.Ready(); }
    testsupport::XKeys& Keys() { return keys_; }
    bool Painted(const std::string& widget) const {
        return ReadLog(log_).find("name=\"" + widget + "\"") != std::string::npos;
    }
    // A message box was painted.
    bool BoxShown() const { return ReadLog(log_).find("qt_msgbox") != std::string::npos; }

    // The keys typed next go where they are meant: the window titled so
    // holds the keyboard (the server gives it those keys, and Qt gives them
    // to the box that has the focus in it, set as the window was shown) and
    // the widget named is painted. A window other than the last is not
    // enough: on the way to a new dialog the keyboard may rest on the
    // program's hidden main window, and the dialog up blocks the keys that
    // reach that one.
    testing::AssertionResult KeysGoTo(const std::string& title, const std::string& widget) {
        using namespace std::chrono_literals;
        std::string holder;
        if (WaitFor(
                [&] {
                    holder = keys_.FocusTitle();
                    return holder == title && Painted(widget);
                },
                60s))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the keyboard at \"" << holder << "\", not at \"" << title << "\" with " << widget << " painted\n"
               << Said(log_);
    }

    // ADMIN logs in with the password Rahasia: the sale screen with a new
    // bill, the grid at its first line.
    testing::AssertionResult LogIn() {
        if (auto at = KeysGoTo("Userlogin", "txtUsername"); !at) return at;
        keys_.Type("ADMIN");
        keys_.Press(testsupport::XKeys::kReturn);
        keys_.Type("Rahasia");
        keys_.Press(testsupport::XKeys::F(6));
        return KeysGoTo(kSaleScreen, "frmPos");
    }
    // F7, the open bill taken from the list, the grid's next line.
    testing::AssertionResult OpenStoredBill() {
        keys_.Press(testsupport::XKeys::F(7));
        if (auto at = KeysGoTo("Pilih Salah satu item berikut", "cmdPilih"); !at) return at;
        keys_.Press(testsupport::XKeys::kReturn);
        if (auto at = KeysGoTo(kSaleScreen, "frmPos"); !at) return at;
        keys_.Press(testsupport::XKeys::kDown);
        return testing::AssertionSuccess();
    }
    // F2: a new bill for the table, the customer and the waiter.
    testing::AssertionResult NewBill(const char* table, const char* customer, const char* waiter) {
        keys_.Press(testsupport::XKeys::F(2));
        if (auto at = KeysGoTo("Tambah Nota Baru", "txtTableCode"); !at) return at;
        for (const char* box : {table, customer}) {
            keys_.Type(box);
            keys_.Press(testsupport::XKeys::kTab);
        }
        keys_.Type(waiter);
        keys_.Press(testsupport::XKeys::F(5));
        return KeysGoTo(kSaleScreen, "frmPos");
    }
    // An item code typed into the grid's line and taken (Enter); Ctrl+L
    // then pops up the reports menu: the keys before it were taken.
    testing::AssertionResult TypeLine(const std::string& code) {
        using namespace std::chrono_literals;
        keys_.Type(code);
        keys_.Press(testsupport::XKeys::kReturn);
        keys_.Press('l', testsupport::XKeys::kControl);
        if (WaitFor([&] { return Painted("mnLp"); }, 60s)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the keyboard at \"" << keys_.FocusTitle() << "\"\n" << Said(log_);
    }

    static constexpr const char* kSaleScreen = "Nuvero Point Of Sales";

private:
    testsupport::XKeys keys_;
    std::string log_;
};

}  // namespace tillprogram
