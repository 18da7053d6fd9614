#include "pos/shell/settings/frmSetPass.h"

#include <filesystem>

#include "db/schema/PasswordHash.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Paths.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modPOS.h"

namespace {

QComboBox* ComboList(QWidget* parent, const char* name, const QStringList& items, const QRect& geometry) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setGeometry(geometry);
    return c;
}

// A caption whose & marks the key that takes the focus to its box.
void CaptionFor(QWidget* parent, const QString& text, const QRect& geometry, QWidget* buddy) {
    ui::Label(parent, text, geometry)->setBuddy(buddy);
}

}  // namespace

frmSetPass::frmSetPass(QWidget* parent) : SettingsForm(parent) {
    setObjectName("frmSetPass");
    setWindowTitle("Setting Discount dan Password");
    bar->setText("Setting Password, Discount, dll");
    QWidget* p = picMainSkin;

    const int lx = 30, bx = 180;
    txtComNo = ui::Box(p, "txtComNo", QRect(bx, 50, 80, 24), 5);
    CaptionFor(p, "&Computer No:", QRect(lx, 50, 145, 24), txtComNo);
    txtAdminPwd = ui::Box(p, "txtAdminPwd", QRect(bx, 84, 160, 24), modPOS::PasswordMaxLength, true);
    CaptionFor(p, "Admin Password:", QRect(lx, 84, 145, 24), txtAdminPwd);
    txtSpvPwd = ui::Box(p, "txtSpvPwd", QRect(bx, 118, 160, 24), modPOS::PasswordMaxLength, true);
    CaptionFor(p, "Supervisor Pwd:", QRect(lx, 118, 145, 24), txtSpvPwd);
    txtGudang = ui::Box(p, "txtGudang", QRect(bx, 152, 100, 24), 20);
    CaptionFor(p, "&Gudang:", QRect(lx, 152, 145, 24), txtGudang);
    txtDiscNota = ui::Box(p, "txtDiscNota", QRect(bx, 186, 80, 24), 10);
    CaptionFor(p, "Discount:", QRect(lx, 186, 145, 24), txtDiscNota);
    txtTaxCode = ui::Box(p, "txtTaxCode", QRect(bx, 220, 80, 24), 20);
    CaptionFor(p, "Kode Pajak  /    (%)", QRect(lx, 220, 145, 24), txtTaxCode);
    // As wide as the other rate boxes: a rate such as "0.001234" shows whole.
    txtPPN = ui::Box(p, "txtPPN", QRect(bx + 90, 220, 80, 24), 10);
    txtSrvCharge = ui::Box(p, "txtSrvCharge", QRect(bx, 254, 80, 24), 10);
    CaptionFor(p, "Service Charge (%)", QRect(lx, 254, 145, 24), txtSrvCharge);
    for (QLineEdit* box : {txtAdminPwd, txtSpvPwd}) box->setPlaceholderText("(tidak diubah)");

    const int rx = 370;
    chkAllowChPrice = Check(p, "chkAllowChPrice", "Ijinkan kasir ubah harga barang", QRect(rx, 50, 250, 24));
    chkAllowChDiscItem = Check(p, "chkAllowChDiscItem", "Ijinkan kasir ubah discount barang", QRect(rx, 80, 250, 24));
    chkGabungItem = Check(p, "chkGabungItem", "Digabungkan qty barang yang sama", QRect(rx, 110, 250, 24));
    chkDblStruk = Check(p, "chkDblStruk", "Nota dicetak dua kali / double struk.", QRect(rx, 140, 250, 24));
    ui::Label(p, "OnChange Item Number", QRect(rx, 180, 240, 22));
    cbOnChItem = ComboList(p, "cbOnChItem", {"0 - Move Cursor Right", "1 - Move Cursor Down"}, QRect(rx, 204, 240, 26));
    ui::Label(p, "Tema:", QRect(rx, 250, 50, 26));
    cbSkin = ComboList(p, "cbSkin", {"InDark", "UnderSea", "XP"}, QRect(rx + 50, 250, 190, 26));
    ui::HighlightOnFocus({txtComNo, txtAdminPwd, txtSpvPwd, txtGudang, txtDiscNota, txtTaxCode, txtPPN, txtSrvCharge});
    AddButtons(410);
    firstControl_ = txtComNo;

    Form_Load();
    // Only a choice made by the user copies the skin's pictures.
    connect(cbSkin, &QComboBox::activated, this, [this] { cbSkin_Click(); });
}

void frmSetPass::Form_Load() {
    txtTaxCode->setText(Q(gIdTax));
    // The two passwords are kept as hashes and never come back into a box.
    txtAdminPwd->clear();
    txtSpvPwd->clear();
    txtGudang->setText(Q(gCurrentGudang));
    txtComNo->setText(Q(rt::CStr(rt::Variant(gComputerNo))));
    ShowRates();
    chkAllowChPrice->setChecked(gAllowChangePrice);
    chkAllowChDiscItem->setChecked(gAllowChangeDiscItem);
    chkGabungItem->setChecked(gGabungQtyItemSama);
    chkDblStruk->setChecked(gIsDoubleStruk);
    // A stored value that is neither 0 nor 1 selects nothing and is kept by a save.
    cbOnChItem->setCurrentIndex(gAfterChangeItemNumber == 0 || gAfterChangeItemNumber == 1 ? gAfterChangeItemNumber
                                                                                           : -1);
    cbSkin->setCurrentIndex(-1);
}

// The rates as they are stored, shown as percents (a fraction below 1 %):
// a rate left as shown is saved as it was, never read again as typed.
void frmSetPass::ShowRates() {
    for (const RateBox& r : RateBoxes()) NumberBox::ShowRate(r.box, rt::Variant(*r.setting));
}

std::vector<frmSetPass::RateBox> frmSetPass::RateBoxes() const {
    return {{txtDiscNota, "Discount", &gSetDiscPrc},
            {txtPPN, "PPN", &gSetPB},
            {txtSrvCharge, "Service Charge", &gSetServiceCharge}};
}

bool frmSetPass::InputOk() {
    const qsizetype length = txtAdminPwd->text().size();
    if (length != 0 && length < modPOS::AdminPasswordMinLength) {
        win::MsgBox(
            "Password administrator paling sedikit " + std::to_string(modPOS::AdminPasswordMinLength) + " karakter.",
            win::vbExclamation);
        txtAdminPwd->setFocus();
        return false;
    }
    // A rate is taken as typed or refused, the form kept open with the box as it was typed.
    for (const RateBox& r : RateBoxes())
        if (!NumberBox::TakeRate(r.box, r.what, NumberBox::EmptyRefusal(r.what))) return false;
    return true;
}

bool frmSetPass::UpdateINI() {
    Step([&] { gComputerNo = rt::CInt(rt::Variant(rt::Val(S(txtComNo)))); });
    Step([&] {
        if (!txtAdminPwd->text().isEmpty()) gAdminPassword = db::HashPassword(S(txtAdminPwd));
    });
    Step([&] {
        if (!txtSpvPwd->text().isEmpty()) gSupervisorPassword = db::HashPassword(S(txtSpvPwd));
    });
    // The rates as InputOk took them: a typed rate as its fraction, one left
    // as shown as it was stored.
    for (const RateBox& r : RateBoxes())
        if (const std::optional<rt::Exact> rate = NumberBox::TakeRate(r.box, r.what)) *r.setting = rate->toSingle();
    ShowRates();
    gPrcTax = gSetPB;
    Step([&] { gIdTax = S(txtTaxCode); });
    Step([&] { gCurrentGudang = S(txtGudang); });
    gAllowChangePrice = chkAllowChPrice->isChecked();
    gAllowChangeDiscItem = chkAllowChDiscItem->isChecked();
    gGabungQtyItemSama = chkGabungItem->isChecked();
    if (cbOnChItem->currentIndex() >= 0) gAfterChangeItemNumber = static_cast<int16_t>(cbOnChItem->currentIndex());
    gIsDoubleStruk = chkDblStruk->isChecked();
    // Typed once, the passwords are not kept in the boxes.
    txtAdminPwd->clear();
    txtSpvPwd->clear();
    return true;
}

void frmSetPass::cbSkin_Click() {
    const std::string name = cbSkin->currentText().toStdString();
    if (name.empty()) return;
    namespace fs = std::filesystem;
    const std::string folder = win::ProgramFolder();
    for (const char* picture : {"back2.gif", "back3.gif", "back4.gif", "back.gif"}) {
        const fs::path from = win::MapPath(folder + "\\skin\\" + name + "\\" + picture);
        const fs::path to = win::MapPath(folder + "\\" + picture);
        std::error_code ec;
        if (!fs::is_regular_file(from, ec)) {
            win::MsgBox(std::string("Skin ini belum terdaftar, cek skin yang tersedia di ") + SkinAddress + ".",
                        win::vbInformation);
            return;
        }
        if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return;
    }
}
