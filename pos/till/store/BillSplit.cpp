#include "pos/till/store/BillSplit.h"

#include <map>
#include <set>

#include "core/bookings/FBRoomReservation.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/invoices/Invoice.h"
#include "core/invoices/InvoiceLineitems.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Exact.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/bill/LinePricing.h"
#include "pos/till/store/ActivityLog.h"
#include "pos/till/store/BillFigures.h"
#include "pos/till/store/TillRetry.h"
#include "pos/till/store/TillSql.h"

namespace BillSplit {
namespace {

const char* const kQuantityMessage = "Jumlah quantity item tidak sama (kurang/lebih) \nPeriksa lagi !";

bool Listed(const NewBill& b) { return !b.lines.empty(); }

std::string Key(const std::string& item) { return rt::UCase(rt::Trim(item)); }

[[noreturn]] void Refuse(const std::string& text) { throw rt::Error(5, text, "ProsesSplit"); }

void SaveOrFail(tol::TableRecord& record, const std::string& what) {
    if (!record.Save(false)) TillRetry::RaiseRefused(5, what + " tidak bisa disimpan.", "ProsesSplit");
}

// The cashier who first saved the bill: the split's bills are filed under
// the same one, not under the waiter.
std::string StoredSalesman(const std::string& number) {
    auto rs = gAdoConnection->Execute("select Salesman from Invoice where [Invoice Number]=" + tol::SqlQuote(number));
    return rs->EOF_() ? std::string() : rt::CStr(rt::Nz(rs->Fields(0L).Value(), rt::Variant("")));
}

// A line of the bill that a Regular Nominal promotion priced: its item,
// price, rate and descriptor as stored. Such a line takes the promotion's
// amount off each unit, never through the rate its Disc% shows: a part of
// it split onto a new bill (the same item, price and rate) does the same.
struct NominalLine {
    std::string item;
    rt::Currency price;
    rt::Exact rate;
    std::string promo;
};

// The bill's lines priced by a Regular Nominal promotion, read once.
std::vector<NominalLine> NominalLines(const std::string& bill) {
    auto rs = gAdoConnection->Execute(
        "select [Item Number],Price,Discount,Comments from [Invoice Lineitems] where [Invoice Number]=" +
        tol::SqlQuote(bill) + " and Comments like '*Category=1;Tipe=1;*'");
    std::vector<NominalLine> lines;
    for (; !rs->EOF_(); rs->MoveNext()) {
        NominalLine l{rt::CStr(rt::Nz(rs->Fields(0L).Value(), rt::Variant(""))),
                      rt::CCur(rt::Nz(rs->Fields(1L).Value(), rt::Variant(0.0))), rt::ExactOf(rs->Fields(2L).Value()),
                      rt::CStr(rt::Nz(rs->Fields(3L).Value(), rt::Variant("")))};
        if (till::NominalOffEachUnit(l.promo)) lines.push_back(std::move(l));
    }
    return lines;
}

// The descriptor a split line keeps: that of the bill's nominal line of its
// item, price and rate; empty when none.
std::string NominalPromotion(const std::vector<NominalLine>& nominal, const Line& l) {
    for (const NominalLine& n : nominal)
        if (Key(n.item) == Key(l.item) && n.price == l.price && n.rate == l.discount) return n.promo;
    return {};
}

void WriteBill(const Source& s, const std::string& salesman, const std::vector<NominalLine>& nominal,
               const NewBill& b) {
    // Each line worked out as the bill works out its lines: the line keeps
    // the discount and amount it had there; the new bill's discount, service
    // and tax are the bill model's for these lines.
    std::vector<till::BillLine> charged;
    for (const Line& l : b.lines) {
        const std::string promo = NominalPromotion(nominal, l);
        const till::LineAmount a = till::CalcLine(l.quantity, l.price, l.discount, promo);
        till::BillLine c;
        c.item = l.item;
        c.qty = l.quantity;
        c.price = l.price;
        c.rate = l.discount;
        c.discount = a.discount;
        c.amount = a.amount;
        c.promo = promo;
        charged.push_back(c);
    }
    tol::Invoice inv;
    inv.setInvoiceNumber(b.number);
    inv.setSoldtoCustomer(s.customer);
    inv.setShiptoCustomer(s.customer);
    inv.setInvoiceDate(s.date);
    inv.setInvoiceType("I");
    inv.setTypeofInvoice("Simple");
    inv.setAccountID(int32_t(0));
    inv.setSourceOfOrder("POS");
    inv.setPaymentTerms("CASH");
    inv.setSalesman(salesman);
    inv.setSalesTaxCode("PPN");
    inv.setDepartment("DEFAULT");
    SaveOrFail(inv, "Nota " + b.number);

    tol::FBRoomReservation room;
    const rt::DateTime now = rt::Now();
    room.setInvoiceNumber(b.number);
    room.setRoomNumber(s.roomCode);
    room.setCustomerCode(s.customer);
    room.setWaiter(s.waiter);
    room.setStartTime(now);
    room.setEndTime(now);
    room.setTotalHours(int32_t(1));
    room.setDept("RESTO");
    room.setTotalPerson(int32_t(s.totalPerson));
    room.setSession("DEFAULT");
    room.setCewek("DEFAULT");
    room.setMamih("DEFAULT");
    SaveOrFail(room, "Booking meja nota " + b.number);
    TillSql::Exec("UPDATE [FB Room] set status=1,nota=" + tol::SqlQuote(b.number) +
                  " where [room code]=" + tol::SqlQuote(s.roomCode));

    for (size_t i = 0; i < b.lines.size(); ++i) {
        const Line& l = b.lines[i];
        tol::InvoiceLineitems line;
        line.setInvoiceNumber(b.number);
        line.setItemNumber(l.item);
        line.setDescription(l.description);
        line.setQuantity(l.quantity.toSingle());
        line.setUnit(l.unit);
        line.setPrice(l.price);
        line.setDiscount(l.discount.toSingle());
        line.setTaxable(l.taxable);
        line.setDiscountAmount(charged[i].discount);
        line.setAmount(charged[i].amount);
        if (!charged[i].promo.empty()) line.setComments(charged[i].promo);
        SaveOrFail(line, "Item " + l.item + " nota " + b.number);
    }
    // The header's figures.
    BillFigures::Store(*gAdoConnection, b.number, BillFigures::Of(charged, {s.discPrc, s.srvPrc, s.ppnPrc}));
}

}  // namespace

std::string FreeNumber(const std::string& bill, const std::vector<NewBill>& bills) {
    std::set<std::string> held;
    for (const NewBill& b : bills)
        if (Listed(b)) held.insert(Key(b.number));
    for (size_t k = 1;; ++k) {
        const std::string number = bill + "-" + std::to_string(k);
        if (!held.count(Key(number))) return number;
    }
}

std::string Check(const std::vector<BillRow>& bill, const std::vector<NewBill>& bills) {
    bool any = false;
    for (const NewBill& b : bills) any = any || Listed(b);
    if (!any) return "Belum ada nota baru.";
    // The bill's quantity of each item against the sum over the new bills.
    std::map<std::string, std::pair<rt::Exact, rt::Exact>> tally;
    for (const BillRow& r : bill) {
        if (rt::Trim(r.item).empty()) break;
        tally[Key(r.item)].first += r.quantity;
    }
    std::set<std::string> numbers;
    for (const NewBill& b : bills) {
        if (!Listed(b)) continue;
        if (rt::Trim(b.number).empty()) return "Nomor Bill tolong diisi ";
        if (!numbers.insert(Key(b.number)).second) return "Nomor bill " + b.number + " dipakai dua kali.";
        for (const Line& l : b.lines) {
            auto t = tally.find(Key(l.item));
            if (t == tally.end()) return "Item " + l.item + " tidak ada di nota ini.";
            t->second.second += l.quantity;
        }
        if (TillSql::BillExists(b.number))
            return "Nomor invoice ini " + b.number + " sudah ada, tidak bisa diteruskan \n Periksa lagi !!!";
    }
    // Exact sums of the quantities as shown.
    for (const auto& [item, q] : tally)
        if (q.first != q.second) return kQuantityMessage;
    return "";
}

void Process(const Source& source, const std::vector<BillRow>& bill, const std::vector<NewBill>& bills) {
    ado::Connection& conn = *gAdoConnection;
    TillRetry::Run(conn, source.number, "ProsesSplit", [&] {
        ado::InTransaction(conn, [&] {
            // The bill first: the lines split are those the screen showed (a
            // bill changed at another till meanwhile would leave its new
            // lines on none of the new bills), and a split made meanwhile at
            // another till is told as such, not as its new numbers taken.
            BillStamp::Check(*gAdoConnection, source.number, source.loaded);
            switch (TillSql::StateOf(*gAdoConnection, source.number)) {
            case TillSql::BillState::Paid: Refuse("Nota sudah dibayar, tidak bisa di split.");
            case TillSql::BillState::Cancelled: Refuse("Nota sudah dibatalkan, tidak bisa di split.");
            default: break;
            }
            // Checked again inside: another till may have taken a number meanwhile.
            const std::string refusal = Check(bill, bills);
            if (!refusal.empty()) Refuse(refusal);
            const std::string salesman = StoredSalesman(source.number);
            const std::vector<NominalLine> nominal = NominalLines(source.number);
            for (const NewBill& b : bills)
                if (Listed(b)) WriteBill(source, salesman, nominal, b);
            TillSql::Exec("update invoice set [payment terms]='CANCELED',paid=-1 WHERE [invoice number]=" +
                          tol::SqlQuote(source.number));
            ActivityLog::Add(conn, "Split bill nomor " + source.number);
        });
    });
}

}  // namespace BillSplit
