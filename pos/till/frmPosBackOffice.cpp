// The back office, reports, the Excel export and import, backup and help
// opened from the sale screen's menus.
#include <QApplication>
#include <QProgressBar>
#include <algorithm>

#include "pos/till/ItemExcel.h"
#include "pos/till/frmPos.h"
#include "pos/till/modBackup.h"
#include "pos/till/modHelp.h"

namespace {

// The progress panel picPgs (bar and message) during an Excel run; hidden
// again when the run ends. A run stops when the sale screen is hidden.
class ProgressPanel {
public:
    ProgressPanel(QWidget* screen, QWidget* panel, QLabel* message)
        : screen_(screen), panel_(panel), message_(message), bar_(panel->findChild<QProgressBar*>()) {
        panel_->show();
    }
    ~ProgressPanel() {
        panel_->hide();
        message_->setText("Ready");
    }
    ItemExcel::Progress Callback() {
        return [this](long index, long total, const std::string& text) {
            if (!screen_->isVisible()) return false;
            if (bar_) {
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

}  // namespace

void frmPos::mnPrnLabel_Click() {}
void frmPos::mnItemInAdd_Click() {}
void frmPos::mnItemInLihat_Click() {}
void frmPos::mnItemOutAdd_Click() {}
void frmPos::mnItemOutLihat_Click() {}
void frmPos::mnSetNota_Click() {}
void frmPos::mnSetPass_Click() {}
void frmPos::mnDafKodBar_Click() {}
void frmPos::mnDafKatBar_Click() {}
void frmPos::mnPriceMan_Click() {}
void frmPos::mnPromo_Click() {}
void frmPos::mnDafMeja_Click() {}
void frmPos::mnDafWaiter_Click() {}
void frmPos::mnDafLgn_Click() {}
void frmPos::mnDafUsrLev_Click() {}
void frmPos::mnRanJual_Click() {}
void frmPos::mnDafIn_Click() {}
void frmPos::mnDafInItem_Click() {}
void frmPos::mnDafInNo_Click() {}
void frmPos::mnDafOut_Click() {}
void frmPos::mnJualNota_Click() {}
void frmPos::mnJualKasir_Click() {}
void frmPos::mnDafBayar_Click() {}
void frmPos::mnItemDetail_Click() {}
void frmPos::mnJualItemCat_Click() {}
void frmPos::mnDafInOut_Click() {}
void frmPos::mnLaku_Click() {}
void frmPos::mnTakLaku_Click() {}
void frmPos::mnRugiLaba_Click() {}
void frmPos::mnLapByKode_Click() {}
void frmPos::mnLapStock_Click() {}
void frmPos::mnExpExcel_Click() {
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
