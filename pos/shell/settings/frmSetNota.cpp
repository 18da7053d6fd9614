/*
 * Moves the receipt settings between the program's global variables and the boxes of one form. The
 * constructor builds the controls and calls Form_Load, which fills them from the globals;
 * UpdateINI carries them back. The layout list drives the ten width boxes through cboNota_Click: a
 * preset overwrites and locks them, while the first entry leaves them free. The preset table, the
 * list's entries and the stored layout number share one index, and the table's columns follow the
 * order of WidthBoxes, so these must be changed together.
 */
#include "pos/shell/settings/frmSetNota.h"

#include <QButtonGroup>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

// Widths and margins are shown as plain integers; UpdateINI turns the text back into numbers.
QString NumberText(int v) { return QString::number(v); }

// The layouts of cboNota. The widths in the order Kode, Qty, Harga, Total,
// Panjang karakter, Nama, Satuan, Potongan, Margin Bawah, Margin Kiri.
struct Preset {
    const char* item;
    int widths[10];
    bool multiline;
};
// A row's position is its index in cboNota and the value kept in gNotaLayout, so reordering the
// rows would change what a stored layout means. The widths of row 0 are never read, because
// cboNota_Click copies widths only for an index above 0.
const Preset kPresets[] = {
    {"User defined", {}, false},
    {"1 line 80 character", {0, 0, 12, 13, 40, 14, 5, 0, 2, 0}, false},
    {"2 line 80 character", {0, 3, 12, 13, 40, 30, 5, 9, 2, 0}, true},
    {"2 line 40 character", {0, 3, 11, 12, 36, 14, 5, 7, 2, 0}, true},
};

// A panel on the skin's stretched background picture.
QLabel* Panel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* panel = ui::Make<QLabel>(parent, name, geometry);
    panel->setScaledContents(true);
    panel->setFrameShape(QFrame::Panel);
    // Without a skin picture the panel stays a plain framed label.
    if (!gSkinBack3.isNull()) panel->setPixmap(QPixmap::fromImage(gSkinBack3));
    return panel;
}

// Joining the group makes the choice exclusive: checking one button unchecks the other. The
// geometry is relative to the panel passed as parent, not to the form.
QRadioButton* Option(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                     QButtonGroup* group, int index) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setGeometry(geometry);
    group->addButton(o, index);
    return o;
}

}  // namespace

frmSetNota::frmSetNota(QWidget* parent) : SettingsForm(parent) {
    setObjectName("frmSetNota");
    setWindowTitle("Setting Nota");
    bar->setText("Setting Nota");
    QWidget* p = picMainSkin;

    ui::Label(p, "Nama Perusahaan:", QRect(20, 36, 120, 24));
    txtCompany = ui::Box(p, "txtCompany", QRect(140, 36, 170, 24), 100);
    ui::Label(p, "Informasi bagian atas nota.", QRect(20, 66, 300, 22));
    for (int i = 0; i < 3; ++i)
        txtH[i] = ui::Box(p, ("txtH" + std::to_string(i + 1)).c_str(), QRect(20, 88 + 28 * i, 290, 24), 100);
    ui::Label(p, "Informasi bagian bawah nota.", QRect(20, 176, 300, 22));
    for (int i = 0; i < 3; ++i)
        txtF[i] = ui::Box(p, ("txtF" + std::to_string(i + 1)).c_str(), QRect(20, 198 + 28 * i, 290, 24), 100);
    ui::Label(p, "Pilih Setting bentuk nota yang dipakai", QRect(20, 288, 300, 22));
    cboNota = ui::Make<QComboBox>(p, "cboNota", QRect(20, 310, 240, 26));
    auto* cmdPreset = ui::Button(p, "cmdPreset", "...", QRect(266, 310, 44, 26), [this] { cmdPreset_Click(); });
    (void)cmdPreset;

    const int rx = 345;
    chkCetakNota = Check(p, "chkCetakNota", "Cetak Nota", QRect(rx, 36, 270, 24));
    chkPPN = Check(p, "chkPPN", "Cetak PPN", QRect(rx, 62, 270, 24));
    chkCreditCard = Check(p, "chkCreditCard", "Cetak Kartu Kredit", QRect(rx, 88, 270, 24));
    chkDraft = Check(p, "chkDraft", "Draft Mode", QRect(rx, 118, 110, 24));
    chkDraft->setToolTip("kalau tidak dicentang semua output akan ke window printer default.");
    ui::Label(p, "Output to LPT1/FILE", QRect(rx + 112, 118, 160, 24));

    // The printer options, and over them the port options while "Draft Mode" is ticked.
    QLabel* picPrinter = Panel(p, "picPrinter", QRect(rx, 146, 275, 64));
    auto* printers = new QButtonGroup(this);
    optOutPrint[0] = Option(picPrinter, "optOutPrint0", "Default Printer", QRect(8, 6, 260, 24), printers, 0);
    optOutPrint[0]->setToolTip("Cetak ke printer default yang terinstall di window");
    optOutPrint[1] =
        Option(picPrinter, "optOutPrint1", "Slip Printer (Epson TM-XXX)", QRect(8, 34, 260, 24), printers, 1);
    optOutPrint[1]->setToolTip("Cetak dengan slip printer (Epson TM)");
    // Has the same rectangle as picPrinter and is made after it, so it lies on top; hiding it
    // uncovers the printer options.
    picPrintPort = Panel(p, "picPrintPort", QRect(rx, 146, 275, 64));
    auto* ports = new QButtonGroup(this);
    optOutPort[0] = Option(picPrintPort, "optOutPort0", "Output to LPT1 port", QRect(8, 6, 260, 24), ports, 0);
    optOutPort[1] =
        Option(picPrintPort, "optOutPort1", "Output to C:\\OUTPUT.TXT file", QRect(8, 34, 260, 24), ports, 1);

    // The width boxes, hidden until "..." shows them.
    picPreset = Panel(p, "picPreset", QRect(rx - 25, 222, 305, 172));
    struct WidthBox {
        QLineEdit** box;
        const char* name;
        const char* caption;
        const char* initial;
    };
    // These rows are in screen order, left to right and then down, which is not the order of the
    // presets. Each holds the address of the field to fill, so the loop sets the members
    // themselves. The initial texts are replaced when Form_Load runs.
    const WidthBox widths[] = {
        {&txtKode, "txtKode", "Kode Barang", "5"},
        {&txtNama, "txtNama", "Nama Barang", "20"},
        {&txtQty, "txtQty", "Quantity", "10"},
        {&txtSatuan, "txtSatuan", "Satuan", "10"},
        {&txtHarga, "txtHarga", "Harga", "10"},
        {&txtPotongan, "txtPotongan", "Potongan", "10"},
        {&txtTotal, "txtTotal", "Total Harga", "10"},
        {&txtMarginBawah, "txtMarginBawah", "Margin Bawah", "5"},
        {&txtMarginKiri, "txtMarginKiri", "Margin Kiri", "5"},
        {&txtLenChar, "txtLenChar", "Panjang karakter:", "40"},
    };
    for (int i = 0; i < 10; ++i) {
        // Even entries go in the left column and odd ones in the right, two to a row. Entry 3,
        // txtSatuan, gets x = 150 and y = 6 + 27 * 1 = 33, with its box at 150 + 112 = 262.
        const int x = i % 2 ? 150 : 6, labelWidth = i % 2 ? 112 : 94, y = 6 + 27 * (i / 2);
        ui::Label(picPreset, widths[i].caption, QRect(x, y, labelWidth, 24));
        *widths[i].box = ui::Box(picPreset, widths[i].name, QRect(x + labelWidth, y, 36, 24), 4);
        (*widths[i].box)->setText(widths[i].initial);
    }
    chkMultiline = Check(picPreset, "chkMultiline", "Print Multiline", QRect(6, 142, 130, 24));
    chkMultiline->setStyleSheet("QCheckBox:disabled { color: #404040; }");  // readable on the panel's picture
    ui::Label(picPreset, "Cetak dua baris item", QRect(140, 142, 145, 24));
    picPreset->hide();

    // The width boxes keep their own colour: white when free, the button face when a preset locks them.
    ui::HighlightOnFocus({txtCompany, txtH[0], txtH[1], txtH[2], txtF[0], txtF[1], txtF[2]});
    AddButtons(410);
    firstControl_ = txtCompany;

    // The entries must exist before Form_Load, which selects one by index.
    for (const Preset& preset : kPresets) cboNota->addItem(preset.item);
    connect(chkDraft, &QCheckBox::toggled, picPrintPort, &QWidget::setVisible);
    Form_Load();
    // Connected after Form_Load, which calls cboNota_Click itself, so that loading does not apply
    // the layout twice.
    connect(cboNota, &QComboBox::currentIndexChanged, this, [this] { cboNota_Click(); });
}

// cboNota_Click pairs these boxes with a preset's widths by position: position 4 is txtLenChar,
// which the first preset sets to 40. A box added or moved here needs the same change in Preset and
// in each row of kPresets.
std::vector<QLineEdit*> frmSetNota::WidthBoxes() const {
    return {txtKode, txtQty,    txtHarga,    txtTotal,       txtLenChar,
            txtNama, txtSatuan, txtPotongan, txtMarginBawah, txtMarginKiri};
}

void frmSetNota::Form_Load() {
    txtCompany->setText(Q(gNamaPerusahaan));
    const std::string headers[] = {gHeader1, gHeader2, gHeader3};
    const std::string footers[] = {gFooter1, gFooter2, gFooter3};
    for (int i = 0; i < 3; ++i) {
        txtH[i]->setText(Q(headers[i]));
        txtF[i]->setText(Q(footers[i]));
    }
    // UpdateINI stores 2 for ticked and 1 for unticked. A 0 also reads as unticked, and other
    // values as ticked.
    chkMultiline->setChecked(gPrintMultiLine != 0 && gPrintMultiLine != 1);
    txtKode->setText(NumberText(gW_KodeBrg));
    txtNama->setText(NumberText(gW_NamaBrg));
    txtQty->setText(NumberText(gW_Qty));
    txtSatuan->setText(NumberText(gW_Satuan));
    txtHarga->setText(NumberText(gW_Harga));
    txtPotongan->setText(NumberText(gW_Disc));
    txtTotal->setText(NumberText(gW_Total));
    txtMarginBawah->setText(NumberText(gMarginBawah));
    txtMarginKiri->setText(NumberText(gMarginKiri));
    txtLenChar->setText(NumberText(gLenChar));
    chkDraft->setChecked(gDraft);
    chkPPN->setChecked(gCetakPPN != 0);
    chkCreditCard->setChecked(gCetakCreditCard != 0);
    chkCetakNota->setChecked(gCetakNota);
    // toggled is sent only when the tick changes. With gDraft false the new box stays unticked and
    // sends nothing, so the port panel has to be hidden here.
    picPrintPort->setVisible(chkDraft->isChecked());
    Step([&] {
        // The port and the printer are asked of modSetting here, not taken from the globals that
        // UpdateINI sets. A destination other than 0 or 1 checks neither button.
        const int destination = modSetting::GetPrintDestination();
        if (destination == 0 || destination == 1) optOutPort[destination]->setChecked(true);
    });
    // An empty printer name stands for the default printer; a name of any kind checks the slip
    // printer.
    Step([&] { optOutPrint[modSetting::GetPrinterName().empty() ? 0 : 1]->setChecked(true); });
    // A layout number outside 0 to 3 selects nothing. cboNota_Click then returns at once, and the
    // boxes keep the stored widths and stay editable.
    cboNota->setCurrentIndex(gNotaLayout >= 0 && gNotaLayout <= 3 ? gNotaLayout : -1);
    cboNota_Click();
}

// Choosing index 2, for example, writes 3 into txtQty, 30 into txtNama and 9 into txtPotongan,
// ticks chkMultiline and locks them all.
void frmSetNota::cboNota_Click() {
    const int index = cboNota->currentIndex();
    if (index < 0) return;
    const bool preset = index > 0;
    const std::vector<QLineEdit*> boxes = WidthBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // "User defined" leaves the texts alone, so going there from a preset starts with that
        // preset's widths, now free to change.
        if (preset) boxes[i]->setText(NumberText(kPresets[index].widths[i]));
        boxes[i]->setReadOnly(preset);
        boxes[i]->setStyleSheet(preset ? "QLineEdit { background: palette(button); }"
                                       : "QLineEdit { background: #FFFFFF; }");
    }
    if (preset) chkMultiline->setChecked(kPresets[index].multiline);
    chkMultiline->setEnabled(!preset);
}

void frmSetNota::cmdPreset_Click() { picPreset->setVisible(!picPreset->isVisible()); }

// Reads the boxes rather than the globals, so the answer is what is typed now, even before
// UpdateINI has run.
modPOS::CompanyLines frmSetNota::SavedCompany() const { return {S(txtCompany), {S(txtH[0]), S(txtH[1]), S(txtH[2])}}; }

// Sets the globals in memory and answers true in every case. A conversion that throws does so
// before its assignment, so that global keeps its former value.
bool frmSetNota::UpdateINI() {
    const modPOS::CompanyLines company = SavedCompany();
    gNamaPerusahaan = company.name;
    gHeader1 = company.header[0];
    gHeader2 = company.header[1];
    gHeader3 = company.header[2];
    gFooter1 = S(txtF[0]);
    gFooter2 = S(txtF[1]);
    gFooter3 = S(txtF[2]);
    gNotaLayout = static_cast<int16_t>(cboNota->currentIndex());
    gPrintMultiLine = chkMultiline->isChecked() ? 2 : 1;
    Step([&] { gW_KodeBrg = rt::CInt(rt::Variant(S(txtKode))); });
    // Val takes the leading number, so "12 x" gives 12 and a text without a number gives 0.
    // txtKode above goes to CInt as a whole text instead.
    auto leading = [](const QLineEdit* box) { return rt::CInt(rt::Variant(rt::Val(S(box)))); };
    Step([&] { gW_Qty = leading(txtQty); });
    Step([&] { gW_Harga = leading(txtHarga); });
    Step([&] { gW_Total = leading(txtTotal); });
    Step([&] { gW_NamaBrg = leading(txtNama); });
    Step([&] { gW_Satuan = leading(txtSatuan); });
    Step([&] { gW_Disc = leading(txtPotongan); });
    Step([&] { gLenChar = leading(txtLenChar); });
    Step([&] { gMarginBawah = leading(txtMarginBawah); });
    Step([&] { gMarginKiri = leading(txtMarginKiri); });
    gDraft = chkDraft->isChecked();
    gCetakNota = chkCetakNota->isChecked();
    // Ticked is kept as -1 and unticked as 0; Form_Load ticks the box for any value but 0.
    gCetakPPN = chkPPN->isChecked() ? -1 : 0;
    gCetakCreditCard = chkCreditCard->isChecked() ? -1 : 0;
    gPrintDestination = optOutPort[0]->isChecked() ? 0 : 1;
    // The default printer is stored as an empty name, which is how Form_Load tells the two buttons
    // apart.
    gPrinterName = optOutPrint[0]->isChecked() ? std::string() : std::string(SlipPrinter);
    return true;
}
