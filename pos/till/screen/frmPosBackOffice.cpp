// The back office, reports, the Excel export and import, backup and help
// opened from the sale screen's menus.
#include <QApplication>
#include <QProgressBar>
#include <algorithm>

#include "platform/runtime/Error.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/frmTemp.h"
#include "pos/shell/reports/ItemSalesReport.h"
#include "pos/shell/reports/c_rpt_JualJenisBayar.h"
#include "pos/shell/reports/c_rpt_Penjualan.h"
#include "pos/shell/reports/c_rpt_PenjualanKasir.h"
#include "pos/shell/reports/c_rpt_RangkumanPenjualan.h"
#include "pos/shell/reports/modLaporan.h"
#include "pos/shell/settings/frmSetNota.h"
#include "pos/shell/settings/frmSetPass.h"
#include "pos/shell/settings/frmUser.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/stock/ItemExcel.h"
#include "pos/shell/stock/frmInventory.h"
#include "pos/shell/stock/frmItemIN.h"
#include "pos/shell/stock/frmItemOUT.h"
#include "pos/shell/stock/frmPriceMgr.h"
#include "pos/shell/stock/frmPrintLabel.h"
#include "pos/shell/stock/frmPromosiItem.h"
#include "pos/till/print/TillReports.h"
#include "pos/till/screen/TillBrowse.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/modHelp.h"
#include "pos/till/store/modBackup.h"

namespace {

// The progress panel picPgs (bar and message) during an Excel run; hidden
// again when the run ends. A run stops when the sale screen is hidden.
class ProgressPanel {
public:
    // The bar is looked up by type among the panel's descendants, so a panel without a
    // QProgressBar leaves bar_ null and the callback then updates the message alone. The three
    // widgets are borrowed, never deleted here, and have to outlive this object.
    ProgressPanel(QWidget* screen, QWidget* panel, QLabel* message)
        : screen_(screen), panel_(panel), message_(message), bar_(panel->findChild<QProgressBar*>()) {
        panel_->show();
    }
    // Runs on a normal return and while an exception unwinds the caller, so a failed run does not
    // leave the panel on the screen.
    ~ProgressPanel() {
        panel_->hide();
        message_->setText("Ready");
    }
    // The returned function holds a pointer to this panel and must not be called after the panel
    // is destroyed. It answers true to go on and false to stop.
    ItemExcel::Progress Callback() {
        return [this](long index, long total, const std::string& text) {
            // Tested before any widget is touched. The screen can be hidden while processEvents
            // runs below, and the next call then sees it and answers false.
            if (!screen_->isVisible()) return false;
            if (bar_) {
                // The maximum is kept above index even when total is too low, because QProgressBar
                // ignores a value outside its range. With total 0 and index 5 the maximum becomes
                // 6 and the value 5; with total 200 and index 5 it stays 200.
                bar_->setMaximum(int(std::max(total, index + 1)));
                bar_->setValue(int(index));
            }
            message_->setText(QString::fromStdString(text));
            // The panel repaints and the window stays alive every few rows.
            if (index % 64 == 0) QCoreApplication::processEvents();
            return true;
        };
    }

private:
    QWidget* screen_;
    QWidget* panel_;
    QLabel* message_;
    QProgressBar* bar_;
};

// A list kept in the browse window's own grid.
void ShowPlainList(TillBrowse::List list) {
    frmTemp form;
    TillBrowse::Show(list, &form);
}

// A sales report over a period; with a trap, its errors are logged under the
// daily summary's label.
template <class Report>
void ShowSalesReport(bool trapped) {
    // Shared by both paths below, so a trapped and an untrapped report ask for the period and
    // preview in the same way.
    const auto run = [] {
        rt::DateTime from, to;
        // The report object is created only once a period has been given, and from and to are not
        // used otherwise. A refused period ends the command with no report and no error.
        if (TillReports::AskPeriod(from, to)) Report().Preview(from, to);
    };
    // Without the trap an exception from the period prompt or the report passes on to the caller
    // of the menu handler.
    if (!trapped) {
        run();
        return;
    }
    try {
        run();
    } catch (const rt::Error& e) {
        // This handler stands before the general one so that the error's own number reaches the
        // log.
        modError::LogError(e.Number, e.Description, "mnRanJual@fromPos", "TOLVANE");
    } catch (const std::exception& e) {
        // A plain standard exception carries no error number, so 0 is logged with its text.
        modError::LogError(0, e.what(), "mnRanJual@fromPos", "TOLVANE");
    }
}

}  // namespace

void frmPos::mnPrnLabel_Click() {
    frmPrintLabel form(this);
    form.exec();
}

void frmPos::mnItemInAdd_Click() {
    if (win::MsgBox("Proses ini akan mengupdate quantity awal dan akhir dari setiap barang. \n"
                    "Apakah anda mau teruskan proses ini.",
                    win::vbInformation | win::vbYesNo) == win::vbNo)
        return;
    // The temporary form lives until Tambah returns, and is not created at all when the answer is
    // No.
    frmItemIN(this).Tambah();
}

void frmPos::mnItemOutAdd_Click() {
    if (win::MsgBox("Proses ini akan mengupdate quantity dari setiap barang \nanda mau teruskan proses ini.",
                    win::vbInformation | win::vbYesNo) == win::vbNo)
        return;
    frmItemOUT(this).Tambah();
}

void frmPos::mnItemInLihat_Click() {
    std::string number;
    // The number is used only when AskDocument returns true; otherwise no form is built.
    if (TillBrowse::AskDocument(TillBrowse::Document::Receipt, number)) frmItemIN(this).Display(number);
}

void frmPos::mnItemOutLihat_Click() {
    std::string number;
    if (TillBrowse::AskDocument(TillBrowse::Document::Issue, number)) frmItemOUT(this).Display(number);
}

void frmPos::mnPriceMan_Click() {
    frmPriceMgr form(this);
    form.exec();
}

void frmPos::mnPromo_Click() {
    frmPromosiItem form(this);
    form.exec();
}

void frmPos::mnSetNota_Click() {
    frmSetNota form(this);
    form.exec();
    // Read again however the dialog was closed, since the result of exec is not looked at.
    ReadAmountFormat();
}

void frmPos::mnSetPass_Click() {
    frmSetPass form(this);
    form.exec();
    ReadAmountFormat();
}

void frmPos::mnDafKodBar_Click() {
    frmInventory form;
    TillBrowse::Show(TillBrowse::List::Items, &form);
}

void frmPos::mnDafKatBar_Click() { ShowPlainList(TillBrowse::List::Categories); }
void frmPos::mnDafMeja_Click() { ShowPlainList(TillBrowse::List::Tables); }
void frmPos::mnDafWaiter_Click() { ShowPlainList(TillBrowse::List::Waiters); }
void frmPos::mnDafLgn_Click() { ShowPlainList(TillBrowse::List::Customers); }

void frmPos::mnDafUsrLev_Click() {
    try {
        // Built inside the try, so a failure while the form is constructed is logged like one from
        // the list itself.
        frmUser form;
        TillBrowse::Show(TillBrowse::List::Users, &form);
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "cmdUser@frmSetting", "TOLVANE");
    } catch (const std::exception& e) {
        modError::LogError(0, e.what(), "cmdUser@frmSetting", "TOLVANE");
    }
}

// The true here and in the next two handlers logs a failure and ends it there; the false in the
// three after them lets it through.
void frmPos::mnRanJual_Click() { ShowSalesReport<c_rpt_RangkumanPenjualan>(true); }
void frmPos::mnJualNota_Click() { ShowSalesReport<c_rpt_Penjualan>(true); }
void frmPos::mnJualKasir_Click() { ShowSalesReport<c_rpt_PenjualanKasir>(true); }
void frmPos::mnDafBayar_Click() { ShowSalesReport<c_rpt_JualJenisBayar>(false); }
void frmPos::mnItemDetail_Click() { ShowSalesReport<c_rpt_JualItem>(false); }
void frmPos::mnJualItemCat_Click() { ShowSalesReport<c_rpt_JualItemCat>(false); }
void frmPos::mnDafIn_Click() { modLaporan::ReceiptsByDate(); }
void frmPos::mnDafInItem_Click() { modLaporan::ReceiptsByItem(); }
void frmPos::mnDafInNo_Click() { modLaporan::ReceiptsByDocument(); }
void frmPos::mnDafOut_Click() { modLaporan::IssuesByDocument(); }
void frmPos::mnDafInOut_Click() { TillReports::RunStockTrans(); }
void frmPos::mnLaku_Click() { TillReports::RunSellers(TillReports::Sellers::Best); }
void frmPos::mnTakLaku_Click() { TillReports::RunSellers(TillReports::Sellers::Worst); }
void frmPos::mnRugiLaba_Click() { TillReports::RunProfit(); }
void frmPos::mnLapByKode_Click() { TillReports::PreviewStock(TillReports::StockOrder::ByCode); }
void frmPos::mnLapStock_Click() { TillReports::PreviewStock(TillReports::StockOrder::ByDescription); }
void frmPos::mnExpExcel_Click() {
    // A named local, so the panel stays shown for the whole export and outlives the callback made
    // from it. An unnamed temporary would hide it again before the export began.
    ProgressPanel panel(this, picPgs, lblPgsMsg);
    ItemExcel::mnExpExcel_Click(panel.Callback());
}

void frmPos::mnImpExcel_Click() {
    ProgressPanel panel(this, picPgs, lblPgsMsg);
    ItemExcel::mnImpExcel_Click(panel.Callback());
}

void frmPos::mnBakDb_Click() { modBackup::mnBakDb_Click(); }
void frmPos::mnDnUpdate_Click() { modHelp::mnDnUpdate_Click(); }
void frmPos::mnOpenWeb_Click() { modHelp::mnOpenWeb_Click(); }
void frmPos::mnAbout_Click() { modHelp::mnAbout_Click(this); }
