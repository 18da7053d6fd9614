#include "pos/till/screen/frmSplitBillAed.h"

#include <QApplication>
#include <type_traits>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/bill/TypedNumber.h"
#include "pos/till/store/TillQueries.h"

namespace {

enum SplitCol { cKode, cNama, cQty, cUnit, cHarga, cDisc, cTaxable, cCols };

std::string ArrayCell(const rt::Array2D& a, long r, long c) {
    const rt::Variant& v = a.Value(r, c);
    return v.isEmpty() || v.isNull() ? std::string() : rt::CStr(v);
}

// True and False as words, or a number (non-zero is true).
bool IsFlagged(const std::string& s) {
    const std::string u = rt::UCase(rt::Trim(s));
    if (u == "TRUE") return true;
    if (u == "FALSE" || u.empty()) return false;
    return rt::Val(u) != 0;
}

// A number cell: the text typed into it read as the sale screen reads it,
// a value put there by the window as the decimal it shows.
template <class T>
till::Typed<T> SplitCellNumber(const rt::Variant& v, till::Typed<T> (*typed)(const std::string&)) {
    if (v.type() == rt::VarType::String) return typed(v.asString());
    if constexpr (std::is_same_v<T, rt::Currency>)
        return {rt::ExactOf(v).toCurrency(), {}};
    else
        return {rt::ExactOf(v), {}};
}

}  // namespace

frmSplitBillAed::frmSplitBillAed(const std::string& billNumber, BillSplit::NewBill bill, QWidget* parent)
    : SkinnedDialog(parent), billNumber_(billNumber), bill_(std::move(bill)) {
    setObjectName("frmSplitBillAed");
    setWindowTitle("Add/Edit Split Bill");
    setModal(true);
    ApplySkin(gSkinBack4);
    bar->setText("Add/Edit Split Bill");
    const int w = width();
    ui::Label(picMainSkin, "Nomor Bill Baru#", QRect(20, 36, 130, 22));
    txtBill = ui::Box(picMainSkin, "txtBill", QRect(150, 34, 160, 24));
    txtBill->setText(QString::fromStdString(bill_.number));
    ui::Label(picMainSkin, "Pilih item-item yang diikut sertakan dalam bill ini:", QRect(20, 64, w - 40, 22));
    dgItems = new ui::ArrayGrid(picMainSkin, "dgItems");
    dgItems->setGeometry(20, 90, w - 40, 200);
    dgItems->SetColumns({{"Kode", 80, ui::ArrayGrid::DropDown},
                         {"Nama", 150},
                         {"Qty", 50, ui::ArrayGrid::Text, "General Number"},
                         {"Unit", 50},
                         {"Harga", 80, ui::ArrayGrid::Text, "#,##0"},
                         {"Disc%", 50, ui::ArrayGrid::Text, "General Number"},
                         {"Taxable", 50, ui::ArrayGrid::Tick}});
    dgItems->SetAllowAddNew(true);
    dgItems->SetAllowDelete(true);
    items = std::make_shared<rt::Array2D>(long(bill_.lines.size()) - 1, long(cCols));
    for (size_t i = 0; i < bill_.lines.size(); ++i) {
        const BillSplit::Line& l = bill_.lines[i];
        const long r = long(i);
        items->SetValue(r, cKode, rt::Variant(l.item));
        items->SetValue(r, cNama, rt::Variant(l.description));
        items->SetValue(r, cQty, rt::Variant(l.quantity.toDouble()));
        items->SetValue(r, cUnit, rt::Variant(l.unit));
        items->SetValue(r, cHarga, rt::Variant(l.price));
        items->SetValue(r, cDisc, rt::Variant(l.discount.toDouble()));
        items->SetValue(r, cTaxable, rt::Variant(l.taxable));
    }
    if (bill_.lines.empty()) items->ReDim(0, cCols);  // one empty row to start from
    dgItems->SetArray(items);
    connect(dgItems, &ui::ArrayGrid::DropDownPicked, this, [this](int row, int, int listRow) {
        const QStringList& picked = dropRows_.at(size_t(listRow));
        for (int c = cNama; c <= cTaxable && c < picked.size(); ++c)
            items->SetValue(
                row, c,
                c == cTaxable ? rt::Variant(IsFlagged(picked[c].toStdString())) : rt::Variant(picked[c].toStdString()));
        dgItems->Refresh();
    });
    cmdButtons[3] = ui::Button(picMainSkin, "cmdSimpan", "&S i m p an", QRect(w / 2 - 130, 300, 120, 30), [this] {
        if (Simpan()) modEtc::CloseForm(this);
    });
    cmdButtons[4] = ui::Button(picMainSkin, "cmdBatal", "&B a t a l", QRect(w / 2 + 10, 300, 120, 30),
                               [this] { modEtc::CloseForm(this); });
    BindItems();
}

void frmSplitBillAed::BindItems() {
    if (rt::Trim(billNumber_).empty()) {
        win::MsgBox("Invalid Bill Number !", win::vbExclamation);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        dropRows_.clear();
        for (const std::vector<std::string>& line : TillQueries::BillLineTexts(billNumber_)) {
            QStringList row;
            for (const std::string& text : line) row << QString::fromStdString(text);
            dropRows_.push_back(row);
        }
        dgItems->SetDropDownRows(cKode, {"Kode", "Nama", "Qty", "Unit", "Harga", "Disc%", "Taxable"}, dropRows_);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        modError::ShowError();
        return;
    }
    QApplication::restoreOverrideCursor();
}

bool frmSplitBillAed::Simpan() {
    const std::string number = rt::Trim(txtBill->text().toStdString());
    if (number.empty()) {
        win::MsgBox("Nomor Bill tolong diisi ", win::vbExclamation);
        txtBill->setFocus();
        return false;
    }
    dgItems->CommitEdit();
    BillSplit::NewBill bill{number, {}};
    const rt::Array2D& a = *items;
    for (long r = 0; r < a.RowCount(); ++r) {
        BillSplit::Line l;
        l.item = rt::Trim(ArrayCell(a, r, cKode));
        if (l.item.empty()) {
            win::MsgBox("Tidak ada baris item.", win::vbExclamation);
            return false;
        }
        l.description = ArrayCell(a, r, cNama);
        // The numbers as the decimals the cells show; one typed that the
        // bill cannot hold is refused, as on the sale screen.
        const till::Typed<rt::Exact> qty = SplitCellNumber(a.Value(r, cQty), till::TypedQuantity);
        const till::Typed<rt::Currency> price = SplitCellNumber(a.Value(r, cHarga), till::TypedAmount);
        const till::Typed<rt::Exact> disc = SplitCellNumber(a.Value(r, cDisc), till::TypedRate);
        for (const std::string* refusal : {&qty.refusal, &price.refusal, &disc.refusal}) {
            if (refusal->empty()) continue;
            win::MsgBox("Baris " + std::to_string(r + 1) + ": " + *refusal, win::vbExclamation);
            return false;
        }
        l.quantity = qty.value;
        l.unit = ArrayCell(a, r, cUnit);
        l.price = price.value;
        l.discount = disc.value;
        l.taxable = IsFlagged(ArrayCell(a, r, cTaxable));
        bill.lines.push_back(l);
    }
    bill_ = std::move(bill);
    saved_ = true;
    return true;
}
