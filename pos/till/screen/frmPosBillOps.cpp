// Commands that end or reshape stored bills: void, return note, renumbering,
// the numbering reset, the delete-all commands, splitting and joining.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exact.h"
#include "platform/ui/DateConvert.h"
#include "platform/ui/FlexGrid.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/screen/BillCommands.h"
#include "pos/till/screen/frmJoinBill.h"
#include "pos/till/screen/frmPos.h"
#include "pos/till/screen/frmSplitBill.h"
#include "pos/till/store/c_Nota.h"

void frmPos::mnBatalNota_Click() {
    if (mNota.NoBillTold()) return;
    std::string next;
    try {
        if (!BillCommands::mnBatalNota_Click(mNota.Number(), mNota.Loaded(), &next)) {
            DropBillClosedElsewhere();
            return;
        }
    } catch (const BillStamp::BillChanged&) {
        BillChangedElsewhere();
        return;
    }
    mNota.Voided();  // the voided bill is not saved when the next one opens
    // Under the number read with the void: nothing is read after its commit.
    TambahNota(false, next);
}

void frmPos::mnNotaRetur_Click() {
    const auto note = BillCommands::mnNotaRetur_Click();
    if (!note) return;
    // The bill on the screen is saved first; when it cannot be, it stays
    // as it was and no return note opens.
    if (!TambahNota()) return;
    // The note charges every rate of the bill it returns, as a reopened bill keeps its own.
    SetRate(txtDiscPrc, note->rates.discount);
    SetRate(txtSrvPrc, note->rates.service);
    SetRate(txtPpnPrc, note->rates.tax);
    mReturNo = note->number;
    mRetur = true;
    // Made out to the bill's customer until another is entered; its rates stay whoever that is.
    mCustomerBox->TakeReturnedCustomer(note->customer, note->shown);
}

void frmPos::mnChangeBillNo_Click() {
    // The stored bill takes the new number: what was typed on it is stored first.
    if (!mNota.StoredBillKept()) return;
    try {
        BillStamp::Stamp stamp = mNota.Loaded();
        if (BillCommands::mnChangeBillNo_Click(mNota.Number(), stamp)) {
            // Every command acts on the bill's number: it names the bill by its new number from now on.
            mNota.Renumbered(stamp);
            ShowNotaNo();
        }
    } catch (const BillStamp::BillChanged&) {
        BillChangedElsewhere();
    }
}

void frmPos::mnDelTrans_Click() { BillCommands::mnDelTrans_Click(); }
void frmPos::mnDelStock_Click() { BillCommands::mnDelStock_Click(); }

void frmPos::mnResetNota_Click() {
    if (!BillCommands::mnResetNota_Click()) return;
    // No bill is stored any more and the numbering begins again. A paid bill
    // viewed on the screen goes; any other stays as a new bill (a stored one
    // is gone with the rest), shown under the first number of the numbering
    // and saved with a number drawn then.
    if (mNota.ViewingPaidBill() || mNota.State() == StateNone) {
        TambahNota();
        return;
    }
    try {
        for (int i = 0; i < mBill.Count(); ++i) mBill.SetLineNumber(i, 0);
        // Kept under its number should the numbering not give one.
        std::string number = mNota.Number();
        try {
            number = c_Nota().NextNumber();
        } catch (const rt::Error&) {
            modError::ShowError();
        }
        mNota.OpenedNew(number);
        ShowNotaNo();
    } catch (const rt::Error&) {
        modError::ShowError();
    }
}

void frmPos::mnSplitBill_Click() {
    // The stored bill is split: what was typed on it is stored first.
    if (!mNota.StoredBillKept()) return;
    // The bills split off take the header's texts.
    if (!HeaderTaken()) return;
    auto text = [](const QLineEdit* box) { return box->text().trimmed().toStdString(); };
    BillSplit::Source source;
    source.number = mNota.Number();
    source.customer = text(txtCustomer);
    source.date = ui::FromQt(txtTgl->dateTime());
    // The numbers as the bill takes them from the open cell and the rate
    // boxes, typed with or without Enter.
    TakeEditedNumber();
    RecalcNota();
    source.ppnPrc = mBill.taxRate;
    source.srvPrc = mBill.serviceRate;
    source.discPrc = mBill.discountRate;
    source.waiter = text(txtWaiter);
    source.roomCode = text(txtRoomCode);
    source.totalPerson = long(rt::Val(text(txtTotalPerson)));
    source.loaded = mNota.Loaded();
    std::vector<BillSplit::BillRow> rows;
    for (int i = 0; i < mBill.Count(); ++i) {
        const till::BillLine& line = mBill.Line(i);
        rows.push_back({rt::Trim(line.item), line.qty});
    }
    frmSplitBill split(source, rows, this);
    split.exec();
    if (split.ChangedElsewhere()) {
        BillChangedElsewhere();
    } else if (split.Processed()) {
        ClearBill();
    } else {
        DropBillClosedElsewhere();
    }
}

void frmPos::mnGabungBill_Click() {
    // The bill on the screen may be one of those joined, and the joined bill takes its place.
    if (!mNota.SaveBeforeLeaving()) return;
    frmJoinBill join(this);
    join.exec();
    if (join.JoinedBill()) ShowJoined(*join.JoinedBill());
}
