#include "pos/shell/common/NumberBox.h"

#include <QLineEdit>
#include <cstdio>

#include "platform/win/Dialogs.h"

namespace NumberBox {

std::string TextRefusal(const std::string& text, const std::string& what, long width) {
    long characters = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", byte);
            return what + " berisi karakter kontrol (" + code + "), yang tidak bisa disimpan: hapus dulu.";
        }
        if ((byte & 0xC0) != 0x80) ++characters;  // a character's first byte (UTF-8)
    }
    if (width > 0 && characters > width)
        return what + " berisi " + std::to_string(characters) + " karakter: paling banyak " + std::to_string(width) +
               " karakter.";
    return {};
}

std::optional<std::string> TakeText(QLineEdit* box, const std::string& what, long width) {
    std::string text = box->text().toStdString();
    const std::string why = TextRefusal(text, what, width);
    if (why.empty()) return text;
    Refuse(box, why);
    return std::nullopt;
}

std::string EmptyRefusal(const std::string& what) { return what + " tidak boleh kosong: isi 0 bila tidak ada."; }

void Refuse(QLineEdit* box, const std::string& why) {
    win::MsgBox(why, win::vbExclamation);
    if (!box) return;
    box->setFocus();
    box->selectAll();
}

}  // namespace NumberBox
