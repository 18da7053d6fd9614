#pragma once
// The sale screen: the cashier's working window, shown modally after each
// login until the cashier quits. It holds one bill at a time (a header, the
// item grid grdItems and the totals under it) and starts every till command
// from its function keys, its fourteen buttons on the left and the menus
// that pop up at the pointer.
//
// The bill's lines, rates and totals live in the bill model mBill (exact
// numbers): the grid and the amount boxes show it, and what the cashier types
// goes to it; saving, printing and the payment read it. The rest of the
// header lives in the public bill variables below; SyncNotaFields moves it
// between them and the boxes. Which bill it is (its own number, its state,
// what was stored of it, a command of it in doubt) lives in mNota, which
// every command asks and which changes only through its own named changes:
// the number box only shows it. The grid's columns are always addressed by the
// column numbers of GridCol; grid row r shows line r - 1 of the model.
//
// The commands are members; each group lives in a file of its own
// (frmPos*.cpp), and the files call one way only: the form's keys, buttons
// and menus (frmPos.cpp, frmPosMenus.cpp, the cell editor's keys in
// frmPosGrid.cpp) start the commands (bill operations, new bill, payments,
// the store, the item entry, the totals), which work on the model and the
// till's store, print and payment modules and then ask the view
// (frmPosView.cpp) to show the model; the view calls nothing back.
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Collection.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Variant.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/till/bill/Bill.h"
#include "pos/till/screen/BillCustomerBox.h"
#include "pos/till/screen/BillOnScreen.h"
#include "pos/till/store/BillBooking.h"
#include "pos/till/store/BillSettings.h"
#include "pos/till/store/BillStamp.h"
#include "pos/till/store/StockNote.h"

class c_Lov;
class InvoiceEx;
class InvoiceLineitemsEX;
struct NotaOnScreen;
struct BillToPay;
namespace till {
class ItemEntryLookup;
}
namespace BillJoin {
struct Joined;
}
namespace modNota {
struct SaveFailed;
struct SaveResult;
}  // namespace modNota

class frmPos : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmPos(QWidget* parent = nullptr);
    ~frmPos() override;

    // ---- the bill on the screen: its number, its state, what was stored ----
    // Every command asks it which bill it acts on; the boxes only show it.
    BillOnScreen mNota;
    using NotaState = BillOnScreen::NotaState;
    static constexpr NotaState StateNone = BillOnScreen::StateNone;
    static constexpr NotaState StateNew = BillOnScreen::StateNew;
    static constexpr NotaState StateOpen = BillOnScreen::StateOpen;
    static constexpr NotaState StateViewed = BillOnScreen::StateViewed;
    static constexpr NotaState StateVoided = BillOnScreen::StateVoided;

    // ---- the columns and rows of the item grid ----
    enum GridCol : int {
        colLine = 0,     // [Line Number] once the line is stored; empty before
        colKode = 1,     // item number
        colNama = 2,     // description
        colQty = 3,      // quantity
        colSatuan = 4,   // unit
        colHarga = 5,    // unit price
        colDisc = 6,     // line discount amount
        colDiscPrc = 7,  // line discount rate (a fraction; shown as the back office shows a rate)
        colJumlah = 8,   // line amount
        colPromo = 9,    // promotion descriptor (hidden)
    };
    static constexpr int GridCols = 10;
    // The rows of an empty bill's grid (row 0 the headings); the grid grows
    // as lines are loaded or typed, always a row past the bill's lines.
    static constexpr int GridRows = 100;

    // ---- the bill: its lines and totals, and the header variables ----
    till::Bill mBill;
    // The settings and taxable flags the bill's save reads, kept for the bill.
    till::BillSettings mBillSettings;
    rt::DateTime mTgl;
    std::string mCustomer;
    std::string mSalesman;
    std::string mComments;
    std::string mRoomCode;
    int16_t mTotalPerson = 0;
    std::string mWaiter;
    std::string mSession;
    rt::DateTime mStartTime;
    rt::DateTime mEndTime;
    int16_t mTtlHour = 0;
    std::string mDept;
    int32_t mAccountID = 0;
    int16_t mPayType = 0;  // 0 cash, 1 card, 2 on account, 9 several ways
    bool mPrintFooter = true;
    // A new bill opening after the save of the bill on the screen: the save
    // reads the number the new bill is offered (nextBySave_) with its commit.
    bool proposeWithSave_ = false;
    std::optional<std::string> nextBySave_;
    bool mRetur = false;
    std::string mReturNo;

    // ---- the screen (Part of the sale screen itself) ----
    // True: the variables into the boxes; False: the boxes into the variables.
    void SyncNotaFields(bool toScreen);
    void ResetNotaVars();
    void ClearControl();
    void ClearGrid();
    // The bill's own number (never what the number box holds typed over it).
    std::string GetNotaNo() const;
    // The number box shows the bill's own number again.
    void ShowNotaNo();
    void ShowHelp();
    void LoadSkin();
    // The comment stamp "POS-" till "-" user.
    static std::string CommentStamp();

    // ---- opening a bill ----
    void mnNew_Click();
    // Opens a new bill. False when the bill on the screen could not be saved
    // (it then stays). The new bill is shown under the number it is to get;
    // when that number cannot be read (the database down or damaged) it is
    // told in one box and, for numberNeeded, the new bill does not open and
    // the screen stays as it was; otherwise it opens without a number, which
    // its save draws.
    bool TambahNota(bool numberNeeded = false, const std::optional<std::string>& proposed = std::nullopt);
    // The number a new bill is shown under; "" when it cannot be read, told
    // in one box after failed (what the cashier's command did not do).
    std::string ProposedNumber(const std::string& failed);
    void VarsDefault();
    void mnTdkSimpan_Click();
    // The customer box and its check (the customer's discount charged).
    std::unique_ptr<BillCustomerBox> mCustomerBox;
    // A return note is on the screen, stored or not: it charges the rates
    // of the bill it returns.
    bool ReturnNoteOnScreen();
    // The card-reader hand-off (F2 in the customer box).
    void ReadCardReader();

    // ---- the item grid ----
    void CommitCell();
    void MoveNextCell();
    void SetDescription(const std::string& text);
    void DaftarStock(int16_t col, const std::string& text);
    void DeleteItemRow();
    void RemoveGridRow();
    // Grid row `row` shows its line of the model (the grid grows to hold it
    // and the row after it); rows `from` .. `to` all.
    void ShowLine(int row);
    void ShowLines(int from, int to);
    // The amount boxes and the display show the model's totals.
    void ShowTotals();
    void cmdLovStock_Click();
    // A row of an item list was chosen for the cell editor.
    void ItemChosen(const std::string& itemNumber);
    // The SQL of the item search (by code for column 1, else by description).
    static std::string DaftarStockSql(int16_t col, const std::string& text);
    // The SQL of the full item list.
    static std::string ItemListSql();

    // ---- prices, discounts, promotions ----
    void FillItemRow(const std::string& itemNumber);
    // Works out the current row's line on the model, shows it and the totals.
    void CalcLineAmount();
    void CalcLineAmount(int row);
    void CalcLineAmounts();  // every line of the bill

    // ---- totals ----
    // The rate boxes into the bill (each refused, with a message, when the
    // bill cannot hold it) and the totals shown; false when a box was
    // refused (the box shows the rate the bill keeps).
    bool RecalcNota();
    // What is still being typed into the bill before a command reads it:
    // a customer not checked yet (TakeCustomer), the open editor of a number
    // cell (TakeEditedNumber), then the rate boxes (RecalcNota); false when
    // one was refused (the cashier was told).
    bool TakeTyped();
    // The texts of the header's boxes as the bill stores them: false when
    // one cannot be stored (its box said why, has the focus and keeps its
    // text).
    bool HeaderTaken();

    // ---- saving, reopening, moving (the bill store) ----
    // The program ends on a signal (a shutdown, the end of the session):
    // what mNota.SaveBeforeLeaving stores at the logout is stored, without
    // a box (nobody may be there to answer one: each goes to the log, a
    // question answered No), and a bill that could not be stored is named in
    // the log. A customer code the bill has not taken (not checked, or its
    // question not answered) is not stored: the bill keeps its customer.
    void KeepBillAtEnd();
    // A bill number typed into the number box (a double click on it): the
    // bill on the screen is kept, and the one typed is opened.
    void OpenTypedNumber();
    void Simpan();                             // F3, button 3
    bool SaveNota();                           // True when the bill was stored
    void EditNota(const std::string& number);  // reopens a stored bill
    void DaftarNotaGantung();                  // F7, button 4: the open bills
    void mnMoveRoom_Click();
    // The header of the bill stamp read (stamp.number), which it puts on the
    // screen as reopened or, paid, on view; True when it may be shown.
    bool LoadInvoice(const BillStamp::Stamp& stamp);
    // The same from the header as read (rs: the bill's row of Invoice).
    bool ShowHeader(const BillStamp::Stamp& stamp, ado::Recordset& rs);
    // The bill a join made, from what the join read in its transaction.
    void ShowJoined(const BillJoin::Joined& joined);
    // A stored bill put on the screen, stamp as it was read: its header,
    // then its lines (each false when it may not be shown: the screen is
    // then emptied), then its table's booking.
    void OpenStored(const BillStamp::Stamp& stamp, const std::function<bool()>& header,
                    const std::function<bool()>& lines, const std::function<void()>& booking);
    bool LoadItems();  // the lines of the bill mNo into the grid; false: not all read (told)
    // The stored lines read into the grid; false: not all read (told).
    bool ShowStoredLines(ado::Recordset& stored);
    // The bill as a save stored it, from what the save wrote and read.
    void ShowStored(const modNota::SaveResult& saved);
    // The booking of the bill in the number box, read and shown.
    void LoadRooms();
    // A booking as read: its table, guests, waiter and times (none: nothing shown).
    void ShowBooking(const std::optional<BillBooking::Booking>& booking);
    // A command was refused because another till changed the bill: the
    // cashier is told and the stored bill is loaded again.
    void BillChangedElsewhere();
    // A command on the stored bill failed and wrote nothing: the cashier is
    // told why and what was not done (first: that before the reason).
    void TellNotStored(const modNota::SaveFailed& f, const std::string& notDone, bool first);
    // A command on the stored bill was refused (the cashier was told why):
    // when another till has paid, voided or removed the bill since, the
    // screen lets it go, as after a payment, so that nothing of it stays
    // for the next bill. True when it did.
    bool DropBillClosedElsewhere();
    // No bill on the screen: its header, lines and stamp cleared.
    void ClearBill();

    // ---- voids, returns, renumbering, resets, split and join ----
    void mnBatalNota_Click();  // F8, button 5
    void mnNotaRetur_Click();  // Shift+F4
    void mnChangeBillNo_Click();
    void mnDelTrans_Click();
    void mnDelStock_Click();
    void mnResetNota_Click();
    void mnSplitBill_Click();
    void mnGabungBill_Click();

    // ---- printing and payments, the cash float ----
    void PrintBill();           // F4, button 1
    void mnCetakOrder_Click();  // F11
    void PayCash();             // F5, button 2
    void mnCash_Click();
    void mnBayarKartuKredit_Click();
    void mnBayarOnAccount_Click();
    void mnBayarCara_Click();
    void mnInKas_Click();     // F9, button 7, Ctrl+A
    void mnAmbilKas_Click();  // F10, button 8, Ctrl+B

    // ---- reports, lists and settings opened from the till ----
    void mnPrnLabel_Click();
    void mnItemInAdd_Click();
    void mnItemInLihat_Click();
    void mnItemOutAdd_Click();
    void mnItemOutLihat_Click();
    void mnSetNota_Click();
    void mnSetPass_Click();
    void mnDafKodBar_Click();
    void mnDafKatBar_Click();
    void mnPriceMan_Click();
    void mnPromo_Click();
    void mnDafMeja_Click();
    void mnDafWaiter_Click();
    void mnDafLgn_Click();
    void mnDafUsrLev_Click();
    void mnRanJual_Click();
    void mnDafIn_Click();
    void mnDafInItem_Click();
    void mnDafInNo_Click();
    void mnDafOut_Click();
    void mnJualNota_Click();
    void mnJualKasir_Click();
    void mnDafBayar_Click();
    void mnItemDetail_Click();
    void mnJualItemCat_Click();
    void mnDafInOut_Click();
    void mnLaku_Click();
    void mnTakLaku_Click();
    void mnRugiLaba_Click();
    void mnLapByKode_Click();
    void mnLapStock_Click();
    void mnExpExcel_Click();
    void mnImpExcel_Click();
    void mnBakDb_Click();
    void mnDnUpdate_Click();
    void mnOpenWeb_Click();
    void mnAbout_Click();

    // ---- the screen's own commands ----
    void cmdButtons_Click(int index);
    void cmdQuit_Click();  // button 12
    // Ctrl+P: the tax rate of the stored bill, with its tax and total.
    void FixTaxRate();

    // The key handlers (the form sees every key before its controls).
    void Form_KeyDown(QKeyEvent* event, QObject* target);
    void Form_KeyUp(QKeyEvent* event);

    // For windows of the till that read the bill's lines.
    ui::FlexGrid* Grid() const { return grdItems; }
    // The popup menus by name (mnTr, mnSet2, mnLp, mnBayar, mnHelp).
    QMenu* Menu(const char* name) const;

    // An amount box shows its amount formatted; its number read back.
    static void SetAmount(ui::AmountBox* box, rt::Currency value);
    static double Amount(const ui::AmountBox* box);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Closed by the window's own means: the bill is kept first, as by Keluar.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Deliver(QObject* control, QEvent* event);

private:
    void BuildControls();
    void BuildMenus();
    void PopupMenu(QMenu* menu);
    // Printing and payments (frmPosPayments.cpp): the bill as they read it,
    // and one payment command of the given kind.
    NotaOnScreen NotaForPrint() const;
    BillToPay BillForPayment() const;
    void TakePayment(int kind);
    void Form_Load();
    void SetGridCell(int row, int col);
    void FitColumnsToGrid();
    void FitLineNumber(const QString& number);

    // grid and cell editor
    void grdItems_EnterCell(int row, int col);
    void grdItems_LeaveCell(int row, int col);
    void grdItems_KeyPress(QKeyEvent* event);
    void grdItems_DblClick();
    void Text1_KeyDown(QKeyEvent* event);
    void Text1_LostFocus();
    // The editor left other than by Enter (Tab, a click elsewhere, the grid
    // scrolled): a number cell is read as Enter reads it, any other cell's
    // edit is dropped.
    void LeaveEditor();
    // The quantity, price and discount cells, whose text is read as a number.
    static bool IsNumberCol(int col);
    // The number typed into the open editor of a number cell, into its line:
    // the editor closes, and the line takes the number (shown with the
    // totals) or the cashier is told why and the cell shows the line as the
    // bill keeps it (false). An emptied cell leaves the line as it is.
    bool TakeEditedNumber();
    // The text typed into the open editor of a text cell (code, name, unit)
    // when its line can store it; otherwise the cashier is told why, naming
    // the cell, and the editor stays open on the text (false).
    bool TakeEditedText(const std::string& text);
    void ShowEditor(const QString& text, bool selectAll);
    // The characters the editor takes in a cell of column col; 0: no limit.
    static int EditorLength(int col);
    void HideEditor();
    void ShowStockNote(const std::string& itemNumber);
    void OpenItemList(const std::string& sql);

    // rate boxes of the totals: the rate typed into one, taken by the bill
    // or refused; True when taken.
    bool RateBox_Enter(QLineEdit* box);
    // The rate typed into the box into the bill (1 or more a percent, below
    // 1 a fraction, however the box is left); afterwards the box shows the
    // rate the bill keeps. A box that shows the bill's rate is not read.
    bool TakeRate(QLineEdit* box);
    // The bill's rate that a rate box shows.
    rt::Exact& RateOf(QLineEdit* box);
    // The box shows the rate.
    static void ShowRate(QLineEdit* box, rt::Exact rate);
    // The bill takes the rate, and its box shows it.
    void SetRate(QLineEdit* box, rt::Exact rate);
    // A number that a box or cell cannot take: the cashier is told why.
    void RefuseNumber(const std::string& why);
    // A number typed into a cell of line `row`: True when the line took it.
    bool TakeCellNumber(int row, int col, const std::string& text);
    // The bill as its stored columns can hold it: every line's price,
    // discount and amount and every total within what a stored amount
    // column gives back exactly (and within the range of an amount).
    static bool StorableBill(const till::Bill& bill);
    // A change of the bill, taken whole or not at all: when a line or a
    // total would be more than a stored bill can hold, the bill stays
    // exactly as it was and False comes back.
    bool TryChangeBill(const std::function<void()>& change);
    // The same, and a change refused is told to the cashier.
    bool ChangeBill(const std::function<void()>& change);

    // header
    QDateTimeEdit* txtTgl = nullptr;
    QLineEdit* txtNo = nullptr;
    QLineEdit* txtRoomCode = nullptr;
    ui::AmountBox* txtDisplay = nullptr;
    QLineEdit* txtCustomer = nullptr;
    QLineEdit* txtWaiter = nullptr;
    QLineEdit* txtTotalPerson = nullptr;
    // grid
    ui::FlexGrid* grdItems = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdLovStock = nullptr;
    QLabel* lblMsg = nullptr;
    // totals
    ui::AmountBox* txtTtlQty = nullptr;
    ui::AmountBox* txtSubTotal = nullptr;
    QLineEdit* txtDiscPrc = nullptr;
    ui::AmountBox* txtDiscAmount = nullptr;
    QLineEdit* txtSrvPrc = nullptr;
    ui::AmountBox* txtSrvAmount = nullptr;
    QLineEdit* txtPpnPrc = nullptr;
    ui::AmountBox* txtPpnAmount = nullptr;
    ui::AmountBox* txtTotal = nullptr;
    // the panel at the foot
    QWidget* picHeader = nullptr;
    QLineEdit* txtSession = nullptr;
    QLineEdit* txtRoom = nullptr;
    QDateTimeEdit* txtStartTime = nullptr;
    QDateTimeEdit* txtEndTime = nullptr;
    QLineEdit* txtTtlHour = nullptr;
    ui::AmountBox* txtBayar = nullptr;
    ui::AmountBox* txtKembali = nullptr;
    QLabel* lblCust = nullptr;
    // progress of the Excel export and import
    QWidget* picPgs = nullptr;
    QLabel* lblPgsMsg = nullptr;

    std::array<QPushButton*, 14> cmdButtons{};
    QMenu* mnTr = nullptr;
    QMenu* mnSet2 = nullptr;
    QMenu* mnLp = nullptr;
    QMenu* mnBayar = nullptr;
    QMenu* mnHelp = nullptr;

    std::unique_ptr<c_Lov> LOV;
    // The item entry's statement and the stock note's, prepared on the till's connection at their first use.
    std::unique_ptr<till::ItemEntryLookup> mItemLookup;
    std::unique_ptr<till::OpenBillQuantity> mOpenBillQty;
    till::ItemEntryLookup& ItemLookup();
    // While an item is entered: its code and its stock note as far as the
    // entry read it, for the note shown when the cursor passes its code cell.
    std::optional<std::pair<std::string, till::StockNote>> enteredNote_;
    // The pick lists of the bill store: the open bills and the tables.
    void OpenLov(QWidget* buddy, const std::string& source);
    void LOV_AfterListClose(QWidget* buddy, const rt::Collection<rt::Variant>& results);
    void MoveToTable(const std::string& table);
    std::shared_ptr<InvoiceEx> mInvoiceEx;  // made at the first reopening
    std::shared_ptr<InvoiceLineitemsEX> mLineitemsEX;
    // The number format of the line amounts, read from the settings when the
    // screen is made, as each bill opens and after the settings windows (not
    // at every line: reading the settings file costs more than finding the item).
    std::string amountFormat_;
    void ReadAmountFormat();
    bool editorClosing_ = false;
    int editRow_ = 0, editCol_ = 0;  // the cell the editor was opened on
    bool delivering_ = false;        // a key the form has handled is on its way to the control
    bool loaded_ = false;
    ui::KeyMap keys_;
};
