#pragma once
// The placeholder edit form of the lists kept directly in the browse
// window's grid (categories, waiters, customers, tables): it offers none of
// the edit form's operations, so add, edit and delete do nothing there.
#include <QWidget>

class frmTemp : public QWidget {
public:
    explicit frmTemp(QWidget* parent = nullptr);
};
