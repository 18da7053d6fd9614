/*
 * Sends fake key events over one xcb connection and asks the server which window has the focus.
 * The constructor copies the server's keyboard mapping once, and KeyOf searches that copy for the
 * keycode and Shift state of a keysym. Type goes through Press, which sends its events with Fake
 * and then waits for a reply. A mapping changed on the server later is not seen.
 */
#include "tests/support/XKeys.h"

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace testsupport {
namespace {

// Not const: xcb stores here the id under which it caches the extension's data.
xcb_extension_t gXTest = {"XTEST", 0};

// XTEST FakeInput (minor opcode 2): one key pressed or let go.
struct FakeInput {
    // Fake leaves the opcodes and length zero; xcb_send_request fills them in.
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint8_t type;  // 2 KeyPress, 3 KeyRelease
    uint8_t detail;
    uint8_t pad0[2];
    uint32_t time;
    uint32_t root;
    uint8_t pad1[8];
    int16_t rootX;
    int16_t rootY;
    uint8_t pad2[7];
    uint8_t deviceid;
};
static_assert(sizeof(FakeInput) == 36);

constexpr unsigned kShiftL = 0xffe1;

}  // namespace

XKeys::XKeys(const std::string& display) {
    conn_ = xcb_connect(display.c_str(), nullptr);
    if (!conn_ || xcb_connection_has_error(conn_)) return;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(conn_, &gXTest);
    if (!xtest || !xtest->present) return;
    const xcb_setup_t* setup = xcb_get_setup(conn_);
    firstKeycode_ = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(conn_, xcb_get_keyboard_mapping(conn_, setup->min_keycode, count), nullptr),
        &std::free);
    if (!map) return;
    perKeycode_ = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    bool shift = false;
    // Without a keycode for left Shift the object stays unready, as Press could not type column 1.
    ready_ = KeyOf(kShiftL, shift_, shift);
}

XKeys::~XKeys() {
    if (conn_) xcb_disconnect(conn_);
}

// keysyms_ holds perKeycode_ entries for each keycode in turn. Column 0 is searched whole before
// column 1, so a key that needs no Shift wins. With first keycode 8 and 7 entries each, a match at
// index 15 is i = 2, column 1: keycode 10 with Shift.
bool XKeys::KeyOf(unsigned keysym, unsigned char& keycode, bool& shift) const {
    for (int column : {0, 1})
        for (size_t i = 0; perKeycode_ > column && i * perKeycode_ + column < keysyms_.size(); ++i)
            if (keysyms_[i * perKeycode_ + column] == keysym) {
                keycode = static_cast<unsigned char>(firstKeycode_ + i);
                shift = column == 1;
                return true;
            }
    return false;
}

void XKeys::Fake(bool press, unsigned char keycode) {
    FakeInput request{};
    request.type = press ? 2 : 3;
    request.detail = keycode;
    // xcb may use the two entries before the pointer it is given, so the request starts at
    // parts[2].
    iovec parts[4];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    xcb_protocol_request_t kind = {2, &gXTest, 2, 1};
    xcb_send_request(conn_, 0, parts + 2, &kind);
}

void XKeys::Press(unsigned keysym, unsigned modifier) {
    unsigned char keycode = 0;
    unsigned char held = 0;
    bool shift = false;
    bool unused = false;
    // A keysym missing from the mapping sends nothing.
    if (!ready_ || !KeyOf(keysym, keycode, shift)) return;
    if (modifier && !KeyOf(modifier, held, unused)) return;
    // Modifiers go down before the key and up after it, or the key would arrive without them. held
    // is 0 when no modifier was asked for, as X keycodes start at 8.
    if (held) Fake(true, held);
    if (shift) Fake(true, shift_);
    Fake(true, keycode);
    Fake(false, keycode);
    if (shift) Fake(false, shift_);
    if (held) Fake(false, held);
    // Through to the server before the next step of the test.
    free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
}

void XKeys::PointerToCorner() {
    if (!conn_) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    xcb_warp_pointer(conn_, XCB_NONE, screen->root, 0, 0, 0, 0, static_cast<int16_t>(screen->width_in_pixels - 1),
                     static_cast<int16_t>(screen->height_in_pixels - 1));
    // The reply comes only after the server has handled the warp sent before it.
    free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
}

unsigned XKeys::Focus() {
    if (!ready_) return 0;
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr), &std::free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    // 1 is PointerRoot: the keyboard follows the pointer, no window holds it.
    return reply && reply->focus != root && reply->focus > 1 ? reply->focus : 0;
}

std::string XKeys::FocusTitle() {
    const unsigned window = Focus();
    if (!window) return "";
    // The length is in 4-byte units: 256 reads at most 1024 bytes of title.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr),
        &std::free);
    if (!reply) return "";
    const char* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The property value has no closing NUL, so its length sets the end.
    return std::string(text, text + xcb_get_property_value_length(reply.get()));
}

void XKeys::Type(const std::string& text) {
    for (const char c : text) Press(static_cast<unsigned char>(c));  // Latin-1 keysyms are the characters
}

}  // namespace testsupport
