#include "pos/till/screen/BillHeaderBoxes.h"

#include <QLineEdit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/bookings/FBRoomReservation.h"
#include "core/invoices/Invoice.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/till/bill/TypedNumber.h"

namespace BillHeaderBoxes {
namespace {

// A box, with a column of the bill's header row or of its booking that its
// text is stored in.
struct Stored {
    const tol::TableDef& def;
    NumberBox::TextColumn text;
};

// Each box with its columns, the boxes in the order a person reads them.
std::vector<Stored> Columns(const Boxes& b) {
    const tol::TableDef& invoice = tol::Invoice::Def();
    const tol::TableDef& booking = tol::FBRoomReservation::Def();
    std::vector<Stored> stored;
    if (b.number) stored.push_back({invoice, {b.number, "No. Nota", "Invoice Number"}});
    stored.push_back({booking, {b.table, "Meja", "Room Number"}});
    for (const char* column : {"Sold to Customer", "Ship to Customer"})
        stored.push_back({invoice, {b.customer, "Pelanggan", column}});
    stored.push_back({booking, {b.customer, "Pelanggan", "Customer Code"}});
    stored.push_back({booking, {b.waiter, "Waiter", "Waiter"}});
    return stored;
}

}  // namespace

void FitToColumns(const Boxes& boxes) {
    for (const Stored& s : Columns(boxes)) NumberBox::FitToColumns(s.def, {s.text});
}

bool TextsTaken(const Boxes& boxes, const QLineEdit* only) {
    // A box closed to typing (a reopened bill's) shows what the bill stored.
    for (const Stored& s : Columns(boxes))
        if ((!only || s.text.box == only) && s.text.box->isEnabled() && !NumberBox::TextsTaken(s.def, {s.text}))
            return false;
    return true;
}

bool GuestsTaken(QLineEdit* box) {
    if (!box->isEnabled()) return true;
    const std::string text = rt::Trim(box->text().toStdString());
    if (text.empty()) return true;
    // Read as every number typed at the till is read (groups of three, the decimal sign).
    const till::Typed<rt::Exact> typed = till::TypedQuantity(text);
    const rt::Exact guests = typed.value;
    if (typed.Taken() && guests >= rt::Exact() && guests.raw % rt::Exact::Scale == 0 &&
        guests <= rt::Exact::fromInt(std::numeric_limits<int32_t>::max())) {
        box->setText(QString::fromStdString(guests.text()));
        return true;
    }
    NumberBox::Refuse(box, "Jumlah orang harus bilangan bulat, 0 atau lebih.");
    return false;
}

}  // namespace BillHeaderBoxes
