// Commands that end or reshape stored bills: void, return note, renumbering,
// the numbering reset, the delete-all commands, splitting and joining.
#include "platform/runtime/Conversions.h"
#include "platform/ui/DateConvert.h"
#include "platform/ui/FlexGrid.h"
#include "pos/till/screen/BillCommands.h"
#include "pos/till/screen/frmJoinBill.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmSplitBill.h"

void frmPos::mnBatalNota_Click() {
    if (!BillCommands::mnBatalNota_Click(mNo)) return;
    mState = StateVoided;  // the voided bill is not saved when the next one opens
    TambahNota();
}

void frmPos::mnNotaRetur_Click() {
    const auto note = BillCommands::mnNotaRetur_Click();
    if (!note) return;
    TambahNota();
    txtDiscPrc->setText(QString::fromStdString(note->discount));
    mReturNo = note->number;
    mRetur = true;
}

void frmPos::mnChangeBillNo_Click() {
    if (const auto fresh = BillCommands::mnChangeBillNo_Click(txtNo->text().toStdString()))
        txtNo->setText(QString::fromStdString(*fresh));
}

void frmPos::mnDelTrans_Click() { BillCommands::mnDelTrans_Click(); }
void frmPos::mnDelStock_Click() { BillCommands::mnDelStock_Click(); }

void frmPos::mnResetNota_Click() {
    if (BillCommands::mnResetNota_Click()) txtNo->clear();
}

void frmPos::mnSplitBill_Click() {
    auto text = [](const QLineEdit* box) { return box->text().trimmed().toStdString(); };
    BillSplit::Source source;
    source.number = text(txtNo);
    source.customer = text(txtCustomer);
    source.date = ui::FromQt(txtTgl->dateTime());
    source.ppnPrc = float(rt::Val(text(txtPpnPrc)));
    source.srvPrc = float(rt::Val(text(txtSrvPrc)));
    source.discPrc = float(rt::Val(text(txtDiscPrc)));
    source.waiter = text(txtWaiter);
    source.roomCode = text(txtRoomCode);
    source.totalPerson = long(rt::Val(text(txtTotalPerson)));
    std::vector<BillSplit::BillRow> rows;
    for (int r = 1; r < GridRows; ++r) {
        const std::string code = grdItems->TextMatrix(r, colKode).trimmed().toStdString();
        if (code.empty()) break;
        rows.push_back({code, float(rt::Val(grdItems->TextMatrix(r, colQty).toStdString()))});
    }
    frmSplitBill split(source, rows, this);
    split.exec();
    if (split.Processed()) {
        ClearControl();
        ClearGrid();
    }
}

void frmPos::mnGabungBill_Click() {
    frmJoinBill join([this](const std::string& number) { EditNota(number); }, this);
    join.exec();
}
