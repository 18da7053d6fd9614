// A day of bills made by the till itself: items entered with their own
// discounts and every kind of promotion, decimal quantities, bill discount,
// service charge and tax worked out by the bill model, saved by the till's
// save and paid by its payment in every way (two ways on one bill among
// them), a bill left unpaid and two voided at the till. Every sales report
// must show what those bills charged: its figures are compared with sums over
// the stored bills and payments.
#include <optional>

#include "core/framework/SharedConnection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/reports/ItemSalesReport.h"
#include "pos/shell/reports/c_rpt_JualJenisBayar.h"
#include "pos/shell/reports/c_rpt_Penjualan.h"
#include "pos/shell/reports/c_rpt_PenjualanKasir.h"
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"
#include "pos/till/bill/Bill.h"
#include "pos/till/screen/BillCommands.h"
#include "pos/till/store/ItemEntry.h"
#include "pos/till/store/PaymentPosting.h"
#include "pos/till/store/modNota.h"
#include "tests/pos/FormDriver.h"
#include "tests/pos/ReportFixture.h"
#include "tests/pos/TillBillFixture.h"

namespace {

using Row = std::vector<std::string>;

// How a bill is paid: in cash, by card, or in several ways (way, amount; the
// last way takes what is left).
struct Payment {
    PayKind kind = payCash;
    std::string card;                                  // card type
    std::vector<std::pair<std::string, double>> ways;  // several ways
};

struct Sale {
    const char* cashier;
    const char* discount;  // the bill's rates as typed in their boxes
    const char* service;
    const char* tax;
    std::vector<std::pair<const char*, const char*>> lines;  // item, quantity ("" : the one the entry gives)
    Payment payment;
};

class TillDayTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        tol::gobjConnection.replace(gAdoConnection);
        Exec("UPDATE Preferences SET [Inventory Sales]=4100");
        Exec("INSERT INTO [Inventory Categories] (Kode, Category) VALUES ('MKN', 'Makanan')");
        Exec("INSERT INTO [Inventory Categories] (Kode, Category) VALUES ('MNM', 'Minuman')");
        // code, retail, [Discount Percent] (a percent, or a fraction up to 1), taxable, category
        AddItem("D12", 12345, 10, true, "MKN");
        AddItem("S188", 18810, 0, false, "MKN");
        AddItem("R15", 15000, 0, true, "MKN");
        AddItem("N15", 15000, 0, true, "MNM");
        AddItem("E10", 10000, 0.1, true, "MNM");
        AddItem("P20", 20000, 0, true, "MNM");
        AddItem("X8", 8000, 5, true, "MNM");
        AddItem("O9", 9999, 0, true, "MKN");
        AddItem("G7", 7250, 0, true, "");
        AddItem("T3", 3333, 0.15, true, "MNM");
        // Range Qty Nominal: 2,000 off the line from 2 units; Regular Nominal:
        // 1,000 off the price; Range Qty Rate: 10 % from 3 units; Extra Qty:
        // the item's own rate below 4 units, none from there; Set One Price;
        // Regular Rate 0.15.
        AddPromotion("RQN", "R15", 3, 1, 2000, 2);
        AddPromotion("RGN", "N15", 1, 1, 1000, 0);
        AddPromotion("RQR", "P20", 3, 2, 10, 3);
        AddPromotion("XQ", "X8", 2, 0, 1, 4);
        AddPromotion("OP", "O9", 4, 0, 7500, 0);
        AddPromotion("RGR", "G7", 1, 2, 0.15, 0);
        Tick(0);
    }
    void TearDown() override {
        rt::SetClock(std::nullopt);
        tol::gobjConnection.reset();
        ReportFixture::TearDown();
    }

    void AddItem(const std::string& code, double retail, double discount, bool taxable, const std::string& category) {
        Exec(
            "INSERT INTO Inventory ([Item Number],Description,Retail,[Discount Percent],Taxable,Category,"
            "[Unit of Measure]) VALUES (" +
            Q(code) + "," + Q("Barang " + code) + "," + Num(retail) + "," + Num(discount) + "," +
            (taxable ? "True" : "False") + "," + Q(category) + ",'PCS')");
    }
    void AddPromotion(const std::string& code, const std::string& item, int category, int tipe, double nilai,
                      double qty) {
        Exec("INSERT INTO Promosi_Disc (Promosi_Code,Date_From,Date_To,Category,Tipe,nilai,qty) VALUES (" + Q(code) +
             "," + D(2026, 12, 1) + "," + D(2026, 12, 31, 23, 59) + "," + std::to_string(category) + "," +
             std::to_string(tipe) + "," + Num(nilai) + "," + Num(qty) + ")");
        Exec("INSERT INTO Promosi_Item (Promosi_Code,[Item Number]) VALUES (" + Q(code) + "," + Q(item) + ")");
    }

    // The till's clock moved on by seconds (from 9:00 on the day).
    void Tick(long seconds) {
        seconds_ += seconds;
        rt::SetClock(rt::DateTime::fromDaySeconds(DayFrom().DayNumber(), seconds_));
    }

    static rt::Exact Typed(const char* text) {
        rt::Exact e;
        rt::Exact::parse(text, e);
        return e;
    }

    // The bill entered as at the sale screen and saved by the till's save:
    // its number and the bill as stored.
    std::pair<std::string, BillStamp::Stamp> Ring(const Sale& sale) {
        Tick(600);
        till::Bill bill;
        bill.discountRate = till::RateFraction(Typed(sale.discount));
        bill.serviceRate = till::RateFraction(Typed(sale.service));
        bill.taxRate = till::RateFraction(Typed(sale.tax));
        till::ItemEntryLookup lookup(gAdoConnection);
        for (size_t i = 0; i < sale.lines.size(); ++i) {
            const auto& [code, qty] = sale.lines[i];
            const std::optional<till::ItemForEntry> item = lookup.Find(code, rt::Now());
            EXPECT_TRUE(item.has_value()) << code;
            if (!item) continue;
            const int at = static_cast<int>(i);
            bill.EnterItem(at, code, item->description, item->unit,
                           till::PriceStoredItem(code, item->retail, item->discountPercent, item->promotion), false);
            if (*qty) {
                bill.SetQuantity(at, Typed(qty));
                bill.Recompute(at);
            }
        }
        const till::BillTotals t = bill.Totals();
        modNota::SaveArgs a;
        a.header = {1,
                    "POS-00001",
                    rt::Now(),
                    "TUNAI",
                    sale.cashier,
                    "POS-1-" + std::string(sale.cashier),
                    "DEFAULT",
                    t.total,
                    bill.discountRate,
                    t.discount,
                    bill.taxRate,
                    t.tax,
                    bill.serviceRate,
                    t.service,
                    false,
                    ""};
        a.booking = {"", "1", "", true};
        a.lines.assign(bill.Lines().begin(), bill.Lines().begin() + bill.Count());
        a.taxSetting = bill.taxRate;
        a.warehouse = "GD1";
        a.numbering = TestNumbering(gAdoConnection);
        const modNota::SaveResult saved = modNota::SaveNota(gAdoConnection, a);
        totals_[saved.number] = t;
        return {saved.number, saved.stamp};
    }

    // The bill paid as the payment dialogs hand it over.
    void Settle(const std::string& number, const BillStamp::Stamp& stamp, const Payment& p) {
        Tick(60);
        const till::BillTotals& t = totals_.at(number);
        PaymentRequest r;
        r.billNo = number;
        r.total = t.total;
        r.discAmount = t.discount;
        r.ppnAmount = t.tax;
        r.kind = p.kind;
        r.userId = "KASIR1";
        r.now = rt::Now();
        r.loaded = stamp;
        if (p.kind == payCash) r.tendered = t.total + rt::Currency::fromInt(5000);
        if (p.kind == payCard) r.card = {p.card, "BUDI", "4111111111111111", "12/31/2028"};
        rt::Currency left = t.total;
        for (size_t i = 0; i < p.ways.size(); ++i) {
            PayWay w;
            w.way = p.ways[i].first;
            w.amount = i + 1 < p.ways.size() ? rt::Currency::fromDouble(p.ways[i].second) : left;
            left -= w.amount;
            if (w.way == "CREDITCARD") {
                w.details[0] = "1 - MASTER";
                w.details[2] = "5500000000000004";
            }
            if (w.way == "GIRO") {
                w.details[0] = "GR-001";
                w.details[1] = "BANK";
                w.details[2] = "12/31/2026";
            }
            r.ways.push_back(w);
        }
        PostPayment(*gAdoConnection, r);
    }

    // The bill voided at the till, behind the administrator password.
    void VoidAtTill(const std::string& number, const BillStamp::Stamp& stamp) {
        FormDriver drive;
        drive.When("frmPassword", FormDriver::TypeAndEnter("txtPassword", "Supervisor"));
        ASSERT_TRUE(BillCommands::mnBatalNota_Click(number, stamp));
    }

    // The day: the bill of D12, S188, R15 x2, N15 and E10 x2 first, then
    // bills of every promotion, decimal quantities and rates, paid in every
    // way; one left unpaid, two voided.
    void MakeTillDay() {
        const std::vector<Sale> sales{
            {"ADMIN", "0.1", "0.05", "0.1", {{"D12", ""}, {"S188", ""}, {"R15", "2"}, {"N15", ""}, {"E10", "2"}}, {}},
            {"ADMIN", "0", "0.05", "0.1", {{"S188", ""}}, {}},
            {"ANI", "10", "5", "10", {{"R15", "3"}, {"P20", "3"}, {"X8", "2"}}, {payCard, "0 - VISA", {}}},
            {"ANI", "0.05", "0", "0.1", {{"X8", "4"}, {"O9", "1.5"}, {"G7", ""}}, {}},
            {"BUDI",
             "0",
             "0",
             "0",
             {{"T3", "0.333"}, {"D12", "2.5"}},
             {paySplit, "", {{"CASH", 20000}, {"CREDITCARD", 0}}}},
            {"BUDI",
             "0.15",
             "0.05",
             "0.1",
             {{"N15", "3"}, {"E10", "1.25"}, {"P20", "2"}},
             {payCard, "A - DEBIT CARD", {}}},
            {"ADMIN",
             "0.1",
             "0.05",
             "0.11",
             {{"G7", "7"}, {"O9", ""}, {"R15", "1"}},
             {paySplit, "", {{"VOUCHER", 10000}, {"CASH", 0}}}},
            {"ANI", "0", "0.1", "0.1", {{"D12", "0.5"}, {"S188", "1.5"}}, {payCard, "1 - MASTER", {}}},
            {"ADMIN", "0.025", "0.05", "0.1", {{"E10", "3"}, {"T3", "7"}}, {}},
            {"BUDI", "0.1", "0", "0.1", {{"X8", "3"}, {"R15", "2"}}, {paySplit, "", {{"GIRO", 12345.5}, {"CASH", 0}}}},
            {"ANI", "0", "0.05", "0.1", {{"P20", "4"}, {"N15", "2"}, {"S188", ""}}, {}},
            {"ADMIN", "0.05", "0.05", "0.1", {{"D12", "3"}, {"O9", "2"}}, {payCard, "9 - OTHERS", {}}},
            {"BUDI", "0", "0", "0.1", {{"G7", "1.75"}}, {}},
            {"ANI",
             "0.2",
             "0.05",
             "0.1",
             {{"R15", "5"}, {"E10", ""}},
             {paySplit, "", {{"CREDITCARD", 30000}, {"CASH", 0}}}},
            {"ADMIN", "0", "0.05", "0.1", {{"T3", "3"}, {"X8", "1"}}, {}},
            {"BUDI", "0.1", "0.05", "0.1", {{"S188", "2"}, {"P20", "3"}}, {}},
            {"ANI", "0", "0", "0", {{"O9", "4"}}, {}},
            {"ADMIN", "0.1", "0.05", "0.1", {{"N15", ""}, {"D12", ""}}, {}},
            {"BUDI", "0.07", "0.05", "0.1", {{"E10", "0.5"}, {"R15", "2"}, {"G7", "2"}}, {payCard, "0 - VISA", {}}},
            {"ANI", "0", "0.05", "0.1", {{"X8", "6"}, {"T3", ""}}, {}},
        };
        for (const Sale& s : sales) {
            const auto [number, stamp] = Ring(s);
            Settle(number, stamp, s.payment);
        }
        Ring({"ANI", "0", "0.05", "0.1", {{"D12", "1"}}, {}});  // left unpaid
        for (const Sale& s : {Sale{"ADMIN", "0.1", "0.05", "0.1", {{"D12", "2"}, {"R15", "2"}, {"S188", ""}}, {}},
                              Sale{"BUDI", "0", "0.05", "0.1", {{"E10", "1.5"}}, {}}}) {
            const auto [number, stamp] = Ring(s);
            VoidAtTill(number, stamp);
        }
    }

    static rt::DateTime DayFrom() { return rt::DateTime::fromParts(2026, 12, 14, 0, 0, 0); }
    static rt::DateTime DayTo() { return rt::DateTime::fromParts(2026, 12, 14, 23, 59, 0); }

    rt::Currency Sum(const std::string& sql) {
        const rt::Variant v = gAdoConnection->Execute(sql)->Fields(0L).Value();
        return v.isNull() ? rt::Currency() : rt::CCur(v);
    }
    // Sums over the paid bills, not voided, and their lines.
    static constexpr const char* kSold =
        "(select [Invoice Number] from Invoice where Paid<>0 and [Payment Terms]<>'CANCELED')";
    static constexpr const char* kVoided = "(select [Invoice Number] from Invoice where [Payment Terms]='CANCELED')";
    rt::Currency Lines(const char* column, const char* bills) {
        return Sum(std::string("select sum([") + column + "]) from [Invoice Lineitems] where [Invoice Number] in " +
                   bills);
    }
    rt::Currency Bills(const char* column, const char* bills) {
        return Sum(std::string("select sum([") + column + "]) from Invoice where [Invoice Number] in " + bills);
    }
    rt::Currency Paid() { return Sum("select sum([Amount Paid]) from Payments"); }

    static std::string W(rt::Currency c) { return rt::Format(rt::Variant(c), "###,###,##0"); }
    static std::string N15(rt::Currency c) { return modString::PadNumber(rt::Variant(c), 15); }
    // What follows the label of the summary's line that starts with it (after
    // its ": " or, for the payment lines and the voids, its "[").
    std::string SummaryLine(const std::string& label) const {
        for (const auto& t : Shown().Page(0).Texts()) {
            if (t.text.rfind(label, 0) != 0) continue;
            const size_t colon = t.text.find(": ");
            if (label == "Void Nota" || label == "Cash ") {
                const size_t open = t.text.find('[');
                return label == "Cash " ? t.text.substr(t.text.find("] : ") + 4) : t.text.substr(open);
            }
            return colon == std::string::npos ? t.text : t.text.substr(colon + 2);
        }
        return "(no line " + label + ")";
    }
    const ui::PreviewPage& LastPage() const { return Shown().Page(Shown().PageCount() - 1); }

    std::map<std::string, till::BillTotals> totals_;
    long seconds_ = 9 * 3600;
};

// The bill of the first sale alone: the summary, the lists and the item
// report show what it charged, the promotion's discount and the halves included.
TEST_F(TillDayTest, OneBillShowsWhatItCharged) {
    const auto [number, stamp] =
        Ring({"ADMIN", "0.1", "0.05", "0.1", {{"D12", ""}, {"S188", ""}, {"R15", "2"}, {"N15", ""}, {"E10", "2"}}, {}});
    Settle(number, stamp, {});
    const till::BillTotals& t = totals_.at(number);
    c_rpt_RangkumanPenjualan().Preview(DayFrom(), DayTo());
    EXPECT_EQ(SummaryLine("Gross Sales"), N15(t.subTotal));
    EXPECT_EQ(SummaryLine("- Discount"), N15(t.discount));
    EXPECT_EQ(SummaryLine("+ Tax"), N15(t.tax));
    EXPECT_EQ(SummaryLine("+ Service Charge"), N15(t.service));
    EXPECT_EQ(SummaryLine("Net Sales"), N15(t.total));
    EXPECT_EQ(SummaryLine("Cash "), N15(t.total));

    c_rpt_JualJenisBayar().Preview(DayFrom(), DayTo());
    const Row row = RowStarting(Shown().Page(0), "1  ");
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(row[6], W(t.total));  // the net amount is what was paid
    EXPECT_EQ(row[7], W(t.total));

    c_rpt_JualItem().Preview(DayFrom(), DayTo());
    // R15: 2 x 15,000 less the promotion's 2,000.
    EXPECT_EQ(RowStarting(Shown().Page(0), "4"), (Row{"4", "R15", "Barang R15", "30,000", "2,000", "28,000"}));
}

TEST_F(TillDayTest, EverySalesReportShowsWhatTheBillsCharged) {
    MakeTillDay();
    const rt::Currency lines = Lines("Amount", kSold), itemDiscount = Lines("Discount Amount", kSold);
    const rt::Currency gross = lines + itemDiscount;
    const rt::Currency billDiscount = Bills("Disc_Amount_1", kSold), tax = Bills("Tax", kSold),
                       service = Bills("Tax 2", kSold);
    const rt::Currency paid = Paid();
    // The till's own figures agree: what the bills charged is what was paid.
    ASSERT_EQ(lines - billDiscount + tax + service, paid);
    ASSERT_EQ(Bills("Inv Amount", kSold), paid);
    const rt::Currency voided =
        Lines("Amount", kVoided) - Bills("Disc_Amount_1", kVoided) + Bills("Tax", kVoided) + Bills("Tax 2", kVoided);
    ASSERT_GT(voided, rt::Currency());

    // The daily summary.
    c_rpt_RangkumanPenjualan().Preview(DayFrom(), DayTo());
    EXPECT_EQ(SummaryLine("Jumlah Nota"), N15(rt::Currency::fromInt(20)));
    EXPECT_EQ(SummaryLine("Gross Sales"), N15(lines));
    EXPECT_EQ(SummaryLine("- Discount"), N15(billDiscount));
    EXPECT_EQ(SummaryLine("+ Tax"), N15(tax));
    EXPECT_EQ(SummaryLine("+ Service Charge"), N15(service));
    EXPECT_EQ(SummaryLine("Net Sales"), N15(paid));
    EXPECT_EQ(SummaryLine("Total Payment"), N15(paid));  // to the sen, as Net Sales
    EXPECT_EQ(SummaryLine("Void Nota"), "[   2]:" + modString::PadNumber(rt::Variant(voided), 16));

    // The lists per bill and per cashier: each bill's net amount is what was
    // paid for it, and the grand total adds them up.
    const Row grand{"GRAND TOTAL : ", W(gross), W(itemDiscount), W(billDiscount), W(tax), W(paid)};
    c_rpt_Penjualan().Preview(DayFrom(), DayTo());
    EXPECT_EQ(RowStarting(LastPage(), "GRAND TOTAL : "), grand);
    size_t rows = 0;
    for (const auto& r : Rows(Shown().Page(0)))
        if (r.size() == 8 && r[2].rfind("POS-", 0) == 0) {
            ++rows;
            const std::string number = rt::Trim(r[2]);
            EXPECT_EQ(r[7], W(Sum("select sum([Amount Paid]) from Payments where [Invoice Number]=" + Q(number))))
                << number;
        }
    EXPECT_EQ(rows, 20u);
    c_rpt_PenjualanKasir().Preview(DayFrom(), DayTo());
    EXPECT_EQ(RowStarting(LastPage(), "GRAND TOTAL : "), grand);

    // The list per payment method counts a bill paid two ways once.
    c_rpt_JualJenisBayar().Preview(DayFrom(), DayTo());
    EXPECT_EQ(RowStarting(LastPage(), "GRAND TOTAL : "),
              (Row{"GRAND TOTAL : ", W(gross), W(itemDiscount + billDiscount), W(tax), W(paid), W(paid)}));

    // The reports per item and per category: the lines as charged.
    const Row items{"GRAND TOTAL: ", W(gross), W(itemDiscount), W(lines)};
    c_rpt_JualItem().Preview(DayFrom(), DayTo());
    EXPECT_EQ(RowStarting(LastPage(), "GRAND TOTAL: "), items);
    for (const char* item : {"R15", "X8", "P20", "O9", "G7", "T3"}) {
        const std::string sold = std::string(
                                     "(select [Invoice Number] from Invoice where Paid<>0 and [Payment Terms]"
                                     "<>'CANCELED') and [Item Number]=") +
                                 Q(item);
        const rt::Currency discount = Lines("Discount Amount", sold.c_str()), net = Lines("Amount", sold.c_str());
        bool found = false;
        for (const auto& r : Rows(Shown().Page(0)))
            if (r.size() == 6 && r[1] == item) {
                found = true;
                EXPECT_EQ(r[3], W(net + discount)) << item;
                EXPECT_EQ(r[4], W(discount)) << item;
                EXPECT_EQ(r[5], W(net)) << item;
            }
        EXPECT_TRUE(found) << item;
    }
    c_rpt_JualItemCat().Preview(DayFrom(), DayTo());
    EXPECT_EQ(RowStarting(LastPage(), "GRAND TOTAL: "), items);
}

}  // namespace
