/*
 * Shows a query's rows in a filterable grid and passes the add, edit and delete buttons on to a
 * separate edit form, which is called by method name. OpenQuery puts a recordset into model_; the
 * column setters come after it, because they look columns up by name in that model and OpenQuery
 * resets widths, visibility and cell buttons. Typed edits go to the model, whose refusals and data
 * errors come back as queued calls. After an edit the list is read again and a row is made current
 * by key, by values or by position. Closing drops the rows, the edit form and the pick lists.
 */
#include "pos/shell/common/frmTDBrowseChild.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaObject>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/runtime/Conversions.h"
#include "platform/ui/GridHeadings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/BrowseExport.h"
#include "pos/shell/common/FilterRow.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

const int kToolbarHeight = 26;  // 390 twips
const int kButton = 24;

// There are 15 twips to a pixel here, and the integer division drops the rest: 350 twips give 23
// pixels, 100 give 6.
int Twips(int twips) { return twips / 15; }

QPushButton* ToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture, const char* tip, int x,
                        std::function<void()> onClick) {
    QPushButton* b = ui::Button(parent, name, QString(), QRect(x, 1, kButton, kButton), std::move(onClick));
    b->setIcon(QApplication::style()->standardIcon(picture));
    b->setToolTip(tip);
    b->setFlat(true);
    // Clicking a tool button must not take the focus from the grid, or its keys would stop working
    // after each click.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The window deletes itself on closing (WA_DeleteOnClose). QPointer turns null when that happens,
// so Shared can tell that a new window is needed; a plain pointer would be left dangling.
QPointer<frmTDBrowseChild>& SharedWindow() {
    static QPointer<frmTDBrowseChild> window;
    return window;
}

// The actions of the window that the user repeats at will (edit, refresh,
// filter) show no error box: a refused edit is said by the list itself, and
// any other failure goes to the error log.
template <class F>
void Quietly(F&& f) {
    // The action stops at the step that threw, and the steps before it stay done. Exceptions not
    // derived from std::exception pass through to the caller.
    try {
        f();
    } catch (const std::exception& e) {
        modError::LogError(0, e.what(), "frmTDBrowseChild", "TOLVANE");
    }
}

}  // namespace

frmTDBrowseChild* frmTDBrowseChild::Shared() {
    QPointer<frmTDBrowseChild>& w = SharedWindow();
    if (!w) w = new frmTDBrowseChild();
    return w;
}

frmTDBrowseChild::frmTDBrowseChild(QWidget* parent) : QDialog(parent) {
    setObjectName("frmTDBrowseChild");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Browse");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    setPalette(p);
    resize(700, 450);

    Toolbar1 = new QWidget(this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setAutoFillBackground(true);
    Toolbar1->setStyleSheet("QWidget#Toolbar1 { background: #016AA6; }");
    int x = 4;
    // Hands out the present x and moves on by 26, the button's 24 and a gap of 2: the first three
    // buttons stand at 4, 30 and 56. Adding 8 to x between calls sets the groups apart, so the
    // fourth stands at 90.
    auto next = [&x] {
        const int at = x;
        x += kButton + 2;
        return at;
    };
    cmdAdd = ToolButton(Toolbar1, "cmdAdd", QStyle::SP_FileIcon, "Addnew Record", next(), [this] { cmdAdd_Click(); });
    cmdEdit = ToolButton(Toolbar1, "cmdEdit", QStyle::SP_FileDialogDetailedView, "Edit Current Row of Record", next(),
                         [this] { cmdEdit_Click(); });
    cmdDelete = ToolButton(Toolbar1, "cmdDelete", QStyle::SP_TrashIcon, "Delete Current Row", next(),
                           [this] { cmdDelete_Click(); });
    x += 8;
    cmdClearFilter = ToolButton(Toolbar1, "cmdClearFilter", QStyle::SP_DialogResetButton, "Clear Filter Set", next(),
                                [this] { cmdClearFilter_Click(); });
    cmdRefresh = ToolButton(Toolbar1, "cmdRefresh", QStyle::SP_BrowserReload, "Refresh Query", next(),
                            [this] { cmdRefresh_Click(); });
    x += 8;
    cmdPrint = ToolButton(Toolbar1, "cmdPrint", QStyle::SP_FileDialogContentsView, "Send to Print All Row", next(),
                          [this] { cmdPrint_Click(); });
    cmdExcel = ToolButton(Toolbar1, "cmdExcel", QStyle::SP_DialogSaveButton, "Save As Excel File for All Row", next(),
                          [this] { cmdExcel_Click(); });
    // The x of 0 is only a placeholder: resizeEvent moves this button to the right edge.
    cmdClose =
        ToolButton(Toolbar1, "cmdClose", QStyle::SP_DialogCloseButton, "Exit form", 0, [this] { cmdClose_Click(); });
    // The navigation buttons sit in the strip below its visible height.
    x = 4;
    cmdFirst =
        ToolButton(Toolbar1, "cmdFirst", QStyle::SP_MediaSkipBackward, "Close", next(), [this] { cmdFirst_Click(); });
    cmdPrevious = ToolButton(Toolbar1, "cmdPrevious", QStyle::SP_MediaSeekBackward, "Close", next(),
                             [this] { cmdPrevious_Click(); });
    cmdNext =
        ToolButton(Toolbar1, "cmdNext", QStyle::SP_MediaSeekForward, "Close", next(), [this] { cmdNext_Click(); });
    cmdLast =
        ToolButton(Toolbar1, "cmdLast", QStyle::SP_MediaSkipForward, "Close", next(), [this] { cmdLast_Click(); });
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->move(b->x(), kToolbarHeight + 4);

    TDBGrid1 = new ui::FilterGrid(this);
    TDBGrid1->setObjectName("TDBGrid1");
    QTableView* grid = TDBGrid1->grid;
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);  // a row selector selects its row
    // A cell's edit starts by typing or by the edit key. Double click is left out of the triggers
    // because it opens the edit form instead.
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    grid->verticalHeader()->show();  // the row selectors: a selected row is deleted by Del
    grid->verticalHeader()->setFixedWidth(16);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    model_ = new RecordsetModel(this);
    buttons_ = new ui::CellButtonDelegate(grid);
    grid->setItemDelegate(buttons_);
    // The clicked cell is made current first, since m_Lov_AfterListClose writes the picked value
    // into the current row.
    connect(buttons_, &ui::CellButtonDelegate::ButtonClicked, this, [this](const QModelIndex& i) {
        TDBGrid1->grid->setCurrentIndex(i);
        CellPick(i.column());
    });
    connect(grid, &QTableView::doubleClicked, this, [this] { cmdEdit_Click(); });
    connect(TDBGrid1, &ui::FilterGrid::FilterChanged, this, &frmTDBrowseChild::ApplyFilter);
    connect(model_, &RecordsetModel::Refused, this,
            [this](const QModelIndex& index, const QString& text, const QString& message) {
                // After the grid has closed the cell's editor.
                const QPersistentModelIndex cell(index);
                // The call runs later, when rows may have moved or gone. The persistent index
                // follows its cell or turns invalid, which Refused checks; a plain QModelIndex
                // could point at another row by then.
                QMetaObject::invokeMethod(
                    this, [this, cell, text, message] { Refused(cell, text, message); }, Qt::QueuedConnection);
            });
    // Queued, so that the model is not read again while it is still in the middle of raising this
    // signal.
    connect(model_, &RecordsetModel::DataError, this, [this] {
        // The grid's own message is suppressed; the list is read again.
        QMetaObject::invokeMethod(
            this, [this] { cmdRefresh_Click(); }, Qt::QueuedConnection);
    });
    // The window gets the grid's keys before the table does; otherwise the table would act on End
    // itself and Enter would not open the edit form.
    grid->installEventFilter(this);

    // Never shown. It is the buddy control handed to the pick list, and its "Tag" property carries
    // the column's name from CellPick to m_Lov_AfterListClose.
    txtHelper = new QLineEdit(this);
    txtHelper->setObjectName("txtHelper");
    txtHelper->hide();

    // F5 stays on the same row if it can be found again, while the toolbar's refresh button goes
    // to the first row.
    keys_ = ui::KeyMap{{Qt::Key_F5, [this] { RefreshKeepRow(); }}, {Qt::Key_End, [this] { cmdLast_Click(); }}};
}

frmTDBrowseChild::~frmTDBrowseChild() = default;

// The form is remembered, not owned: closing this window clears the pointer and does not delete
// the form.
void frmTDBrowseChild::setChildForm(QWidget* form) {
    childForm_ = form;
    if (form) form->ensurePolished();  // loaded, not shown
}

void frmTDBrowseChild::OpenQuery(const std::string& sql) {
    ado::RecordsetPtr rs = ado::Recordset::Create();
    // Opened before anything in the window is touched, so a statement that fails raises to the
    // caller and leaves the old list in place. The cursor and lock types are the ones that let
    // rows be edited through the recordset; ADO's default lock is read-only.
    rs->Open(sql, gAdoConnection, ado::adOpenKeyset, ado::adLockOptimistic);
    // Buttons are held by column number, so those of the previous query would turn up on unrelated
    // columns.
    buttons_->Clear();
    model_->SetRecordset(rs);
    TDBGrid1->SetModel(model_);
    QHeaderView* h = TDBGrid1->grid->horizontalHeader();
    for (int c = 0; c < model_->columnCount(); ++c) {
        // A section hidden or resized for an earlier query would otherwise keep that state for
        // whatever column now has its number.
        h->showSection(c);
        ui::SizeColumn(h, c, h->defaultSectionSize());
    }
}

// Turns the model's negative answer for an unknown name into an error. The column setters do not
// catch it, so a misspelt column reaches their caller instead of changing nothing.
int frmTDBrowseChild::Column(const std::string& name) const {
    const int c = model_->ColumnOf(name);
    if (c < 0) rt::Raise(rt::errInvalidProcCall, "Item not found: " + name);
    return c;
}

void frmTDBrowseChild::SetColumnWidth(const std::string& column, int twips) {
    ui::SizeColumn(TDBGrid1->grid->horizontalHeader(), Column(column), Twips(twips));
}

// A hidden column stays in the model, so the key column may be hidden: CurrentKey reads the
// recordset, not the grid.
void frmTDBrowseChild::SetColumnVisible(const std::string& column, bool visible) {
    TDBGrid1->grid->horizontalHeader()->setSectionHidden(Column(column), !visible);
}

void frmTDBrowseChild::SetColumnButton(const std::string& column, bool on) {
    buttons_->SetButton(Column(column), on);
    // The delegate draws the buttons and no model data has changed, so the view has to be told to
    // repaint.
    TDBGrid1->grid->viewport()->update();
}

void frmTDBrowseChild::SetColumnPrice(const std::string& column) { model_->SetPriceColumn(Column(column)); }

void frmTDBrowseChild::SetColumnRate(const std::string& column) { model_->SetRateColumn(Column(column)); }

// The key field and key value are handed over as they are at this moment, so both must be set
// before this call. Permission to delete is kept here, for DeleteCurrentRow; the model gets the
// other two.
void frmTDBrowseChild::SetPermissions(bool allowDelete, bool allowAddNew, bool allowUpdate) {
    allowDelete_ = allowDelete;
    model_->SetPermissions(allowAddNew, allowUpdate, m_KeyField, m_KeyValue);
}

int frmTDBrowseChild::CurrentRow() const { return TDBGrid1->CurrentRow(); }
void frmTDBrowseChild::SetCurrentRow(int row) { TDBGrid1->SetCurrentRow(row); }

// False at the end of the list and on the new-row line (a row not yet saved).
bool frmTDBrowseChild::OnSavedRow() const {
    const int row = CurrentRow();
    return row >= 0 && !model_->IsNewRow(row);
}

// The current row's key: Null as the empty text; "" when there is no saved row.
std::string frmTDBrowseChild::CurrentKey() const {
    // GoTo has to come first: it puts the recordset on the grid's current row, and Fields then
    // reads from that record.
    if (!model_->GoTo(CurrentRow())) return std::string();
    const rt::Variant v = Recordset()->Fields(m_KeyField).Value();
    return v.isNull() || v.isEmpty() ? std::string() : rt::CStr(v);
}

// Calls an operation of the edit form by its name; false when the form
// has none (or there is no form).
bool frmTDBrowseChild::CallEditForm(const char* operation, const QString* key) {
    // The operation is looked up in the form's meta-object, so the form must declare it as a slot
    // or Q_INVOKABLE. With a key the signature sought is, for example, "Display(QString)", without
    // one "Display()". Looking before invoking lets a missing operation answer false without a Qt
    // warning. True says that the call was made, not what the form did with it.
    QWidget* form = childForm_;
    if (!form) return false;
    const QByteArray signature = QByteArray(operation) + (key ? "(QString)" : "()");
    if (form->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature.constData())) < 0) return false;
    return key ? QMetaObject::invokeMethod(form, operation, Q_ARG(QString, *key))
               : QMetaObject::invokeMethod(form, operation);
}

// A typed text the row cannot take: the person is told why, and the cell
// opens again with the text as it was typed, to be put right or dropped (Esc).
void frmTDBrowseChild::Refused(const QPersistentModelIndex& cell, const QString& text, const QString& message) {
    win::MsgBox(message.toStdString(), win::vbExclamation);
    // Checked after the message box, because the row may have gone or the window been closed while
    // it was open.
    if (!cell.isValid() || !isVisible()) return;
    QTableView* grid = TDBGrid1->grid;
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // The view does not hand out the editor that edit() opens, so it is looked for among the
    // viewport's children. Hidden ones are skipped: they may be earlier editors still waiting to
    // be deleted.
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
        if (!editor->isVisible()) continue;
        editor->setText(text);
        editor->selectAll();
        editor->setFocus();
    }
}

void frmTDBrowseChild::BringEditFormToFront() {
    if (childForm_ && childForm_->isVisible()) {
        childForm_->raise();
        childForm_->activateWindow();
    }
}

// The rows the edit form saved show at once, as after the list's own edits:
// the list is read again and stays on the row of the key (the row edited,
// whose other values the form may have changed), else on the row it was on.
void frmTDBrowseChild::ShowSavedRows(const std::string& key) {
    Quietly([&] {
        if (!Recordset()) return;
        // Taken before Requery, since reading the rows again can lose the grid's current row.
        const int before = CurrentRow();
        model_->Requery();
        // Without a key or key field this is -1 and the search below does not run, which is how
        // cmdAdd_Click asks for the position only.
        const int keyColumn = key.empty() || m_KeyField.empty() ? -1 : model_->ColumnOf(m_KeyField);
        int row = -1;
        for (int r = 0; keyColumn >= 0 && row < 0 && r < model_->RecordCount(); ++r)
            if (rt::TextOf(model_->Value(r, keyColumn)) == key) row = r;
        // The list may have become shorter: row 9 of a list now 8 rows long becomes row 7. With no
        // rows left the result is -1 and no row is made current.
        if (row < 0 && before >= 0) row = std::min(before, model_->rowCount() - 1);
        if (row >= 0) SetCurrentRow(row);
    });
}

void frmTDBrowseChild::cmdAdd_Click() {
    // Declared outside so that it outlives Quietly: if the form's operation throws, it stays false
    // and the list is not read again.
    bool called = false;
    Quietly([&] {
        called = CallEditForm("Tambah");
        BringEditFormToFront();
    });
    // A modal edit form has been closed by now; one still open saves later.
    if (called && !(childForm_ && childForm_->isVisible())) ShowSavedRows("");
}

void frmTDBrowseChild::cmdEdit_Click() {
    Quietly([&] {
        if (!OnSavedRow()) return;
        if (rt::Trim(m_KeyField).empty()) {
            win::MsgBox("invalid m_keyfield !", win::vbExclamation);
            return;
        }
        const QString key = QString::fromStdString(CurrentKey());
        // The form works from the key, not from the grid's values. A form without "Display" ends
        // the action here, with no message.
        if (!CallEditForm("Display", &key)) return;
        BringEditFormToFront();
        if (!(childForm_ && childForm_->isVisible())) ShowSavedRows(key.toStdString());
    });
}

// The deleting is left to the edit form, which gets only the key. DeleteCurrentRow, reached by the
// Del key, removes the row through the model itself.
void frmTDBrowseChild::cmdDelete_Click() {
    Quietly([&] {
        if (!OnSavedRow()) return;
        const QString key = QString::fromStdString(CurrentKey());
        CallEditForm("Delete", &key);
        BringEditFormToFront();
    });
}

void frmTDBrowseChild::DeleteCurrentRow() {
    Quietly([&] {
        const int row = CurrentRow();
        if (!allowDelete_ || !OnSavedRow()) return;
        // The key must be read before removeRows, because afterwards the current row is another
        // one or none.
        const QString key = QString::fromStdString(m_KeyField.empty() ? std::string() : CurrentKey());
        // When the model refuses the removal, the edit form is told nothing and the list stays as
        // it is.
        if (!model_->removeRows(row, 1)) return;
        // The edit form hears of it (with the key when it takes one), then the list is read again.
        if (!CallEditForm("Hapus", &key)) CallEditForm("Hapus");
        BringEditFormToFront();
        model_->Requery();
    });
}

void frmTDBrowseChild::cmdClearFilter_Click() {
    Quietly([&] { model_->SetFilter(""); });
}

void frmTDBrowseChild::cmdRefresh_Click() {
    Quietly([&] {
        // A refresh queued by DataError can arrive after closeEvent has dropped the recordset, so
        // having none is a normal case here.
        if (!Recordset()) return;
        model_->Requery();
        if (model_->RecordCount() > 0) SetCurrentRow(0);
    });
}

void frmTDBrowseChild::RefreshKeepRow() {
    Quietly([&] {
        if (!Recordset()) return;
        // The row is found again by its values: the rows are read anew.
        const std::vector<rt::Variant> remembered = model_->RowValues(CurrentRow());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors stack, so the wait cursor needs exactly one restore on either path. The
        // rethrown error ends up in Quietly, which logs it.
        try {
            model_->Requery();
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        const int row = model_->FindRow(remembered);
        if (row >= 0) SetCurrentRow(row);
    });
}

void frmTDBrowseChild::ApplyFilter() {
    Quietly([&] {
        if (!Recordset()) return;
        const QModelIndex current = TDBGrid1->grid->currentIndex();
        std::vector<std::string> names;
        for (long c = 0; c < model_->ColumnCount(); ++c) names.push_back(model_->ColumnName(c));
        // If the typed criteria cannot be turned into a filter, the exception comes before
        // SetFilter is reached and the previous filter stays in force.
        model_->SetFilter(FilterRow::BuildFilter(names, TDBGrid1->FilterTexts()));
        // The first matching row becomes current but the column is kept, so filtering does not
        // throw the user back to the leftmost column.
        if (model_->rowCount() > 0)
            TDBGrid1->grid->setCurrentIndex(model_->index(0, current.isValid() ? current.column() : 0));
    });
}

// Navigation: the grid's current row moves; past either end the window beeps.
void frmTDBrowseChild::cmdFirst_Click() {
    try {
        if (model_->RecordCount() > 0) SetCurrentRow(0);
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, objectName().toStdString(), rt::Variant());
    }
}

void frmTDBrowseChild::cmdLast_Click() {
    try {
        if (model_->RecordCount() > 0) SetCurrentRow(static_cast<int>(model_->RecordCount()) - 1);
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, objectName().toStdString(), rt::Variant());
    }
}

void frmTDBrowseChild::cmdNext_Click() {
    const long count = model_->RecordCount();
    const int row = CurrentRow();
    // With 10 rows, row 9 and anything beyond it beeps and settles on row 9. With no rows the
    // method returns without a sound. When no row is current (-1) in a filled list, the step below
    // leads to row 0.
    if (row >= count - 1) {
        if (count > 0) {
            QApplication::beep();
            SetCurrentRow(static_cast<int>(count) - 1);
        }
        return;
    }
    SetCurrentRow(row + 1);
}

void frmTDBrowseChild::cmdPrevious_Click() {
    const long count = model_->RecordCount();
    const int row = CurrentRow();
    // Having no current row (-1) counts as being at the start: the window beeps and goes to row 0.
    if (row <= 0) {
        if (count > 0) {
            QApplication::beep();
            SetCurrentRow(0);
        }
        return;
    }
    SetCurrentRow(row - 1);
}

void frmTDBrowseChild::CellPick(int column) {
    Quietly([&] {
        const std::string name = Recordset()->Fields(column).Name();
        // Only columns with a statement in ColLov have a pick list; a click in another column's
        // button does nothing.
        if (!ColLov.Exists(name)) return;
        txtHelper->setProperty("Tag", QString::fromStdString(name));
        // Held in a member so that the list and its callback outlast this method. The next pick
        // replaces it and closeEvent releases it.
        m_Lov = std::make_unique<c_Lov>();
        m_Lov->ConnectionString = gAdoConnection->ConnectionString();
        m_Lov->RecordSource = ColLov.Item(name);
        m_Lov->AfterListClose = [this](QWidget* buddy, const LovResults& results) {
            m_Lov_AfterListClose(buddy, results);
        };
        m_Lov->OpenList(txtHelper, -1, -1);
    });
}

void frmTDBrowseChild::m_Lov_AfterListClose(QWidget* buddy, const LovResults& results) {
    Quietly([&] {
        // An answer meant for another control is ignored, and so is an empty one, which is what a
        // list without a current row gives.
        if (buddy != txtHelper || results.Count() == 0) return;
        const int column = model_->ColumnOf(txtHelper->property("Tag").toString().toStdString());
        const int row = CurrentRow();
        if (column < 0 || row < 0) return;
        const rt::Variant& v = results.Item(1);
        // Stored through setData, the way Qt's cell editors store typed text, so the model handles
        // both alike. Only Item(1) of the chosen row is used, and Null becomes an empty text.
        model_->setData(model_->index(row, column),
                        v.isNull() || v.isEmpty() ? QString() : QString::fromStdString(rt::CStr(v)));
    });
}

void frmTDBrowseChild::cmdPrint_Click() {
    try {
        BrowseExport::Print(*this);
    } catch (const rt::Error& e) {
        // The person is told that nothing was printed; a fault of the program goes to the log.
        if (e.Number == BrowseExport::kPrinterUnusable)
            win::MsgBox(e.Description, win::vbExclamation);
        else
            modError::LogErrObject(e, e.Description, "cmdPrint", rt::Variant());
    }
}

void frmTDBrowseChild::cmdExcel_Click() {
    try {
        BrowseExport::ToSpreadsheet(*this);
    } catch (const std::exception&) {
        modError::ShowError();
    }
}

void frmTDBrowseChild::cmdClose_Click() {
    try {
        close();
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, objectName().toStdString(), rt::Variant());
    }
}

// This switches between two sets of buttons; the strip itself stays. True shows add, edit, delete,
// refresh and close, while false hides those and shows print and Excel. The clear-filter button is
// left alone.
void frmTDBrowseChild::SetToolbarVisible(bool visible) {
    cmdClose->setVisible(visible);
    cmdRefresh->setVisible(visible);
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->setEnabled(visible);
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete}) b->setVisible(visible);
    for (QPushButton* b : {cmdPrint, cmdExcel}) b->setVisible(!visible);
}

void frmTDBrowseChild::setparentme(QWidget* parentWindow) {
    const Qt::WindowFlags flags = windowFlags();
    // The flags are passed again because setParent with a parent alone would turn the window into
    // a widget embedded in it. Qt hides a widget when its parent changes, so the caller has to
    // show it again.
    setParent(parentWindow, flags);
}

// Back to the middle of the screen it is on.
void frmTDBrowseChild::UpdateForm() {
    // On a free area of 1920 by 1040 at the origin, the centre (959, 519) less the window's own
    // (349, 224) at 700 by 450 puts the corner at (610, 295).
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmTDBrowseChild::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    TDBGrid1->grid->setFocus();
    // Only when no row is current, so showing the window again does not lose the user's place.
    if (CurrentRow() < 0 && model_->RecordCount() > 0) SetCurrentRow(0);
}

void frmTDBrowseChild::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A minimised window has no useful size to lay the controls out by.
    if (isMinimized()) return;
    const int w = width();
    Toolbar1->setGeometry(0, 0, w, kToolbarHeight);
    cmdClose->move(w - Twips(1000), 1);
    // At 700 by 450, not maximised, 23 pixels stay free below: the grid is 694 wide and 450 - 26 -
    // 23 = 401 high, and the close button stands at x 634.
    const int below = isMaximized() ? Twips(800) : Twips(350);
    TDBGrid1->setGeometry(0, kToolbarHeight, w - Twips(100), height() - kToolbarHeight - below);
}

// A cell's editor is a child of the grid's viewport, shown while the cell is edited.
bool frmTDBrowseChild::CellEditorOpen() const {
    // Any visible direct child of the viewport counts as an editor, so another widget placed there
    // would keep Enter from opening the edit form.
    for (QWidget* w : TDBGrid1->grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return true;
    return false;
}

bool frmTDBrowseChild::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TDBGrid1->grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The Enter of the number pad comes with KeypadModifier and must be let in too.
        // Combinations with Shift, Ctrl or Alt skip the switch and go on to keys_.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The Enter that ends a cell's edit reaches the grid too, the
                // editor still open: it stores the cell and opens no edit form.
                if (CellEditorOpen()) return true;
                cmdEdit_Click();
                return true;
            case Qt::Key_Delete:
                // Del deletes a record only when its whole row is selected, as by the row
                // selector; in a single cell the key goes on to the table.
                if (TDBGrid1->grid->selectionModel()->isRowSelected(CurrentRow(), QModelIndex())) {
                    DeleteCurrentRow();
                    return true;
                }
                break;
            default: break;
            }
        }
        if (keys_.Handle(key)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmTDBrowseChild::keyPressEvent(QKeyEvent* event) {
    // Reached by keys that the focused control did not use, such as F5 pressed in a filter box.
    if (!keys_.Handle(event)) QDialog::keyPressEvent(event);
}

// Closing lets go of the grid's rows, the edit form, the pick lists and the pick list.
void frmTDBrowseChild::closeEvent(QCloseEvent* event) {
    // The grid lets go of the model first, so that the rows do not vanish under a view still
    // showing them. Calls that are still queued then find no recordset and return.
    TDBGrid1->SetModel(nullptr);
    model_->SetRecordset(nullptr);
    childForm_ = nullptr;
    ColLov.Clear();
    m_Lov.reset();
    QDialog::closeEvent(event);
}
