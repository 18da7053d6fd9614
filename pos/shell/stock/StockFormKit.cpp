/*
 * Gives the stock windows their common look and grid access: a fixed-size tool window on its skin,
 * the closing "X", and cell texts read and written as std::string. Cell and SetCell hide that a
 * QTableWidget holds no item object for a cell never written. CommitEdit belongs before a read of
 * the whole grid, since an open editor keeps its text to itself.
 */
#include "pos/shell/stock/StockFormKit.h"

#include <QApplication>

#include "platform/runtime/Conversions.h"
#include "platform/ui/FormKit.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modGlobal.h"

namespace StockFormKit {

QLabel* SkinnedToolWindow(QDialog* form, const char* name, const char* caption, QSize size) {
    form->setObjectName(name);
    form->setWindowTitle(caption);
    form->setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    form->setModal(true);
    form->setFixedSize(size);
    // The form owns the label through Qt's parenting. It is created before the window's controls,
    // so those added later lie on top of it.
    auto* background = new QLabel(form);
    background->setObjectName("Image1");
    background->setScaledContents(true);
    background->setPixmap(QPixmap::fromImage(gSkinBack3));
    background->setGeometry(0, 0, size.width(), size.height());
    return background;
}

// The place is worked out once from the parent's present width, so the parent must have its final
// size: at 640 the button starts at 612.
QPushButton* CloseX(QWidget* parent, QWidget* form) {
    auto* x = ui::Button(parent, "cmdClose", "X", QRect(parent->width() - 28, 4, 22, 22),
                         [form] { modEtc::CloseForm(form); });
    x->setFlat(true);
    x->setStyleSheet("color: red; font-weight: bold;");
    // Without focus the button is skipped by Tab, and a click on it does not first move the focus
    // out of a box.
    x->setFocusPolicy(Qt::NoFocus);
    return x;
}

std::string Cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

// The grid takes ownership of a new item. Either way cellChanged may be raised, so callers that
// react to it need their own guard.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
    // An item that is there keeps its place (its editor may be open).
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(QString::fromStdString(text));
    else
        grid->setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
}

void CommitEdit(QTableWidget* grid) {
    QWidget* focus = QApplication::focusWidget();
    // An open editor is a child of the grid's viewport. When the focus is elsewhere, or on the
    // grid itself, no edit is pending.
    if (!focus || focus == grid || !grid->viewport()->isAncestorOf(focus)) return;
    // Leaving the cell stores the editor's text into it.
    const int row = grid->currentRow(), column = grid->currentColumn();
    // Handlers of cellChanged and currentCellChanged run during these two moves, and see row -1 in
    // between.
    grid->setCurrentCell(-1, -1);
    grid->setCurrentCell(row, column);
}

std::string Plain(double v) { return rt::CStr(rt::Variant(v)); }

}  // namespace StockFormKit
