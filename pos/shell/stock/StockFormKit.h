#pragma once
// Pieces the back-office stock windows share: the tool window on its skin,
// the red "X" that closes a window, the text of a grid cell and of a number in a box.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <string>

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

}  // namespace StockFormKit
