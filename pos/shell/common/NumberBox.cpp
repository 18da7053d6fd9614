#include "pos/shell/common/NumberBox.h"

#include <QLineEdit>

#include "platform/win/Dialogs.h"

namespace NumberBox {

std::string EmptyRefusal(const std::string& what) { return what + " tidak boleh kosong: isi 0 bila tidak ada."; }

void Refuse(QLineEdit* box, const std::string& why) {
    win::MsgBox(why, win::vbExclamation);
    if (!box) return;
    box->setFocus();
    box->selectAll();
}

}  // namespace NumberBox
