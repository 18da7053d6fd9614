#pragma once
// The browse window: the rows of any statement the program gives it in an
// editable grid with a filter row, a toolbar (add, edit, delete through the
// edit form; clear filter, refresh, print, spreadsheet export, close) and
// navigation. The filter row filters the rows in memory; edits in the grid
// are written back to exactly the row they were read from; a text the row
// cannot take is refused with the reason and stays in its cell. One window is
// shared: modTDBrowse::QueryBrowseEdit sets it up and shows it.
//
// The edit form is any window that offers, as invokable methods or slots,
//     Tambah()            add a row
//     Display(QString)    edit the row with this key
//     Delete(QString)     delete the row with this key
//     Hapus() or Hapus(QString)   told after the grid itself deleted a row
// An operation the form lacks makes its action do nothing.
#include <QDialog>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/runtime/Collection.h"
#include "platform/ui/CellButtonDelegate.h"
#include "platform/ui/FilterGrid.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/RecordsetModel.h"
#include "pos/shell/common/c_Lov.h"

class frmTDBrowseChild : public QDialog {
    Q_OBJECT
public:
    explicit frmTDBrowseChild(QWidget* parent = nullptr);
    ~frmTDBrowseChild() override;

    // The shared window, made afresh after the last one was closed.
    static frmTDBrowseChild* Shared();

    std::string m_KeyField;
    std::string m_KeyValue;
    rt::Collection<std::string> ColLov;  // pick-list statement per column name
    std::unique_ptr<c_Lov> m_Lov;
    QLineEdit* txtHelper = nullptr;  // the cell pick lists' buddy; property "Tag": the column being filled

    QWidget* ChildForm() const { return childForm_; }
    void setChildForm(QWidget* form);

    // The data control: runs the statement as an updatable recordset and
    // shows its rows; raises when it cannot run.
    void OpenQuery(const std::string& sql);
    ado::RecordsetPtr Recordset() const { return model_->Recordset(); }
    RecordsetModel* Model() const { return model_; }

    // The grid's columns by name (any letter case); each raises when the
    // grid has no such column.
    void SetColumnWidth(const std::string& column, int twips);
    void SetColumnVisible(const std::string& column, bool visible);
    void SetColumnButton(const std::string& column, bool on);
    // The column holds a price: a price below zero or an emptied price typed
    // into it is refused. The column holds a rate: read as a typed rate is
    // read (see RecordsetModel::SetRateColumn).
    void SetColumnPrice(const std::string& column);
    void SetColumnRate(const std::string& column);
    void SetPermissions(bool allowDelete, bool allowAddNew, bool allowUpdate);
    bool AllowDelete() const { return allowDelete_; }

    // The grid's current row (-1 when none; the new-row line counts as a row).
    int CurrentRow() const;
    void SetCurrentRow(int row);

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdClearFilter_Click();
    void cmdRefresh_Click();
    void cmdPrint_Click();
    void cmdExcel_Click();
    void cmdClose_Click();
    void cmdFirst_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    // F5: the query again, back on the row that was current.
    void RefreshKeepRow();
    // The pick button of a cell: the column's pick list.
    void CellPick(int column);
    // Deletes the grid's current row through the data control (the grid's Del key).
    void DeleteCurrentRow();

    void SetToolbarVisible(bool visible);
    void setparentme(QWidget* parentWindow);
    void UpdateForm();

    ui::FilterGrid* TDBGrid1 = nullptr;
    QWidget* Toolbar1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClearFilter = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExcel = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLast = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int Column(const std::string& name) const;  // raises for a column the grid does not have
    bool OnSavedRow() const;
    std::string CurrentKey() const;
    bool CallEditForm(const char* operation, const QString* key = nullptr);
    void BringEditFormToFront();
    void ShowSavedRows(const std::string& key);
    bool CellEditorOpen() const;
    void Refused(const QPersistentModelIndex& cell, const QString& text, const QString& message);
    void ApplyFilter();
    void m_Lov_AfterListClose(QWidget* buddy, const LovResults& results);

    RecordsetModel* model_ = nullptr;
    ui::CellButtonDelegate* buttons_ = nullptr;
    QPointer<QWidget> childForm_;
    bool allowDelete_ = false;
    ui::KeyMap keys_;
};
