#include "pos/till/screen/BillHeaderBoxes.h"

#include "core/bookings/FBRoomReservation.h"
#include "core/invoices/Invoice.h"
#include "pos/shell/common/NumberBox.h"

namespace BillHeaderBoxes {

void FitToColumns(QLineEdit* table, QLineEdit* customer, QLineEdit* waiter) {
    NumberBox::FitToColumns(tol::Invoice::Def(),
                            {{customer, "Pelanggan", "Sold to Customer"}, {customer, "Pelanggan", "Ship to Customer"}});
    NumberBox::FitToColumns(
        tol::FBRoomReservation::Def(),
        {{table, "Meja", "Room Number"}, {customer, "Pelanggan", "Customer Code"}, {waiter, "Waiter", "Waiter"}});
}

void FitNumberToColumn(QLineEdit* number) {
    NumberBox::FitToColumns(tol::Invoice::Def(), {{number, "No. Nota", "Invoice Number"}});
}

}  // namespace BillHeaderBoxes
