#include "pos/shell/common/c_Lov.h"

#include "pos/shell/startup/modError.h"

namespace {
const char* const kDefaultCaption = "Pilih Salah satu item berikut";
}

void c_Lov::OpenList(QWidget* BuddyControl, float /*XPos*/, float /*YPos*/) {
    try {
        results_ = LovResults();
        if (BeforeListOpen) BeforeListOpen();
        if (Caption.empty()) Caption = kDefaultCaption;
        frmLov form;
        form.Open(RecordSource);
        form.SetCaption(Caption);
        ConfigureColumns(form, BuddyControl);
        form.exec();
        std::shared_ptr<LovResults> chosen = form.Results;
        isSuccess_ = false;
        if (!chosen || chosen->Count() == 0) return;
        results_ = *chosen;
        isSuccess_ = true;
        if (AfterListClose) AfterListClose(BuddyControl, results_);
    } catch (...) {
        modError::ShowError();
    }
}

// Each column as wide as its value in the first row ("M" widths); an empty
// value gives half the field's defined size. A query without rows keeps the
// grid's own widths.
void c_Lov::ConfigureColumns(frmLov& form, QWidget* buddy) {
    RecordsetModel& rows = form.Rows();
    if (rows.RecordCount() == 0) return;
    for (long c = 0; c < rows.ColumnCount(); ++c) {
        long size = rows.ActualSize(0, static_cast<int>(c));
        if (size == 0) {
            const long defined = rows.DefinedSize(c);
            size = defined / 2 + ((defined % 2 == 1 && (defined / 2) % 2 == 1) ? 1 : 0);  // half, to even
        }
        if (FetchColumnSetup) FetchColumnSetup(buddy, rows.ColumnName(c), size);
        form.SetColumnChars(static_cast<int>(c), size);
    }
}
