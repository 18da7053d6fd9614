#pragma once
// Pieces the back-office stock windows share: the tool window on its skin,
// the red "X" that closes a window, the text of a grid cell and of a number in a box.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/framework/TableDef.h"

namespace StockFormKit {

// A back-office tool window of a fixed size: its name, caption, modality and
// the skin picture stretched over it as its background (named "Image1").
QLabel* SkinnedToolWindow(QDialog* form, const char* name, const char* caption, QSize size);

// The red "X" at the top right corner of a borderless window; a click
// closes the window through modEtc::CloseForm.
QPushButton* CloseX(QWidget* parent, QWidget* form);

// The cell's text ("" for an empty cell).
std::string Cell(const QTableWidget* grid, int row, int column);
void SetCell(QTableWidget* grid, int row, int column, const std::string& text);
// A number as the boxes show it (no thousands separators).
std::string Plain(double v);
// Stores the cell being edited, when there is one (the grid's pending edit).
void CommitEdit(QTableWidget* grid);

// A text box of a form and the column of its class it is stored in, with
// the name the form gives it ("Keterangan").
struct TextColumn {
    QLineEdit* box;
    const char* what;
    const char* column;
};
// Each box takes no more characters than its column holds (the width the
// class declares; a box whose column the class lacks stays as it is).
void FitToColumns(const tol::TableDef& def, const std::vector<TextColumn>& texts);
// True when every box's text can be stored; otherwise the first one that
// cannot (a control character, a text longer than its column) says why,
// naming the box, and takes the focus (NumberBox::TakeText).
bool TextsTaken(const tol::TableDef& def, const std::vector<TextColumn>& texts);

}  // namespace StockFormKit
