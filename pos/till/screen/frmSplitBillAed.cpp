#include "pos/till/screen/frmSplitBillAed.h"

#include <QApplication>

#include "core/invoices/Invoice.h"
#include "core/invoices/InvoiceLineitems.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/ArrayGridModel.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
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

// A number typed into a cell, read by the sale grid's rules: a quantity
// above 0, a price that an amount column holds, a rate as every rate box
// takes it (the fraction). The value as the number the cell then holds, or
// the refusal in the cashier's words.
struct CellNumber {
    rt::Variant value;
    std::string refusal;
};

CellNumber TypedCell(int col, const std::string& text) {
    if (col == cHarga) {
        const till::Typed<rt::Currency> price = till::TypedStoredAmount(text);
        return {rt::Variant(price.value), price.refusal};
    }
    till::Typed<rt::Exact> typed = col == cQty ? till::TypedQuantity(text) : till::TypedPercent(text, "Discount");
    if (col == cQty && typed.Taken() && typed.value <= rt::Exact()) typed.refusal = "Qty harus lebih dari 0.";
    return {rt::Variant(typed.value.toDouble()), typed.refusal};
}

bool IsNumberColumn(int col) { return col == cQty || col == cHarga || col == cDisc; }

// The text cells a new bill's line stores, each with its column and heading.
struct LineText {
    int col;
    const char* column;
    const char* heading;
};
constexpr LineText kLineTexts[] = {{cNama, "Description", "Nama"}, {cUnit, "Unit", "Unit"}};

// The new bill's number box, with the column that stores it.
std::vector<NumberBox::TextColumn> NumberColumn(QLineEdit* box) { return {{box, "Nomor Bill", "Invoice Number"}}; }

// A number cell's value: text (typed, or put there as text) read as typed;
// a number the window put there (the bill's line, a line picked from the
// stored bill) as it stands, a quantity still above 0.
CellNumber CellValue(const rt::Variant& v, int col) {
    if (v.type() == rt::VarType::String) return TypedCell(col, v.asString());
    if (col == cQty && rt::ExactOf(v) <= rt::Exact()) return {v, "Qty harus lebih dari 0."};
    return {v, {}};
}

// A stored value of the picked line as the number it holds (the stored
// reading of a rate: never read again as typed).
rt::Variant StoredNumber(const QString& text) {
    return rt::Variant(rt::ExactOf(rt::Variant(text.toStdString())).toDouble());
}

// The Disc% cell shows the rate it holds (a fraction) as the sale screen
// shows a rate, "10" for 10 % and "0.005" below 1 %, so that its text typed
// again is the same rate; text not yet read stands as typed.
QString RateCellText(const rt::Variant& v) {
    if (v.isEmpty() || v.isNull() || v.type() == rt::VarType::String) return ui::CellText(v);
    return QString::fromStdString(NumberBox::ExactRateText(rt::ExactOf(v)));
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
    NumberBox::FitToColumns(tol::Invoice::Def(), NumberColumn(txtBill));
    ui::Label(picMainSkin, "Pilih item-item yang diikut sertakan dalam bill ini:", QRect(20, 64, w - 40, 22));
    dgItems = new ui::ArrayGrid(picMainSkin, "dgItems");
    dgItems->setGeometry(20, 90, w - 40, 200);
    std::vector<ui::ArrayGrid::Column> columns = {{"Kode", 80, ui::ArrayGrid::DropDown},
                                                  {"Nama", 150},
                                                  {"Qty", 50, ui::ArrayGrid::Text, "General Number"},
                                                  {"Unit", 50},
                                                  {"Harga", 80, ui::ArrayGrid::Text, "#,##0"},
                                                  {"Disc%", 50, ui::ArrayGrid::Text, "General Number"},
                                                  {"Taxable", 50, ui::ArrayGrid::Tick}};
    columns[cDisc].text = RateCellText;
    dgItems->SetColumns(columns);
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
            items->SetValue(row, c,
                            c == cTaxable       ? rt::Variant(IsFlagged(picked[c].toStdString()))
                            : IsNumberColumn(c) ? StoredNumber(picked[c])
                                                : rt::Variant(picked[c].toStdString()));
        dgItems->Refresh();
    });
    // A number cell reads what was typed whatever leaves it (Enter, Tab, a
    // click elsewhere, Simpan): refused, the cell keeps its value and the
    // cashier is told why (once: the box taking the focus from the edit
    // commits it again meanwhile).
    dgItems->BeforeColUpdate = [this](int, int col, const rt::Variant& typed) {
        if (!IsNumberColumn(col)) return true;
        if (telling_) return false;
        const std::string refusal = TypedCell(col, typed.asString()).refusal;
        if (refusal.empty()) return true;
        telling_ = true;
        win::MsgBox(refusal, win::vbExclamation);
        telling_ = false;
        refused_ = true;
        return false;
    };
    // Taken, the cell holds the number read: Simpan takes it as it stands.
    connect(dgItems, &ui::ArrayGrid::AfterColUpdate, this, [this](int row, int col) {
        if (!IsNumberColumn(col)) return;
        const rt::Variant& v = items->Value(row, col);
        if (v.type() == rt::VarType::String) items->SetValue(row, col, TypedCell(col, v.asString()).value);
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
        // The list shows each stored line's rate as the cell does; a pick
        // takes the stored value.
        std::vector<QStringList> shown;
        for (const std::vector<std::string>& line : TillQueries::BillLineTexts(billNumber_)) {
            QStringList row;
            for (const std::string& text : line) row << QString::fromStdString(text);
            dropRows_.push_back(row);
            if (row.size() > cDisc && !row[cDisc].isEmpty())
                row[cDisc] = QString::fromStdString(NumberBox::RateText(rt::Variant(line[cDisc])));
            shown.push_back(row);
        }
        dgItems->SetDropDownRows(cKode, {"Kode", "Nama", "Qty", "Unit", "Harga", "Disc%", "Taxable"}, shown);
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
    if (!NumberBox::TextsTaken(tol::Invoice::Def(), NumberColumn(txtBill))) return false;
    refused_ = false;
    dgItems->CommitEdit();
    if (refused_) return false;  // the cell still open was refused (and told): nothing is saved
    BillSplit::NewBill bill{number, {}};
    const rt::Array2D& a = *items;
    for (long r = 0; r < a.RowCount(); ++r) {
        BillSplit::Line l;
        l.item = rt::Trim(ArrayCell(a, r, cKode));
        if (l.item.empty()) {
            win::MsgBox("Tidak ada baris item.", win::vbExclamation);
            return false;
        }
        // A text a line cannot store (a control character, one past its
        // column) refuses the whole save, as a number does.
        for (const LineText& cell : kLineTexts) {
            const std::string why =
                NumberBox::TextRefusal(ArrayCell(a, r, cell.col), cell.heading,
                                       NumberBox::ColumnWidth(tol::InvoiceLineitems::Def(), cell.column));
            if (why.empty()) continue;
            win::MsgBox("Baris " + std::to_string(r + 1) + ": " + why, win::vbExclamation);
            return false;
        }
        l.description = ArrayCell(a, r, cNama);
        // The numbers as the cells hold them, read by the cells' own rules:
        // one the bill cannot take refuses the whole save.
        const CellNumber qty = CellValue(a.Value(r, cQty), cQty);
        const CellNumber price = CellValue(a.Value(r, cHarga), cHarga);
        const CellNumber disc = CellValue(a.Value(r, cDisc), cDisc);
        for (const std::string* refusal : {&qty.refusal, &price.refusal, &disc.refusal}) {
            if (refusal->empty()) continue;
            win::MsgBox("Baris " + std::to_string(r + 1) + ": " + *refusal, win::vbExclamation);
            return false;
        }
        l.quantity = rt::ExactOf(qty.value);
        l.unit = ArrayCell(a, r, cUnit);
        l.price = rt::ExactOf(price.value).toCurrency();
        l.discount = rt::ExactOf(disc.value);
        l.taxable = IsFlagged(ArrayCell(a, r, cTaxable));
        bill.lines.push_back(l);
    }
    bill_ = std::move(bill);
    saved_ = true;
    return true;
}
