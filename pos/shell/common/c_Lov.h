#pragma once
// The pick list over any statement the program gives it: the caller sets
// RecordSource (and Caption), calls OpenList with the box the value is for,
// and receives the chosen row through AfterListClose. The list runs the
// statement on the shared connection; its filter row filters the rows in
// memory and never becomes part of a statement.
#include <functional>
#include <memory>
#include <string>

#include "pos/shell/common/frmLov.h"

class QWidget;

class c_Lov {
public:
    std::string Caption;
    std::string RecordSource;
    std::string ConnectionString;  // kept for the caller; the list runs on the shared connection

    // True after the last OpenList returned a row.
    bool IsSuccess() const { return isSuccess_; }

    // Shows the list modally. XPos and YPos are taken for the callers' sake
    // and not used. An error (a statement that cannot run) shows the error box;
    // IsSuccess then keeps its value and no event is raised.
    void OpenList(QWidget* BuddyControl, float XPos = -1, float YPos = -1);

    // Events, in the order they are declared.
    std::function<void(QWidget* BuddyControl, const LovResults& Results)> AfterListClose;
    std::function<void()> BeforeListOpen;
    std::function<void(QWidget* BuddyControl, const std::string& FieldName, long& Width)> FetchColumnSetup;

private:
    void ConfigureColumns(frmLov& form, QWidget* buddy);
    bool isSuccess_ = false;
    LovResults results_;
};
