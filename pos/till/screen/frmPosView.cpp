// The view of the sale screen: the item grid and the amount boxes shown
// from the bill model, the header boxes to and from the header variables,
// the grid's layout and its cell editor shown and hidden. The other parts of
// the screen change the model and the variables and then ask this one to
// show them; nothing here starts a command or reads the database.
#include <QHeaderView>
#include <QStyle>

#include "core/invoices/InvoiceLineitems.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CharacterLimit.h"
#include "platform/ui/DateConvert.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/screen/frmPos.h"

namespace {

using ui::Q;
using ui::S;

// A line's rate as the rate boxes show a rate ("10" for 10 %, "0.005" below
// 1 %), so that the cell's text typed again is the same rate; a return
// note's line holds its rate negative, shown with its sign.
std::string LineRateText(rt::Exact rate) {
    return rate < rt::Exact() ? "-" + NumberBox::ExactRateText(-rate) : NumberBox::ExactRateText(rate);
}

}  // namespace

// ---- the lines and the totals ------------------------------------------------------

void frmPos::ReadAmountFormat() { amountFormat_ = modSetting::GetFormatNumeric(); }

void frmPos::ShowLine(int row) {
    const till::BillLine& l = mBill.Line(row - 1);
    const ui::FlexGrid::Batch batch(*grdItems);
    // The grid holds the row and the one after it, where the next line is typed.
    if (row + 1 >= grdItems->Rows()) grdItems->setRows(row + 2);
    auto put = [&](int col, const std::string& text) {
        const QString q = QString::fromStdString(text);
        if (grdItems->TextMatrix(row, col) != q) grdItems->setTextMatrix(row, col, q);
    };
    auto padded = [](const rt::Variant& v) { return modString::PadLeft(rt::Variant(rt::CStr(v)), 15); };
    // A row that holds nothing shows empty.
    const bool blank = l.item.empty() && l.qty.isZero() && l.price.raw == 0 && l.rate.isZero();
    const std::string number = l.lineNumber ? std::to_string(l.lineNumber) : "";
    put(colLine, number);
    // The column holds two digits from the start (ClearGrid).
    if (number.size() > 2) FitLineNumber(QString::fromStdString(number));
    put(colKode, l.item);
    put(colNama, l.description);
    put(colQty, blank ? "" : l.qty.text());
    put(colSatuan, l.unit);
    put(colHarga, blank ? "" : padded(rt::Variant(l.price)));
    put(colDisc, blank ? "" : padded(rt::Variant(l.discount)));
    put(colDiscPrc, blank ? "" : modString::PadLeft(rt::Variant(LineRateText(l.rate)), 15));
    put(colJumlah, blank ? "" : rt::Format(rt::Variant(l.amount), amountFormat_));
    put(colPromo, l.promo);
    const QColor code = l.promotion ? QColor(Qt::red) : QColor(Qt::black);
    if (grdItems->CellForeColor(row, colKode) != code) grdItems->setCellForeColor(row, colKode, code);
}

void frmPos::ShowLines(int from, int to) {
    const ui::FlexGrid::Batch batch(*grdItems);
    for (int row = from; row <= to; ++row) ShowLine(row);
}

void frmPos::ShowTotals() {
    const till::BillTotals t = mBill.Totals();
    SetAmount(txtSubTotal, t.subTotal);
    SetAmount(txtDiscAmount, t.discount);
    SetAmount(txtSrvAmount, t.service);
    SetAmount(txtPpnAmount, t.tax);
    SetAmount(txtTotal, t.total);
    txtDisplay->setText(QString::fromStdString(modString::PadLeft(rt::Variant(t.total), 15)));
    SetAmount(txtTtlQty, t.qty.toCurrency());
}

// ---- the header -------------------------------------------------------------------

std::string frmPos::CommentStamp() {
    return "POS-" + rt::Replace(std::to_string(gComputerNo), " ", "") + "-" + gUserID;
}

std::string frmPos::GetNotaNo() const { return mNota.Number(); }

void frmPos::ShowNotaNo() { txtNo->setText(Q(mNota.Number())); }

namespace {

const char* const kAmountPicture = "#,##0.00";

}  // namespace

// An amount box repaints only when its text changed, and lays the text out
// only when it paints.
void frmPos::SetAmount(ui::AmountBox* box, rt::Currency value) {
    box->setText(Q(rt::Format(rt::Variant(value), kAmountPicture)));
}

double frmPos::Amount(const ui::AmountBox* box) { return rt::Val(rt::Replace(S(box->text()), ",", "")); }

void frmPos::SyncNotaFields(bool toScreen) {
    // Each step on its own: a value that cannot be taken leaves its target
    // as it was, and the error log says which.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            modError::LogError(0, e.what(), "SyncNotaFields", "TOLVANE");
        }
    };
    if (toScreen) {
        step([&] { txtNo->setText(Q(mNota.Number())); });
        step([&] { txtTgl->setDateTime(ui::ToQt(mTgl)); });
        step([&] { txtCustomer->setText(Q(mCustomer)); });
        // The rates and amounts are the model's.
        step([&] {
            const till::BillTotals t = mBill.Totals();
            SetAmount(txtTotal, t.total);
            SetAmount(txtSubTotal, t.subTotal);
            ShowRate(txtDiscPrc, mBill.discountRate);
            SetAmount(txtDiscAmount, t.discount);
            ShowRate(txtPpnPrc, mBill.taxRate);
            SetAmount(txtPpnAmount, t.tax);
            ShowRate(txtSrvPrc, mBill.serviceRate);
            SetAmount(txtSrvAmount, t.service);
        });
        step([&] { mComments = CommentStamp(); });
        step([&] { txtRoomCode->setText(Q(mRoomCode)); });
        step([&] { txtTotalPerson->setText(QString::number(mTotalPerson)); });
        step([&] { txtWaiter->setText(Q(mWaiter)); });
        step([&] { txtSession->setText(Q(mSession)); });
        step([&] { txtStartTime->setDateTime(ui::ToQt(mStartTime)); });
        step([&] { txtEndTime->setDateTime(ui::ToQt(mEndTime)); });
        step([&] { txtTtlHour->setText(QString::number(mTtlHour)); });
        return;
    }
    step([&] { mTgl = ui::FromQt(txtTgl->dateTime()); });
    step([&] { mCustomer = S(txtCustomer->text()); });
    step([&] { mSalesman = rt::UCase(gUserID); });
    step([&] { mComments = CommentStamp(); });
    step([&] { mRoomCode = S(txtRoomCode->text()); });
    step([&] { mTotalPerson = rt::CInt(rt::Variant(rt::Val(S(txtTotalPerson->text())))); });
    step([&] { mWaiter = S(txtWaiter->text()); });
    step([&] { mSession = S(txtSession->text()); });
    step([&] { mStartTime = ui::FromQt(txtStartTime->dateTime()); });
    step([&] { mEndTime = ui::FromQt(txtEndTime->dateTime()); });
    step([&] { mTtlHour = rt::CInt(rt::Variant(S(txtTtlHour->text()))); });
}

void frmPos::ResetNotaVars() {
    mPrintFooter = true;
    mBill.discountRate = mBill.serviceRate = mBill.taxRate = rt::Exact();
    mPayType = 0;
    mTotalPerson = 0;
    mSalesman.clear();
    mCustomer.clear();
    mRoomCode.clear();
    mWaiter.clear();
    mSession.clear();
}

void frmPos::ClearControl() {
    ResetNotaVars();
    SyncNotaFields(true);
    txtDisplay->setText("0");
    txtNo->clear();
    SetAmount(txtTotal, rt::Currency());
    txtRoomCode->clear();
    txtWaiter->clear();
    ShowRate(txtDiscPrc, mBill.discountRate);
    SetAmount(txtDiscAmount, rt::Currency());
    ShowRate(txtPpnPrc, mBill.taxRate);
    SetAmount(txtPpnAmount, rt::Currency());
    ShowRate(txtSrvPrc, mBill.serviceRate);
    SetAmount(txtSrvAmount, rt::Currency());
    SetAmount(txtSubTotal, rt::Currency());
    txtTotalPerson->clear();
    mCustomerBox->Clear();
    SetAmount(txtTtlQty, rt::Currency());
    update();
    cmdLovStock->hide();
}

void frmPos::ClearGrid() {
    mBill.Clear();
    mBillSettings.Clear();
    grdItems->setRedraw(false);
    grdItems->setRows(1);
    grdItems->setCols(GridCols);
    grdItems->setRows(GridRows);
    struct Heading {
        const char* text;
        int width;
        Qt::Alignment align;
    };
    const Qt::Alignment general = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Heading headings[6] = {{"#", 200, general},
                                 {"Kode", 1115, Qt::AlignLeft | Qt::AlignTop},
                                 {"Nama Barang", 3180, general},
                                 {"Qty", 705, right},
                                 {"Satuan", 645, general},
                                 {"Harga ", 1005, right}};
    for (int c = 0; c < 6; ++c) {
        grdItems->setTextMatrix(0, c, headings[c].text);
        grdItems->setColWidth(c, headings[c].width);
        grdItems->setColAlignment(c, headings[c].align);
    }
    const bool rupiah = modSetting::UseDiscRupiah("");
    grdItems->setTextMatrix(0, colDisc, rupiah ? "Discount" : "");
    grdItems->setTextMatrix(0, colDiscPrc, rupiah ? "" : "Disc%");
    grdItems->setColAlignment(colDisc, right);
    grdItems->setColAlignment(colDiscPrc, right);
    grdItems->setColWidth(rupiah ? colDisc : colDiscPrc, -1);
    grdItems->setColWidth(rupiah ? colDiscPrc : colDisc, 0);
    grdItems->setColWidth(colPromo, 0);
    grdItems->setTextMatrix(0, colJumlah, "Jumlah");
    grdItems->setColWidth(colJumlah, 1305);
    grdItems->setColAlignment(colJumlah, right);
    FitLineNumber(QStringLiteral("99"));
    FitColumnsToGrid();
    SetGridCell(1, colKode);
    grdItems->setRedraw(true);
    Text1->hide();
    if (grdItems->isVisible()) grdItems->setFocus();
}

// The widths above are those of a narrower grid: the columns shown grow in
// the same ratio until they fill this grid's width (the amount column takes
// what rounding leaves), so that no heading is cut off and no blank strip
// stands beside them.
void frmPos::FitColumnsToGrid() {
    const int scrollBar = grdItems->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdItems);
    const int header = grdItems->verticalHeader()->isVisible() ? grdItems->verticalHeader()->width() : 0;
    const int room = grdItems->width() - 2 * grdItems->frameWidth() - scrollBar - header;
    int total = 0;
    for (int c = 0; c < GridCols; ++c) total += grdItems->columnWidth(c);
    if (total <= 0 || room <= total) return;
    int used = 0;
    for (int c = 0; c < GridCols; ++c) {
        if (c == colJumlah || grdItems->columnWidth(c) == 0) continue;
        grdItems->setColumnWidth(c, grdItems->columnWidth(c) * room / total);
        used += grdItems->columnWidth(c);
    }
    grdItems->setColumnWidth(colJumlah, room - used);
}

// "#" holds the line's number whole, with the cell's margins: a number wider
// than the column widens it, the description giving up the room.
void frmPos::FitLineNumber(const QString& number) {
    const int margin = grdItems->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdItems) + 1;
    const int width = grdItems->fontMetrics().horizontalAdvance(number) + 2 * margin + 1;
    if (grdItems->columnWidth(colLine) >= width) return;
    const int more = width - grdItems->columnWidth(colLine);
    grdItems->setColumnWidth(colLine, width);
    grdItems->setColumnWidth(colNama, grdItems->columnWidth(colNama) - more);
}

void frmPos::SetGridCell(int row, int col) { grdItems->setCell(row, col); }

// ---- the cell editor -------------------------------------------------------------

namespace {

// A text cell: the column of the line its text is stored in, and its
// heading, which names it to the cashier.
struct TextCell {
    int col;
    const char* column;
    const char* name;
};
constexpr TextCell kTextCells[] = {{frmPos::colKode, "Item Number", "Kode"},
                                   {frmPos::colNama, "Description", "Nama Barang"},
                                   {frmPos::colSatuan, "Unit", "Satuan"}};

const TextCell* TextCellOf(int col) {
    for (const TextCell& cell : kTextCells)
        if (cell.col == col) return &cell;
    return nullptr;
}

}  // namespace

int frmPos::EditorLength(int col) {
    // A text cell takes no more than the line's column holds; a number cell
    // takes what is typed whole, to be read or refused.
    const TextCell* cell = TextCellOf(col);
    return cell ? NumberBox::ColumnWidth(tol::InvoiceLineitems::Def(), cell->column) : 0;
}

bool frmPos::TakeEditedText(const std::string& text) {
    const TextCell* cell = TextCellOf(editCol_);
    const std::string why = cell ? NumberBox::TextRefusal(text, cell->name, EditorLength(editCol_)) : std::string();
    if (why.empty()) return true;
    // The box that tells it takes the focus from the editor, which opens
    // again on the text afterwards, for the cashier to put it right.
    HideEditor();
    grdItems->setFocus();
    NumberBox::Refuse(nullptr, why);
    ShowEditor(Q(text), true);
    return false;
}

void frmPos::ShowEditor(const QString& text, bool selectAll) {
    const QRect cell = grdItems->CellRect();
    Text1->setGeometry(cell);
    const int row = grdItems->Row(), col = grdItems->Col();
    editRow_ = row;
    editCol_ = col;
    // A style sheet set anew restyles the box: only when the cell's colours differ from the last.
    const QString colours =
        QString("QLineEdit { background: %1; color: %2; }")
            .arg(grdItems->CellBackColor(row, col).name(), grdItems->CellForeColor(row, col).name());
    if (Text1->styleSheet() != colours) Text1->setStyleSheet(colours);
    ui::LimitCharacters(Text1, EditorLength(col));
    Text1->setText(text);
    if (selectAll)
        Text1->selectAll();
    else
        Text1->setCursorPosition(text.size());
    Text1->show();
    Text1->raise();
    Text1->setFocus();
}

void frmPos::HideEditor() {
    // Its text stays until it is shown again with the cell's.
    editorClosing_ = true;
    Text1->hide();
    cmdLovStock->hide();
    editorClosing_ = false;
}
