#pragma once
// The pick-list window: the rows of a statement in a grid with a filter row,
// the instructions above it and the three buttons on a panel at the right.
// Only c_Lov shows it. The chosen row stays in memory (Results); nothing
// goes to the system clipboard.
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <memory>

#include "platform/runtime/Collection.h"
#include "platform/ui/FilterGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/SkinnedDialog.h"
#include "pos/shell/common/RecordsetModel.h"

using LovResults = rt::Collection<rt::Variant>;

class frmLov : public ui::SkinnedDialog {
    Q_OBJECT
public:
    explicit frmLov(QWidget* parent = nullptr);

    // Reads the statement's rows and shows them; raises when it cannot run.
    void Open(const std::string& source);
    void SetCaption(const std::string& caption);
    // A column's width in characters (the width of "M" times size, and the cell's margins).
    void SetColumnChars(int column, long size);
    int CharWidth() const;

    // The chosen row: each column's value keyed by its field name, in column
    // order; null after a cancel.
    std::shared_ptr<LovResults> Results;

    void Choose();
    void Cancel();
    void Refresh();
    // The current row's fields as text (Null as ""), keyed by field name.
    void ResultsFromRecord();

    // The rows (the statement's recordset, read-only).
    RecordsetModel& Rows() { return *model_; }

    QLabel* lblInfo = nullptr;
    ui::FilterGrid* grdList = nullptr;
    QWidget* picPanel = nullptr;
    QPushButton* cmdPilih = nullptr;
    QPushButton* cmdBatal = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QStatusBar* sbStatus = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyFilter();
    void SizeColumns();
    void TakeRow(bool asText);

    RecordsetModel* model_ = nullptr;
    ui::KeyMap keys_;
};
