#pragma once
// Shelf and barcode labels: the user fills a table of items (all items, a
// category's items, or codes typed one by one), ticks the ones to print and
// prints price labels or barcode labels on the dot-matrix printer.
#include <QComboBox>
#include <QTableWidget>

#include "platform/ui/SkinnedDialog.h"

class frmPrintLabel : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmPrintLabel(QWidget* parent = nullptr);

    void LoadAll();
    void Add();
    void Print(bool barcode);

private:
    void AppendItems(const std::string& where, bool replace);
    void dg_RowEdited(int row, int column);
    bool RowEmpty(int row) const;

    QTableWidget* dg = nullptr;
    QComboBox* cbCategory = nullptr;
    bool filling_ = false;
};
