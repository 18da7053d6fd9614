#include "pos/shell/common/NumberBox.h"

#include <QLineEdit>

#include "platform/win/Dialogs.h"

namespace NumberBox {

till::Typed<rt::Exact> TypedPercent(const std::string& text, const std::string& what) {
    till::Typed<rt::Exact> typed = till::TypedRate(text);
    if (typed.Taken() && typed.value > rt::Exact::fromInt(100)) typed.refusal = what + " tidak boleh lebih dari 100 %.";
    return typed;
}

std::string EmptyRefusal(const std::string& what) { return what + " tidak boleh kosong: isi 0 bila tidak ada."; }

void Refuse(QLineEdit* box, const std::string& why) {
    win::MsgBox(why, win::vbExclamation);
    if (!box) return;
    box->setFocus();
    box->selectAll();
}

}  // namespace NumberBox
