/*
 * Lets the user preview new sales prices for a category or for all items, then writes the ticked
 * ones. The preview turns the boxes into a PriceRules rule, prices each item read through
 * CategoryItems and remembers rule and category in listed_. The write works from listed_ and the
 * ticks, not from the boxes, so changing a box after the preview does not alter what is written. A
 * preview must therefore have succeeded before prices can be written. Database and rule errors
 * raised along the way are caught here and shown through modError.
 */
#include "pos/shell/stock/frmPriceMgr.h"

#include <QHeaderView>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Characters.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/stock/CategoryItems.h"
#include "pos/shell/stock/PriceRules.h"
#include "pos/shell/stock/StockFormKit.h"

namespace {
const char* const kMoney = "#,###,##0.00";
using ui::Q;

// A row of the list: the code and the name as read; the cost, the old and
// the new price kept as amounts and given as money text, right-aligned,
// when the row is drawn or read, so that a list of a hundred thousand items
// formats only the rows on show.
class PriceRow : public QTreeWidgetItem {
public:
    // The three empty strings reserve columns 2 to 4, whose text data() supplies from the amounts.
    // b, j and p must stay in the order cost, old price, new price.
    PriceRow(const QString& code, const QString& name, rt::Currency b, rt::Currency j, rt::Currency p)
        : QTreeWidgetItem(QStringList{code, name, QString(), QString(), QString()}), amounts_{b, j, p} {}
    // The view and text() both come through here, so the message boxes in cmdProses_Click get the
    // same money text as the screen.
    QVariant data(int column, int role) const override {
        if (column >= 2 && column < 5) {
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return Q(rt::Format(rt::Variant(amounts_[column - 2]), kMoney));
            if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight));
        }
        // Other roles go to the base class, which holds the tick of column 0 and the raw new price
        // that the preview stores under UserRole in column 4.
        return QTreeWidgetItem::data(column, role);
    }

private:
    // Indexed by column minus 2: the new price, in column 4, is amounts_[2].
    rt::Currency amounts_[3];
};
}  // namespace

frmPriceMgr::frmPriceMgr(QWidget* parent) : QDialog(parent) {
    Image1 = StockFormKit::SkinnedToolWindow(this, "frmPriceMgr", "Price Manager", QSize(720, 560));

    ui::Label(this, "Pilih kategori yang ingin anda proses untuk perubahan harga  dibawah ini", QRect(16, 10, 560, 22));
    ui::Label(this, "K a t e g o r  i :", QRect(16, 38, 110, 24));
    cboKategori = ui::Make<QComboBox>(this, "cboKategori", QRect(130, 38, 300, 24));

    auto* fraMetode = new QGroupBox("Metode", this);
    fraMetode->setGeometry(16, 72, 330, 150);
    // The position in these arrays becomes method_ and is later cast to PriceRules::Method, so
    // their order must follow that enum.
    const char* names[] = {"optPersen", "optNominal", "optMarkup", "optMargin"};
    const char* captions[] = {"Prosentase (%)", "Nominal", "% Mark-up", "% Margin"};
    for (int i = 0; i < 4; ++i) {
        optMethod[i] = new QRadioButton(captions[i], fraMetode);
        optMethod[i]->setObjectName(names[i]);
        optMethod[i]->setGeometry(12, 24 + i * 30, 140, 24);
        connect(optMethod[i], &QRadioButton::clicked, this, [this, i] { ChooseMethod(i); });
    }
    // setChecked does not emit clicked, so ChooseMethod does not run here; it could not, as
    // txtSetting is created on the next line. The starting state already agrees with method_ being
    // 0.
    optMethod[0]->setChecked(true);
    txtSetting = ui::Box(fraMetode, "txtSetting", QRect(160, 24, 150, 24));
    txtSetting->setAlignment(Qt::AlignRight);

    // A separate group box keeps this pair of radio buttons exclusive among themselves, apart from
    // the method buttons.
    fraDasar = new QGroupBox("Dasar Perhitungan", this);
    fraDasar->setGeometry(360, 72, 340, 70);
    optBeli = new QRadioButton("Harga Pembelian", fraDasar);
    optBeli->setObjectName("optBeli");
    optBeli->setGeometry(12, 28, 150, 24);
    optBeli->setChecked(true);
    optJual = new QRadioButton("Harga Penjualan", fraDasar);
    optJual->setObjectName("optJual");
    optJual->setGeometry(170, 28, 150, 24);

    auto* fraHasil = new QGroupBox("Hasil Perhitungan Harga Jual Baru", this);
    fraHasil->setGeometry(360, 148, 340, 74);
    ui::Label(fraHasil, "Pembulatan:", QRect(12, 28, 80, 24));
    cboBulat = ui::Make<QComboBox>(fraHasil, "cboBulat", QRect(92, 28, 90, 24));
    ui::Label(fraHasil, "Tingkat:", QRect(190, 28, 50, 24));
    cboTingkat = ui::Make<QComboBox>(fraHasil, "cboTingkat", QRect(240, 28, 92, 24));

    ui::Button(this, "cmdPreview", "Mulai hitung dg aturan diatas", QRect(16, 230, 240, 30),
               [this] { cmdPreview_Click(); });
    ListView1 = ui::Make<QTreeWidget>(this, "ListView1", QRect(16, 268, 688, 236));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({"Kode", "Description", "Harga Beli", "Harga Lama", "Harga Baru"});
    ListView1->header()->resizeSection(0, 110);
    ListView1->header()->resizeSection(1, 240);
    ui::Button(this, "cmdProses", "&P r o s e s", QRect(440, 514, 130, 32), [this] { cmdProses_Click(); });
    ui::Button(this, "cmdClose", "K e l u a r", QRect(576, 514, 128, 32), [this] { reject(); });

    // Load
    cboKategori->addItem("ALL");
    // ALL is added before the query, so the box has an entry 0 and the form stays usable even when
    // loading the categories fails.
    try {
        ado::RecordsetPtr rs = gAdoConnection->Execute("SELECT * FROM [Inventory Categories]");
        for (; !rs->EOF_(); rs->MoveNext())
            cboKategori->addItem(Q(modString::PadRight(rt::Nz(rs->Fields("Category").Value(), rt::Variant("")), 100) +
                                   rt::CStr(rt::Nz(rs->Fields("Kode").Value(), rt::Variant("")))));
        rs->Close();
    } catch (...) {
        modError::ShowError();
    }
    cboKategori->setCurrentIndex(0);
    // The preview passes the index of these two boxes on as numbers, so reordering the entries
    // would change the rounding.
    cboBulat->addItems({"(None)", "Ke atas", "Ke bawah"});
    cboTingkat->addItems({"(None)", "Satuan", "Puluhan", "Ratusan", "Ribuan", "Puluh ribuan"});
    txtSetting->setText("0");
}

void frmPriceMgr::ChooseMethod(int method) {
    // The value box stands on the chosen method's row; moving it to another
    // method starts that method's value at 0.
    if (method != method_) txtSetting->setText("0");
    method_ = method;
    // Uses the same spacing as the radio buttons: method 2 puts the box at 24 + 2 * 30 = 84.
    txtSetting->move(txtSetting->x(), 24 + method * 30);
    fraDasar->setEnabled(method == PriceRules::Persen || method == PriceRules::Nominal);
}

std::string frmPriceMgr::SelectedCode() const {
    // The category fills the entry's first 100 characters, the code follows.
    const std::string entry = cboKategori->currentText().toStdString();
    // substr counts bytes while the padding counts characters, so the cut is the byte size of the
    // first 100 characters. With one two-byte letter in the name, the code starts at byte 101.
    return rt::Trim(entry.substr(rt::LeftCharacters(entry, 100).size()));
}

std::optional<rt::Exact> frmPriceMgr::Setting() {
    std::string text = rt::Trim(txtSetting->text().toStdString());
    // The minus is taken off before parsing and put back at the end: "-10" is parsed as "10" and
    // returned as -10. One minus is removed, so a second one reaches the parser.
    const bool lower = !text.empty() && text[0] == '-';
    if (lower) text.erase(0, 1);
    std::optional<rt::Exact> s;
    if (method_ == PriceRules::Nominal) {
        if (const auto amount = NumberBox::Take(txtSetting, till::TypedStoredAmount(text)))
            s = rt::Exact::fromCurrency(*amount);
    } else if (const auto percent = NumberBox::Take(txtSetting, till::TypedRate(text))) {
        s = *percent;  // the percent as typed: the price is worked out from it exactly
    }
    // A refused value leaves s empty, and it must be tested before it is negated.
    if (s && lower) s = -*s;
    return s;
}

void frmPriceMgr::cmdPreview_Click() {
    // List and rule are dropped first, so a refused value or an error leaves nothing for
    // cmdProses_Click to write.
    ListView1->clear();
    listed_.reset();
    try {
        // The value counts as the decimal typed.
        const std::optional<rt::Exact> setting = Setting();
        if (!setting) return;
        PriceRules::Rule rule;
        rule.value = *setting;
        rule.method = static_cast<PriceRules::Method>(method_);
        rule.base = optJual->isChecked() ? PriceRules::HargaJual : PriceRules::HargaBeli;
        rule.tingkat = cboTingkat->currentIndex();
        rule.bulat = cboBulat->currentIndex();
        // The result is discarded; the call is made for its refusal, which thus comes before the
        // query and even when the category has no items.
        if (rule.method == PriceRules::Margin)
            PriceRules::NewPrice(rule.method, rule.base, rule.value, {}, {});  // refuses a rate of 100 % or more
        const std::string category = cboKategori->currentIndex() > 0 ? SelectedCode() : std::string();
        // The fields are read by position below, so the column order here matters.
        ado::RecordsetPtr rs = CategoryItems::Open(
            *gAdoConnection, "[Item Number], [Description], [Cost] AS [Harga Beli], [Retail] AS [Harga Jual]",
            category);
        // Rows reach the view together after the last record, so an error midway shows no partial
        // list.
        QList<QTreeWidgetItem*> rows;
        for (; !rs->EOF_(); rs->MoveNext()) {
            const rt::Variant desc = rs->Fields(1L).Value();
            const rt::Currency b = rt::CCur(rt::Nz(rs->Fields(2L).Value(), rt::Variant(0)));
            const rt::Currency j = rt::CCur(rt::Nz(rs->Fields(3L).Value(), rt::Variant(0)));
            const rt::Currency p = PriceRules::ListPrice(rule, b, j);
            auto* row = new PriceRow(Q(rt::CStr(rt::Nz(rs->Fields(0L).Value(), rt::Variant("")))),
                                     rt::IsNull(desc) ? QString("Undefined") : Q(rt::Trim(rt::CStr(desc))), b, j, p);
            row->setCheckState(0, Qt::Checked);
            // The sign is tested on this value because the displayed text is rounded to two
            // decimals.
            row->setData(4, Qt::UserRole, QVariant::fromValue<qlonglong>(p.raw));  // the new price, exactly
            rows.append(row);
        }
        rs->Close();
        ListView1->addTopLevelItems(rows);
        // Set last, once the list is complete.
        listed_ = Listed{rule, category};
    } catch (...) {
        modError::ShowError();
    }
}

void frmPriceMgr::cmdProses_Click() {
    // Every question is asked before anything is written, and the run is
    // written whole: a No leaves every price as it was. The prices are those
    // of the rule the list was made with, worked out again by the write.
    // A price below 0 is no price: the run is refused whole, naming the first
    // such item, before any question.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ListView1->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked || row->data(4, Qt::UserRole).toLongLong() >= 0) continue;
        win::MsgBox("Harga Jual " + row->text(0).toStdString() + " menjadi minus (" + row->text(4).toStdString() +
                        "): tidak ada harga yang diubah.",
                    win::vbExclamation);
        return;
    }
    // The write is given the unticked codes as exceptions. With five rows and two unticked,
    // skipped holds two codes and ticked is 3.
    std::vector<std::string> skipped;
    long ticked = 0;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ListView1->topLevelItem(i);
        const std::string code = row->text(0).toStdString();
        if (row->checkState(0) != Qt::Checked) {
            skipped.push_back(code);
            continue;
        }
        // Prices below 0 ended the run in the loop above, so just an exact 0 gets here. Answering
        // No ends the whole run, not this row alone.
        if (row->data(4, Qt::UserRole).toLongLong() == 0 &&
            win::MsgBox("Harga Jual " + code + " menjadi nol atau minus\nYakin mau diubah !??\n",
                        win::vbYesNo | win::vbExclamation) == win::vbNo)
            return;
        ++ticked;
    }
    if (!listed_ || ticked == 0) {
        win::MsgBox("Tidak ada harga yang diubah.", win::vbInformation, "Info");
        return;
    }
    try {
        PriceRules::WriteNewPrices(*gAdoConnection, listed_->rule, listed_->category, skipped, ticked);
    } catch (...) {
        modError::ShowError();
        return;
    }
    win::MsgBox("Data sudah diupdate!", win::vbInformation, "Info");
}
