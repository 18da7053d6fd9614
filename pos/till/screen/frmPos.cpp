#include "pos/till/screen/frmPos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Centre.h"
#include "platform/ui/DateConvert.h"
#include "platform/ui/FormKit.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/c_Lov.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/common/modString.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/TillEnd.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modPOS.h"
#include "pos/shell/startup/modRegionalSetting.h"
#include "pos/till/screen/BillHeaderBoxes.h"
#include "pos/till/store/ItemEntry.h"
#include "pos/till/store/TillDb.h"

namespace {

using ui::kYellow;  // the colour value 65535 of the box that has the focus

// The fourteen buttons: caption and tooltip by index, and their order down the column.
struct ButtonDef {
    const char* caption;
    const char* tip;
};
const ButtonDef kButtons[14] = {
    {"Buat Nota   - F2", "Buat nota baru."},
    {"C e t a k     - F4", "Cetak nota sekarang."},
    {"Bayar Cash - F5", "Input pembayaran dengan cash atau tunai"},
    {"S i m p a n  - F3", "Simpan nota sekarang."},
    {"Nota Open - F7", "Batal / tidak menyimpan nota yang sekarang."},
    {"Void Nota -F8", "Hapus nota yang sekarang."},
    {"Laporan - Ctrl+L", "Tampil daftar laporan."},
    {"K a s  Awal - F9", "Input kas awal atau modal untuk kasir."},
    {"Ambil  Kas - F10", "Ambil kas kasir."},
    {"Setting  - Ctrl+S", "Tampil setting untuk aplikasi ini."},
    {"Menu Bayar- F6", "Input pembayaran dengan kartu kredit."},
    {"&Proses       - F12", "Ambil kas kasir."},
    {"Keluar   - Ctrl+X", "Keluar dari program."},
    {"Help - F1", "Keluar dari program."},
};
const int kButtonOrder[14] = {0, 3, 1, 2, 10, 4, 5, 7, 8, 11, 6, 9, 13, 12};

// The help of F1: the keys as the key handlers below act on them.
const char* const kHelpLines[] = {
    "F1 - Help",
    "F2 - Buat Nota baru",
    "F3 - Simpan Nota",
    "F4 - Cetak Nota",
    "Shift+F4 - Nota Retur",
    "DEL - Hapus satu baris nota.",
    "F5 - Bayar Cash / Tunai",
    "F6 - Menu Bayar",
    "F7 - Nota Open / Buka nota yang belum dibayar",
    "F8 - Void Nota",
    "F9 - Kas Awal",
    "F10 - Ambil Kas",
    "F11 - Cetak Order",
    "F12 - Proses (menu transaksi)",
    "Ctrl+L - Laporan",
    "Ctrl+S - Setting",
    "Ctrl+X - Keluar dari program",
    "Ctrl+D - Batal / tidak menyimpan nota",
};

QLabel* Caption(QWidget* parent, const QString& text, const QRect& geometry) {
    QLabel* l = ui::Label(parent, text, geometry);
    l->setWordWrap(false);
    l->setStyleSheet("QLabel { color: rgb(0, 0, 64); font-weight: bold; }");
    return l;
}

// A box that shows amounts changes its text with every item entered: its
// font lays digits out without shaping (they need none), which costs a
// fraction of shaping them anew each time.
void DigitsWithoutShaping(QWidget* box) {
    QFont f;  // only the strategy: the rest is inherited as before
    f.setStyleStrategy(QFont::PreferNoShaping);
    box->setFont(f);
}

// A box that shows an amount, white and right-aligned; it is written, never
// typed into.
ui::AmountBox* ShownAmountBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = ui::Make<ui::AmountBox>(parent, name, geometry);
    b->setStyleSheet("ui--AmountBox { background: white; }");
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DigitsWithoutShaping(b);
    frmPos::SetAmount(b, rt::Currency());
    return b;
}

QLineEdit* RateBox(QWidget* parent, const char* name, const QRect& geometry) {
    QLineEdit* b = ui::Box(parent, name, geometry);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setText("0");
    return b;
}

// A rate box holds a rate whole: a percent with four places ("12.3456") or a
// fraction below 1 % with six ("0.001234"), with the box's frame and margins.
int RateBoxWidth(const QWidget* parent) {
    return std::max(50, parent->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 14);
}

// The grid's cells hold their numbers padded with blanks to a field of 15
// characters (what the bill's other routines read back); on the screen the
// blanks are left out, so that the column's alignment places the number and
// a narrow column does not cut its digits off.
class TrimmedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return QStyledItemDelegate::displayText(value, locale).trimmed();
    }
};

using ui::Q;
using ui::S;

}  // namespace

frmPos::frmPos(QWidget* parent)
    : SkinnedDialog(parent),
      // What the screen holds of the bill, for the commands that keep it.
      mNota({[this] { return mBill.Count(); }, [this] { return mBill.Changed(); },
             [this] { return HeaderTaken() && TakeTyped(); }, [this] { return SaveNota(); }, [this] { ClearBill(); }}) {
    setObjectName("frmPos");
    setWindowTitle("Nuvero Point Of Sales");
    setModal(true);
    LoadSkin();
    BuildControls();
    // The customer check charges the customer's discount on the bill.
    mCustomerBox = std::make_unique<BillCustomerBox>(
        txtCustomer, lblCust,
        BillCustomerBox::Bill{[this] { mBill.MarkChanged(); }, [this] { return ReturnNoteOnScreen(); },
                              [this](rt::Exact rate, const std::string& refusal) {
                                  SetRate(txtDiscPrc, rate);
                                  ShowTotals();
                                  if (!refusal.empty()) RefuseNumber(refusal);
                              },
                              [this] { grdItems->setFocus(); }});
    BuildMenus();
    ReadAmountFormat();
    // A dialog window closes on Esc; the sale screen has no such key.
    keys_ = ui::KeyMap{{Qt::Key_Escape, nullptr}};
    // The form sees every key before the control that has the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Whatever command meets the answer of a save of this screen's bill
    // that was in doubt, the screen tells it (DropBillStoredEarlier).
    modError::SetEarlierStoodTeller([this](const ado::Error& e) { return mNota.DropBillStoredEarlier(e); });
}

// The screen may go while a box has the focus (a box's editingFinished would
// then look a customer up for a bill already gone).
frmPos::~frmPos() {
    modError::SetEarlierStoodTeller(nullptr);
    ui::DisconnectControls(this);
}

void frmPos::LoadSkin() {
    ApplySkin(gSkinBack);
    // Red, in a light tint that stays readable on the skin's blue title band.
    bar->setText("N u v e r o     (Point Of Sales)   -    Ver 3.0.1");
    bar->setAlignment(Qt::AlignCenter);
    bar->setStyleSheet(
        "QLabel { color: rgb(255, 180, 180); font-family: 'Times New Roman'; font-size: 12pt; font-weight: bold; }");
}

void frmPos::BuildControls() {
    QWidget* p = picMainSkin;
    // ---- the command buttons down the left ----
    for (int pos = 0; pos < 14; ++pos) {
        const int index = kButtonOrder[pos];
        const std::string name = "cmdButtons" + std::to_string(index);
        QPushButton* b = ui::Button(p, name.c_str(), kButtons[index].caption, QRect(14, 36 + pos * 46, 150, 40),
                                    [this, index] { cmdButtons_Click(index); });
        b->setToolTip(kButtons[index].tip);
        b->setFocusPolicy(Qt::NoFocus);
        cmdButtons[index] = b;
    }

    // ---- header ----
    Caption(p, "Tanggal", QRect(180, 38, 70, 24));
    txtTgl = new QDateTimeEdit(p);
    txtTgl->setObjectName("txtTgl");
    txtTgl->setDisplayFormat("dd-MMM-yyyy");
    txtTgl->setCalendarPopup(true);
    txtTgl->setGeometry(262, 36, 118, 26);
    Caption(p, "No. Nota", QRect(392, 38, 70, 24));
    txtNo = ui::Box(p, "txtNo", QRect(462, 36, 150, 26));
    Caption(p, "Meja", QRect(180, 70, 70, 24));
    txtRoomCode = ui::Box(p, "txtRoomCode", QRect(262, 68, 118, 26));
    Caption(p, "Waiter", QRect(392, 70, 70, 24));
    txtWaiter = ui::Box(p, "txtWaiter", QRect(462, 68, 150, 26));
    Caption(p, "Pelanggan", QRect(180, 102, 80, 24));
    txtCustomer = ui::Box(p, "txtCustomer", QRect(262, 100, 118, 26));
    Caption(p, "Orang", QRect(392, 102, 70, 24));
    txtTotalPerson = ui::Box(p, "txtTotalPerson", QRect(462, 100, 60, 26));
    BillHeaderBoxes::FitToColumns({txtRoomCode, txtCustomer, txtWaiter, txtNo});
    for (QLineEdit* b : {txtNo, txtRoomCode}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setAlignment(Qt::AlignCenter);
    }
    txtDisplay = ui::Make<ui::AmountBox>(p, "txtDisplay", QRect(630, 36, 355, 90));
    txtDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDisplay->setStyleSheet("ui--AmountBox { background: black; color: rgb(0, 255, 0); }");
    {
        QFont f;
        f.setFamilies({"Courier New", "monospace"});
        f.setPixelSize(34);
        f.setBold(true);
        f.setStyleStrategy(QFont::PreferNoShaping);  // as the amount boxes
        txtDisplay->setFont(f);
    }

    // ---- the item grid and its cell editor ----
    grdItems = new ui::FlexGrid(p);
    grdItems->setObjectName("grdItems");
    grdItems->setGeometry(180, 136, 805, 360);
    grdItems->setItemDelegate(new TrimmedCells(grdItems));
    // The cursor goes no lower than the row after the bill's lines: a line is
    // entered there, never below an empty row.
    grdItems->setLastRow([this] { return mBill.Count() + 1; });
    Text1 = ui::Box(p, "Text1", QRect(0, 0, 60, 20));
    Text1->setFrame(false);
    Text1->setFont(QFont("Tahoma", 9));
    Text1->hide();
    cmdLovStock =
        ui::Button(p, "cmdLovStock", QString(QChar(0x25BC)), QRect(0, 0, 18, 20), [this] { cmdLovStock_Click(); });
    cmdLovStock->setFocusPolicy(Qt::NoFocus);
    cmdLovStock->hide();
    connect(grdItems, &ui::FlexGrid::EnterCell, this, &frmPos::grdItems_EnterCell);
    connect(grdItems, &ui::FlexGrid::LeaveCell, this, &frmPos::grdItems_LeaveCell);
    connect(grdItems, &QTableWidget::cellDoubleClicked, this, [this] { grdItems_DblClick(); });
    connect(grdItems->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        LeaveEditor();
        TillEnd::LetEventsRun();
    });

    // ---- the stock note and the total quantity ----
    lblMsg = ui::Label(p, "Sisa Qty", QRect(180, 506, 260, 96), "lblMsg");
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->setStyleSheet("QLabel { color: rgb(0, 0, 64); font-family: 'Courier New', monospace; }");
    Caption(p, "Total Qty", QRect(180, 612, 80, 24));
    txtTtlQty = ShownAmountBox(p, "txtTtlQty", QRect(262, 610, 100, 26));

    // ---- totals ----
    // Each line: its caption, the rate box (none for the subtotal) and the amount box.
    struct TotalLine {
        const char* caption;
        const char* rateName;
        QLineEdit** rate;
        const char* amountName;
        ui::AmountBox** amount;
    };
    const TotalLine lines[] = {
        {"Sub Total", nullptr, nullptr, "txtSubTotal", &txtSubTotal},
        {"Discount (-)", "txtDiscPrc", &txtDiscPrc, "txtDiscAmount", &txtDiscAmount},
        {"Service Charge", "txtSrvPrc", &txtSrvPrc, "txtSrvAmount", &txtSrvAmount},
        {"P P N  ", "txtPpnPrc", &txtPpnPrc, "txtPpnAmount", &txtPpnAmount},
    };
    // The captions, then the rate boxes against the amount boxes.
    const int captionX = 674, rateWidth = RateBoxWidth(p), rateX = 852 - rateWidth;
    for (int i = 0; i < 4; ++i) {
        const int y = 506 + 32 * i;
        Caption(p, lines[i].caption, QRect(captionX, y + 2, rateX - 2 - captionX, 24));
        if (lines[i].rate) *lines[i].rate = RateBox(p, lines[i].rateName, QRect(rateX, y, rateWidth, 26));
        *lines[i].amount = ShownAmountBox(p, lines[i].amountName, QRect(855, y, 130, 26));
    }
    Caption(p, "T O T A L ", QRect(captionX, 642, 110, 24));
    txtTotal = ShownAmountBox(p, "txtTotal", QRect(800, 638, 185, 30));
    {
        QFont f = txtTotal->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        txtTotal->setFont(f);
    }
    ui::HighlightOnFocus({txtCustomer, txtDiscPrc, txtPpnPrc, txtSrvPrc});

    // ---- the panel at the foot ----
    picHeader = ui::Make<QWidget>(p, "picHeader", QRect(450, 506, 218, 180));
    lblCust = ui::Label(picHeader, "", QRect(0, 0, 218, 64), "lblCust");
    lblCust->setStyleSheet("QLabel { color: rgb(0, 0, 64); font-weight: bold; }");
    lblCust->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCust->setWordWrap(false);  // its lines are laid out when it is filled
    txtSession = ui::Box(picHeader, "txtSession", QRect(0, 70, 100, 24));
    txtSession->hide();
    txtRoom = ui::Box(picHeader, "txtRoom", QRect(110, 70, 100, 24));
    txtRoom->hide();
    txtStartTime = new QDateTimeEdit(picHeader);
    txtStartTime->setObjectName("txtStartTime");
    txtStartTime->setDisplayFormat("hh:mm");
    txtStartTime->setGeometry(0, 100, 80, 24);
    txtStartTime->hide();
    txtEndTime = new QDateTimeEdit(picHeader);
    txtEndTime->setObjectName("txtEndTime");
    txtEndTime->setDisplayFormat("hh:mm");
    txtEndTime->setGeometry(90, 100, 80, 24);
    txtEndTime->hide();
    txtTtlHour = ui::Box(picHeader, "txtTtlHour", QRect(180, 100, 40, 24));
    txtTtlHour->hide();
    txtBayar = ShownAmountBox(picHeader, "txtBayar", QRect(0, 130, 100, 24));
    txtBayar->hide();
    txtKembali = ShownAmountBox(picHeader, "txtKembali", QRect(110, 130, 100, 24));
    txtKembali->hide();
    // The hours box follows the end time: whole hours from the start, 0 to 23.
    connect(txtEndTime, &QDateTimeEdit::dateTimeChanged, this, [this] {
        const int secs = txtStartTime->time().secsTo(txtEndTime->time());
        txtTtlHour->setText(QString::number(((secs / 3600) % 24 + 24) % 24));
    });

    // ---- the progress of the Excel export and import ----
    picPgs = ui::Make<QWidget>(p, "picPgs", QRect(180, 646, 420, 40));
    ui::Make<QProgressBar>(picPgs, "pgs", QRect(0, 0, 420, 18));
    lblPgsMsg = ui::Label(picPgs, "Ready", QRect(0, 20, 420, 18), "lblPgsMsg");
    picPgs->hide();

    // ---- box behaviour ----
    connect(txtCustomer, &QLineEdit::textChanged, this, [this](const QString& t) { mCustomer = S(t); });
    // The header typed anew makes the stored bill out of date: a print or a
    // payment saves it first.
    for (QLineEdit* box : {txtCustomer, txtWaiter, txtTotalPerson})
        connect(box, &QLineEdit::textEdited, this, [this] { mBill.MarkChanged(); });
    connect(txtCustomer, &QLineEdit::editingFinished, this, [this] {
        if (mCustomerBox->Unchecked()) mCustomerBox->txtCustomer_Validate();
    });
    connect(txtNo, &QLineEdit::textChanged, this, [] {});
    txtNo->installEventFilter(this);
}

QMenu* frmPos::Menu(const char* name) const {
    for (QMenu* m : {mnTr, mnSet2, mnLp, mnBayar, mnHelp})
        if (m && m->objectName() == QLatin1String(name)) return m;
    return nullptr;
}

void frmPos::PopupMenu(QMenu* menu) {
    if (menu) menu->popup(QCursor::pos());
}

// ---- load ----------------------------------------------------------------------

void frmPos::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void frmPos::Form_Load() {
    try {
        ui::CentreOnScreen(this);
        gCurrentForm = this;
        if (!modRegionalSetting::IsCountryUnitedStates()) {
            QTimer::singleShot(0, this, [this] { modEtc::CloseForm(this); });
            return;
        }
        SetAmount(txtDisplay, rt::Currency());
        txtDisplay->setText("0");
        txtTgl->setDateTime(ui::ToQt(gWorkDate));
        TambahNota();
        grdItems->setFocus();
    } catch (const rt::Error&) {
        modError::ShowError();
    }
}

// ---- keys ------------------------------------------------------------------------

bool frmPos::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (delivering_) return false;
        Form_KeyDown(k, watched);
        // The controls' own key handling, after the form's.
        if (watched == grdItems) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                MoveNextCell();
                return true;
            }
            if (k->key() == Qt::Key_Delete) {
                DeleteItemRow();
                return true;
            }
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
                grdItems_KeyPress(k);
                return true;
            }
        } else if (watched == Text1 || (watched == txtNo && Text1->isVisible())) {
            Text1_KeyDown(k);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) return true;
        } else if (watched == txtCustomer) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // A text the bill cannot store is refused, naming the box, and not looked up.
                if (!BillHeaderBoxes::TextsTaken({txtRoomCode, txtCustomer, txtWaiter, txtNo}, txtCustomer))
                    return true;
                SetGridCell(1, colKode);
                // A code refused by a No keeps the cursor in the box.
                if (mCustomerBox->txtCustomer_Validate()) grdItems->setFocus();
                return true;
            }
            if (k->key() == Qt::Key_F2) {
                ReadCardReader();
                return true;
            }
        } else if (watched == txtDiscPrc || watched == txtSrvPrc || watched == txtPpnPrc) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // A refused rate keeps the cursor in its box.
                if (RateBox_Enter(static_cast<QLineEdit*>(watched)))
                    focusNextChild();
                else
                    static_cast<QLineEdit*>(watched)->selectAll();
                return true;
            }
        }
        return Deliver(watched, event);
    }
    if (event->type() == QEvent::KeyRelease) {
        if (delivering_) return false;
        Form_KeyUp(static_cast<QKeyEvent*>(event));
        return Deliver(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == Text1)
            Text1_LostFocus();
        else if (watched == txtDiscPrc || watched == txtPpnPrc || watched == txtSrvPrc)
            RecalcNota();
    }
    // The grid's GotFocus runs EnterCell. The window taking the keyboard back
    // (a box or another window over it answered, the person back from
    // another program) is no entering of the grid: its cell stays as it was,
    // and a stock note that failed to be read would bring its box back at
    // each answer to it.
    if (event->type() == QEvent::FocusIn && watched == grdItems) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            grdItems_EnterCell(grdItems->Row(), grdItems->Col());
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == txtNo) {
        if (!txtNo->text().trimmed().isEmpty()) OpenTypedNumber();
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}

// The control gets the key after the form; a key it leaves unused travels on
// to the form's own handler, which then knows it has seen it already.
bool frmPos::Deliver(QObject* control, QEvent* event) {
    delivering_ = true;
    QCoreApplication::sendEvent(control, event);
    delivering_ = false;
    event->accept();  // it has travelled as far as it goes
    return true;
}

void frmPos::keyPressEvent(QKeyEvent* event) {
    if (!delivering_) Form_KeyDown(event, this);
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void frmPos::closeEvent(QCloseEvent* event) {
    // Keluar and Ctrl+X have kept the bill already; nothing is asked while the program ends.
    if (!modMain::Ending() && !mNota.SaveBeforeLeaving()) {
        event->ignore();
        return;
    }
    SkinnedDialog::closeEvent(event);
}

void frmPos::keyReleaseEvent(QKeyEvent* event) {
    if (!delivering_) Form_KeyUp(event);
    SkinnedDialog::keyReleaseEvent(event);
}

void frmPos::Form_KeyDown(QKeyEvent* event, QObject* target) {
    if (event->isAutoRepeat() && event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) return;
    try {
        const Qt::KeyboardModifiers mods =
            event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        switch (event->key()) {
        case Qt::Key_F1: ShowHelp(); break;
        case Qt::Key_F2:
            // In the customer box F2 belongs to the card reader.
            if (target != txtCustomer) cmdButtons_Click(0);
            break;
        case Qt::Key_F3: cmdButtons_Click(3); break;
        case Qt::Key_F4:
            // The return note has no button: Shift+F4 reaches it.
            if (mods == Qt::ShiftModifier)
                mnNotaRetur_Click();
            else
                cmdButtons_Click(1);
            break;
        case Qt::Key_F5: cmdButtons_Click(2); break;
        case Qt::Key_F6: cmdButtons_Click(10); break;
        case Qt::Key_F7: cmdButtons_Click(4); break;
        case Qt::Key_F8: cmdButtons_Click(5); break;
        case Qt::Key_F9: mnInKas_Click(); break;
        case Qt::Key_F10: mnAmbilKas_Click(); break;
        case Qt::Key_F11:
            if (mods == Qt::NoModifier) mnCetakOrder_Click();
            break;
        case Qt::Key_F12:
            if (mods == Qt::NoModifier) cmdButtons_Click(11);
            break;
        case Qt::Key_D:
            if (mods == Qt::ControlModifier) mnTdkSimpan_Click();
            break;
        case Qt::Key_A:
            if (mods == Qt::ControlModifier) mnInKas_Click();
            break;
        case Qt::Key_B:
            if (mods == Qt::ControlModifier) mnAmbilKas_Click();
            break;
        default: break;
        }
    } catch (const rt::Error&) {
        modError::ShowError();
    }
    // A key pressed while the skin panel has the focus sends it to the grid.
    if (QApplication::focusWidget() == picMainSkin || QApplication::focusWidget() == this) grdItems->setFocus();
}

void frmPos::Form_KeyUp(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::ControlModifier) return;
    try {
        switch (event->key()) {
        case Qt::Key_L: PopupMenu(mnLp); break;
        case Qt::Key_S: PopupMenu(mnSet2); break;
        case Qt::Key_P: FixTaxRate(); break;
        case Qt::Key_X:
            if (!mNota.SaveBeforeLeaving()) break;
            modEtc::CloseForm(this);
            gQuit = true;
            modMain::End(0);
            break;
        default: break;
        }
    } catch (const rt::Error&) {
        modError::ShowError();
    }
}

void frmPos::cmdButtons_Click(int index) {
    switch (index) {
    case 0: mnNew_Click(); break;
    case 1: PrintBill(); break;
    case 2: PayCash(); break;
    case 3: Simpan(); break;
    case 4: DaftarNotaGantung(); break;
    case 5: mnBatalNota_Click(); break;
    case 6: PopupMenu(mnLp); break;
    case 7: mnInKas_Click(); break;
    case 8: mnAmbilKas_Click(); break;
    case 9: PopupMenu(mnSet2); break;
    case 10: PopupMenu(mnBayar); break;
    case 11: PopupMenu(mnTr); break;
    case 12: cmdQuit_Click(); break;
    case 13: PopupMenu(mnHelp); break;
    default: break;
    }
}

void frmPos::cmdQuit_Click() {
    // The bill is kept before the screen shrinks away.
    if (!mNota.SaveBeforeLeaving()) return;
    modEtc::CloseForm(this);
    gQuit = true;
}

void frmPos::ShowHelp() {
    std::string text;
    for (const char* line : kHelpLines) text += (text.empty() ? "" : "\n") + std::string(line);
    win::MsgBox(text, win::vbInformation);
}

void frmPos::mnCetakOrder_Click() {
    if (mNota.State() != StateNone) PrintBill();
}
