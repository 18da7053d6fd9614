// The payment and cash dialogs of the till, each shown on its own and its
// result read from memory.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/win/Clipboard.h"
#include "pos/till/screen/frmBayar.h"
#include "pos/till/screen/frmCreditCard.h"
#include "pos/till/screen/frmGiro.h"
#include "pos/till/screen/frmKas.h"
#include "pos/till/screen/frmKembali.h"
#include "pos/till/screen/frmOnAccount.h"
#include "pos/till/screen/frmSplitPay.h"
#include "tests/pos/FormKeys.h"
#include "tests/pos/TillFixture.h"

namespace {

class DialogTest : public TillFixture {};

rt::Currency RpText(const char* text) { return AmountOf(text).value; }

TEST_F(DialogTest, ChangeInFiguresAndWords) {
    struct Case {
        int64_t amount;
        const char* figures;
        const char* words;
    } cases[] = {
        {0, "0", "Nol Rupiah"},
        {35794, "35,794", "Tiga puluh lima ribu tujuh ratus sembilan puluh empat Rupiah"},
        {1000, "1,000", "Seribu Rupiah"},
        {111000, "111,000", "Seratus sebelas ribu Rupiah"},
        {2500000, "2,500,000", "Dua juta lima ratus ribu Rupiah"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frmKembali::AmountText(rt::Currency::fromInt(c.amount)).toStdString(), c.figures);
        EXPECT_EQ(frmKembali::WordsText(rt::Currency::fromInt(c.amount)).toStdString(), c.words);
    }
}

TEST_F(DialogTest, TenderedAmountComesBackInMemory) {
    win::Clipboard().SetText("lama");
    {
        frmBayar f;
        f.show();
        auto* box = ui::Find<QLineEdit>(&f, "MaskEdBox1");
        QTest::keyClick(box, Qt::Key_Return);  // nothing typed: stays open
        EXPECT_TRUE(f.isVisible());
        QTest::keyClicks(box, "150,000");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(f.Result(), "150000");
        EXPECT_FALSE(f.isVisible());
    }
    {
        frmBayar f;
        f.show();
        QTest::keyClicks(ui::Find<QLineEdit>(&f, "MaskEdBox1"), "5000");
        QTest::keyClick(ui::Find<QLineEdit>(&f, "MaskEdBox1"), Qt::Key_Escape);
        EXPECT_EQ(f.Result(), "");
    }
    EXPECT_EQ(win::Clipboard().GetText(), "lama");  // the clipboard is not the hand-off
}

TEST_F(DialogTest, CardDialogNeedsANumber) {
    frmCreditCard f;
    f.show();
    auto* number = ui::Find<QLineEdit>(&f, "txtCCNumber");
    QTest::keyClick(number, Qt::Key_F12);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Isi Nomor kartu.");
    EXPECT_TRUE(f.isVisible());
    ui::Find<QComboBox>(&f, "cbCCType")->setCurrentIndex(2);
    ui::Find<QDateEdit>(&f, "txtCCExpire")->setDate(QDate(2028, 12, 31));
    QTest::keyClicks(number, "4111111111111234");
    QTest::keyClick(number, Qt::Key_F12);
    CardDetails card = f.TakeResult();
    EXPECT_EQ(card.type, "A - DEBIT CARD");
    EXPECT_EQ(card.name, "");
    EXPECT_EQ(card.number, "4111111111111234");
    EXPECT_EQ(card.expiry, "12/31/2028");
    EXPECT_TRUE(f.TakeResult().empty());  // handed over once, then gone
    EXPECT_TRUE(number->text().isEmpty());
    card.Clear();
    EXPECT_TRUE(card.number.empty() && card.type.empty());
}

TEST_F(DialogTest, CardCancelledHandsNothingBack) {
    frmCreditCard f;
    f.show();
    QTest::keyClicks(ui::Find<QLineEdit>(&f, "txtCCNumber"), "4111");
    QTest::keyClick(ui::Find<QLineEdit>(&f, "txtCCNumber"), Qt::Key_F3);
    EXPECT_TRUE(f.TakeResult().empty());
}

TEST_F(DialogTest, MaskShowsOnlyTheLastFourDigits) {
    struct Case {
        const char* number;
        const char* masked;
    } cases[] = {{"4111111111111234", "************1234"},
                 {"4111-1111-1111-1234", "************1234"},
                 {"************1234", "************1234"},
                 {"1234", "****"},
                 {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(MaskCardNumber(c.number), c.masked) << c.number;
}

// Amounts add up in fixed point: 0.1 and 0.2 pay 0.3.
TEST_F(DialogTest, SplitPaySums) {
    struct Case {
        const char* total;
        std::vector<const char*> amounts;
        const char* warning;  // nullptr: saved
    } cases[] = {
        {"0.3", {"0.1", "0.2"}, nullptr},
        {"64206", {"50,000", "14206"}, nullptr},
        {"0.3", {"0.1"}, "Masih ada sisa !"},
        {"100", {"60", "50"}, "Jumlah sisa bernilai minus, tidak bisa diteruskan."},
        {"0", {}, nullptr},
    };
    for (const Case& c : cases) {
        rec_->Clear();
        frmSplitPay f;
        f.Start(RpText(c.total));
        f.show();
        for (const char* a : c.amounts) {
            rec_->QueueInput(a);
            ui::Find<QPushButton>(&f, "cmdCash")->click();
        }
        f.cmdSimpan_Click();
        if (c.warning) {
            EXPECT_FALSE(f.Result().has_value()) << c.total;
            ASSERT_GT(rec_->Count(), 0u);
            EXPECT_EQ(rec_->Last().prompt, c.warning);
            EXPECT_TRUE(f.isVisible());
        } else {
            ASSERT_TRUE(f.Result().has_value()) << c.total;
            EXPECT_EQ(f.Result()->size(), c.amounts.size());
            EXPECT_EQ(f.Sisa(), rt::Currency());
        }
    }
}

TEST_F(DialogTest, SplitPayWays) {
    frmSplitPay f;
    f.Start(RpText("30000"), "C001");
    f.show();
    rec_->QueueInput("20000");
    ui::Find<QPushButton>(&f, "cmdDebit")->click();
    rec_->QueueInput("");  // no voucher number
    rec_->QueueInput("10000");
    ui::Find<QPushButton>(&f, "cmbVoucher")->click();
    // A way of nothing is refused with a word, and so is a word; a cancelled
    // amount adds nothing.
    for (const char* nothing : {"0", "", "0.00"}) {
        rec_->QueueInput(nothing);
        ui::Find<QPushButton>(&f, "cmdBulat")->click();
        EXPECT_EQ(rec_->Last().prompt, "Jumlah pembayaran tidak boleh 0.") << nothing;
    }
    rec_->QueueInput("seribu");
    ui::Find<QPushButton>(&f, "cmdBulat")->click();
    EXPECT_EQ(rec_->Last().prompt, "\"seribu\" bukan angka.");
    const size_t shown = rec_->Count();
    rec_->QueueInputCancel();
    ui::Find<QPushButton>(&f, "cmdCompliment")->click();
    EXPECT_EQ(rec_->Count(), shown + 1);  // the amount's box only
    const PayWays& ways = f.Ways();
    ASSERT_EQ(ways.size(), 2u);
    EXPECT_EQ(ways[0].way, "DEBITCARD");
    EXPECT_EQ(ways[0].amount, RpText("20000"));
    EXPECT_EQ(ways[1].way, "VOUCHER");
    EXPECT_EQ(ways[1].details[0], "999");
    EXPECT_EQ(ui::Find<QLabel>(&f, "lblTotal")->text().toStdString(), "Sisa Rp. 0. Jumlah Rp. : 30,000.");
    EXPECT_EQ(ui::Find<QLabel>(&f, "lblJumlahNota")->text().toStdString(), "Jumlah Nota Rp. : 30,000.");
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.Result().has_value());
}

// The giro's fields in their Tab order, one Tab too few: the amount lands
// in the date box and the amount box stays empty. A giro of nothing is
// refused with a word and the dialog stays; typed in its box, it is taken.
TEST_F(DialogTest, AGiroOfNothingIsRefused) {
    frmGiro f;
    f.show();
    QApplication::setActiveWindow(&f);
    QLineEdit* giro = ui::Find<QLineEdit>(&f, "txtGiro");
    giro->setFocus();
    QTest::keyClicks(giro, "G-1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "BCA");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "150000");  // into the date box
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Jumlah pembayaran tidak boleh 0.");
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Result().has_value());
    QLineEdit* amount = ui::Find<QLineEdit>(&f, "txtJumlah");
    EXPECT_EQ(QApplication::focusWidget(), amount);  // where the amount goes
    QTest::keyClicks(amount, "150,000");
    QTest::keyClick(amount, Qt::Key_F12);
    ASSERT_TRUE(f.Result().has_value());
    EXPECT_EQ(f.Result()->amount, RpText("150000"));
    EXPECT_EQ(f.Result()->number, "G-1");
    EXPECT_EQ(f.Result()->bank, "BCA");
}

TEST_F(DialogTest, OnAccountChecksTheCustomerAndItsCredit) {
    AddCustomer("C001", 50000, 0);
    {
        frmOnAccount f;
        f.show();
        ui::Find<QLineEdit>(&f, "txtKode")->setText("NOBODY");
        f.cmdOk_Click();
        EXPECT_EQ(rec_->Last().prompt, "Kode Customer tidak ada !");
        EXPECT_EQ(f.Result(), "");
    }
    struct Case {
        int64_t amount;
        win::MsgBoxResult answer;
        const char* result;
    } cases[] = {{40000, win::vbYes, "C001"}, {60000, win::vbNo, ""}, {60000, win::vbYes, "C001"}};
    for (const Case& c : cases) {
        rec_->Clear();
        frmOnAccount f;
        ui::Find<QLineEdit>(&f, "txtKode")->setText("C001");
        f.ShowInfo();
        EXPECT_EQ(ui::Find<QLabel>(&f, "lblInfo")->text().toStdString(),
                  "Nama   : PT C001\nCrLimit: Rp. 1000000\nCrSaldo: Rp. 50000\nPiutang: Rp. 0");
        f.show();
        // The amount to be charged is checked against the credit left.
        rec_->QueueAnswer(c.answer);
        f.Start("C001", rt::Currency::fromInt(c.amount));
        f.cmdOk_Click();
        EXPECT_EQ(f.Result(), c.result) << c.amount;
        EXPECT_EQ(rec_->Count(), c.amount > 50000 ? 1u : 0u);
    }
}

TEST_F(DialogTest, CashFloatAndPickUp) {
    struct Case {
        bool pickUp;
        const char* typed;
        const char* stored;
        const char* dbType;
    } cases[] = {{false, "150000", "150000", "0"},
                 {true, "50000", "-50000", "0"},
                 {true, "1500.5", "-1500.5", "1"},
                 {false, "2000", "2000", "1"}};
    for (const Case& c : cases) {
        Ini("Main", "DatabaseType", c.dbType);
        std::unique_ptr<frmKas> f(c.pickUp ? static_cast<frmKas*>(new frmKasAmbil) : new frmKasAwal);
        f->show();
        ui::Find<QLineEdit>(f.get(), "txtSpv")->setText("O'Neil");
        ui::Find<QLineEdit>(f.get(), "txtJumlah")->setText(c.typed);
        ui::Find<QDateEdit>(f.get(), "txtTgl")->setDate(QDate(2026, 12, 13));
        // The slip shows the amount as typed, also on a pick-up.
        EXPECT_EQ(f->SlipText(), std::string("Comp No.: 3\r\nTanggal.: 12/13/2026\r\nJumlah. : ") + c.typed +
                                     "\r\nSpv.    : O'Neil\r\n");
        f->cmdCetak_Click();
        EXPECT_EQ(ReadFile(dir_.file("LPT1.TXT")), f->SlipText());
        f->cmdSimpan_Click();
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(rec_->Count(), 0u);
    auto rs = gAdoConnection->Execute("select ComNo, Tanggal, Jumlah, Supervisor, JmlAkhir from [Kas Kasir]");
    for (const Case& c : cases) {
        ASSERT_FALSE(rs->EOF_());
        EXPECT_EQ(rt::CStr(rs->Fields(0).Value()), "3");
        EXPECT_EQ(rt::CDate(rs->Fields(1).Value()).serial, rt::DateTime::fromParts(2026, 12, 13).serial);
        EXPECT_EQ(rt::CStr(rs->Fields(2).Value()), c.stored);
        EXPECT_EQ(rt::CStr(rs->Fields(3).Value()), "O'Neil");
        EXPECT_EQ(rt::CStr(rs->Fields(4).Value()), "0");
        rs->MoveNext();
    }
    EXPECT_TRUE(rs->EOF_());
}

// The float and the pick-up store every digit of their amount, up to the
// largest amount a column gives back exactly (549,755,813,888); a larger one
// is refused with a message, the window staying open and nothing stored.
TEST_F(DialogTest, CashFloatStoresEveryDigitOfItsAmount) {
    struct Case {
        bool pickUp;
        const char* typed;
        int64_t raw;  // the amount stored, scaled by 10^4; 0: refused
    } cases[] = {
        {false, "549,755,813,887.9999", 5497558138879999},
        {true, "123,456,789,012.3457", -1234567890123457},
        {false, "98,765,432,109.8765", 987654321098765},
        {false, "12,345,678,901,234.56", 0},
        {true, "922,337,203,685,477.58", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        rec_->Clear();
        Exec("DELETE FROM [Kas Kasir]");
        std::unique_ptr<frmKas> f(c.pickUp ? static_cast<frmKas*>(new frmKasAmbil) : new frmKasAwal);
        f->show();
        QTest::keyClicks(ui::Find<QLineEdit>(f.get(), "txtSpv"), "SPV");
        QTest::keyClicks(ui::Find<QLineEdit>(f.get(), "txtJumlah"), c.typed);
        QTest::keyClick(ui::Find<QLineEdit>(f.get(), "txtJumlah"), Qt::Key_F12);
        if (c.raw) {
            EXPECT_EQ(rec_->Count(), 0u);
            EXPECT_FALSE(f->isVisible());
            EXPECT_EQ(rt::CCur(Value("select Jumlah from [Kas Kasir]")), rt::Currency::fromRaw(c.raw));
        } else {
            ASSERT_EQ(rec_->Count(), 1u);
            EXPECT_EQ(rec_->Last().prompt, "Angka terlalu besar untuk disimpan.");
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(rt::CLng(Value("select count(*) from [Kas Kasir]")), 0);
        }
    }
}

// A tendered amount keeps every digit up to the largest amount the payment
// stores; one past it is refused with a message and the window stays open
// for another.
TEST_F(DialogTest, TenderedAmountKeepsEveryDigitAndRefusesWhatNoAmountHolds) {
    frmBayar f;
    f.show();
    auto* box = ui::Find<QLineEdit>(&f, "MaskEdBox1");
    QTest::keyClicks(box, "99999999999999999");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Angka terlalu besar.");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Result(), "");
    box->clear();
    QTest::keyClicks(box, "549,755,813,888.0001");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(rec_->Last().prompt, "Angka terlalu besar untuk disimpan.");
    EXPECT_TRUE(f.isVisible());
    box->clear();
    QTest::keyClicks(box, "549,755,813,887.9999");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(f.Result(), "549755813887.9999");
    EXPECT_EQ(rt::CCur(rt::Variant(f.Result())), rt::Currency::fromRaw(5497558138879999));
}

// The float, a split payment's amounts and a giro refuse an amount past the
// largest one, each with a message; nothing is stored or added for it.
TEST_F(DialogTest, AmountBoxesRefuseWhatNoAmountHolds) {
    // The amount typed and F12 pressed: told, and the window stays.
    const auto expectRefusedWithF12 = [&](QWidget& f, const char* typed) {
        QTest::keyClicks(ui::Find<QLineEdit>(&f, "txtJumlah"), typed);
        QTest::keyClick(ui::Find<QLineEdit>(&f, "txtJumlah"), Qt::Key_F12);
        EXPECT_EQ(rec_->Last().prompt, "Angka terlalu besar.");
        EXPECT_TRUE(f.isVisible());
    };
    {
        frmKasAwal f;
        f.show();
        expectRefusedWithF12(f, "99999999999999999");
        EXPECT_EQ(rt::CLng(Value("select count(*) from [Kas Kasir]")), 0);
        ui::Find<QLineEdit>(&f, "txtJumlah")->clear();
        QTest::keyClicks(ui::Find<QLineEdit>(&f, "txtJumlah"), "1,234,567,890.1234");
        QTest::keyClick(ui::Find<QLineEdit>(&f, "txtJumlah"), Qt::Key_F12);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(rt::CCur(Value("select Jumlah from [Kas Kasir]")), rt::Currency::fromRaw(12345678901234));
    }
    {
        rec_->Clear();
        frmSplitPay f;
        f.Start(RpText("900000000000000"));
        f.show();
        rec_->QueueInput("99999999999999999");
        ui::Find<QPushButton>(&f, "cmdCash")->click();
        EXPECT_EQ(rec_->Last().prompt, "Angka terlalu besar.");
        rec_->QueueInput("500000000000000");  // an amount, but none a payment row holds
        ui::Find<QPushButton>(&f, "cmdCash")->click();
        EXPECT_EQ(rec_->Last().prompt, "Angka terlalu besar untuk disimpan.");
        EXPECT_TRUE(f.Ways().empty());
        f.AddWay("CASH", rt::Currency::fromInt(500000000000000));
        f.AddWay("DEBITCARD", rt::Currency::fromInt(500000000000000));  // the two would pass the largest amount
        EXPECT_EQ(rec_->Last().prompt, "Angka terlalu besar: jumlah pembayaran melebihi batas.");
        ASSERT_EQ(f.Ways().size(), 1u);
        EXPECT_EQ(f.Sisa(), rt::Currency::fromInt(400000000000000));
    }
    {
        rec_->Clear();
        frmGiro f;
        f.show();
        expectRefusedWithF12(f, "99999999999999999");
        EXPECT_FALSE(f.Result().has_value());
    }
}

// The text boxes of the payment and cash dialogs take no more than the
// columns of the rows they fill, and refuse a control character (an escape
// would reach the receipt or the slip as a printer command) when their key
// stores or prints them, naming the box: the dialog stays on the box with
// its text, and nothing is handed back, stored or printed.
TEST_F(DialogTest, TheTextBoxesOfThePaymentAndCashDialogsRefuseAControlCharacterNamingTheBox) {
    struct Case {
        std::function<std::unique_ptr<TillDialog>()> make;
        const char* box;  // a line edit, or an editable combo box
        QString pasted;
        const char* refusal;
        Qt::Key key;
        // Nothing came of the key: no card or giro handed back, no cash book row, no slip.
        std::function<bool(TillDialog*)> nothing;
    };
    const auto card = [] { return std::make_unique<frmCreditCard>(); };
    const auto giro = [] { return std::make_unique<frmGiro>(); };
    const auto kas = [] { return std::make_unique<frmKasAwal>(); };
    const auto noCard = [](TillDialog* f) { return static_cast<frmCreditCard*>(f)->TakeResult().empty(); };
    const auto noGiro = [](TillDialog* f) { return !static_cast<frmGiro*>(f)->Result().has_value(); };
    const auto noCash = [this](TillDialog*) {
        return Count("select count(*) from [Kas Kasir]") == 0 && !std::filesystem::exists(dir_.file("LPT1.TXT"));
    };
    const Case cases[] = {
        {card, "cbCCType", "VISA\t", "CC.Type berisi karakter kontrol (0x09)", Qt::Key_F12, noCard},
        {card, "txtCCName", "Budi\x1b@", "CC.Name berisi karakter kontrol (0x1B)", Qt::Key_F12, noCard},
        {card, "txtCCNumber", "4111111111111234\x7f", "CC.Number berisi karakter kontrol (0x7F)", Qt::Key_F12, noCard},
        {giro, "txtGiro",
         "G\x1b"
         "1",
         "Nomor Giro berisi karakter kontrol (0x1B)", Qt::Key_F12, noGiro},
        {giro, "txtBank", "BCA\t", "Nama Bank berisi karakter kontrol (0x09)", Qt::Key_F12, noGiro},
        {kas, "txtSpv", "SPV\x1b", "Supervisor berisi karakter kontrol (0x1B)", Qt::Key_F12, noCash},
        {kas, "txtSpv", "SPV\x1b", "Supervisor berisi karakter kontrol (0x1B)", Qt::Key_F8, noCash},
        {card, "txtCCName", "Budi\xC2\x9b", "CC.Name berisi karakter kontrol (0x9B)", Qt::Key_F12, noCard},
        {giro, "txtBank", "BCA\xC2\x85", "Nama Bank berisi karakter kontrol (0x85)", Qt::Key_F12, noGiro},
        {kas, "txtSpv", "SPV\xC2\x80", "Supervisor berisi karakter kontrol (0x80)", Qt::Key_F8, noCash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + QKeySequence(c.key).toString().toStdString());
        rec_->Clear();
        std::unique_ptr<TillDialog> f = c.make();
        f->show();
        QApplication::setActiveWindow(f.get());
        // Every other box filled as it is taken.
        for (const char* other : {"txtCCNumber", "txtCCName", "txtGiro", "txtBank", "txtSpv"})
            if (auto* box = ui::Find<QLineEdit>(f.get(), other)) box->setText("1234");
        if (auto* amount = ui::Find<QLineEdit>(f.get(), "txtJumlah")) amount->setText("150000");
        auto* combo = ui::Find<QComboBox>(f.get(), c.box);
        QLineEdit* box = combo ? combo->lineEdit() : ui::Find<QLineEdit>(f.get(), c.box);
        QWidget* focused = combo ? static_cast<QWidget*>(combo) : box;
        formkeys::Paste(box, QString(300, QChar(0x00E9)));
        EXPECT_EQ(box->text(), QString(255, QChar(0x00E9)));  // the column's width
        formkeys::Paste(box, c.pasted);
        QTest::keyClick(box, c.key);
        ASSERT_EQ(rec_->Count(), 1u);
        EXPECT_EQ(rec_->Last().prompt, std::string(c.refusal) + ", yang tidak bisa disimpan: hapus dulu.");
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(box->text(), c.pasted);
        EXPECT_TRUE(c.nothing(f.get()));
    }
}

// A voucher's number with a control character is refused, naming it; no
// way is added.
TEST_F(DialogTest, AVoucherNumberWithAControlCharacterIsRefused) {
    const std::pair<const char*, const char*> cases[] = {{"V\x1b"
                                                          "1",
                                                          "0x1B"},
                                                         {"V\xC2\x9b"
                                                          "1",
                                                          "0x9B"}};
    for (const auto& [typed, code] : cases) {
        frmSplitPay f;
        f.Start(RpText("30000"), "C001");
        f.show();
        rec_->QueueInput(typed);
        ui::Find<QPushButton>(&f, "cmbVoucher")->click();
        EXPECT_EQ(rec_->Last().prompt, std::string("Nomor voucher berisi karakter kontrol (") + code +
                                           "), yang tidak bisa disimpan: hapus dulu.");
        EXPECT_TRUE(f.Ways().empty());
    }
}

}  // namespace
