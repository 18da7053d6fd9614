#pragma once
// Keys typed on an X server as a keyboard types them (the XTEST extension):
// the server gives each to the window that has the keyboard, whatever
// program shows it.
#include <string>

struct xcb_connection_t;

namespace testsupport {

class XKeys {
public:
    explicit XKeys(const std::string& display);
    ~XKeys();
    XKeys(const XKeys&) = delete;
    XKeys& operator=(const XKeys&) = delete;

    // False when the display or its XTEST extension cannot be had.
    bool Ready() const { return ready_; }
    // Types text: letters, digits and the printable characters of a US
    // keyboard, Shift pressed where the character needs it.
    void Type(const std::string& text);
    // Presses and lets go one key by its X keysym (0xff0d Return, 0xff09
    // Tab, 0xff1b Escape, 0xff52 Up, 0xff54 Down, 0xffbe + n - 1 the function key Fn),
    // with the modifier key held (kControl) where one is named.
    void Press(unsigned keysym, unsigned modifier = 0);

    // The pointer to the screen's lower right corner, where no window of a
    // program smaller than the screen lies: the programs hear of no pointer
    // coming into their windows or leaving them, whatever they show.
    void PointerToCorner();

    // The window that has the keyboard (0: none, or the root window).
    unsigned Focus();
    // The title of that window ("" for none).
    std::string FocusTitle();

    static constexpr unsigned kReturn = 0xff0d;
    static constexpr unsigned kTab = 0xff09;
    static constexpr unsigned kEscape = 0xff1b;
    static constexpr unsigned kUp = 0xff52;
    static constexpr unsigned kDown = 0xff54;
    static constexpr unsigned kControl = 0xffe3;
    static constexpr unsigned F(int n) { return 0xffbe + static_cast<unsigned>(n) - 1; }

private:
    bool KeyOf(unsigned keysym, unsigned char& keycode, bool& shift) const;
    void Fake(bool press, unsigned char keycode);

    xcb_connection_t* conn_ = nullptr;
    bool ready_ = false;
    unsigned char shift_ = 0;
    int firstKeycode_ = 0;
    int perKeycode_ = 0;
    std::basic_string<unsigned> keysyms_;
};

}  // namespace testsupport
