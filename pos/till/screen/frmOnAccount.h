#pragma once
// The customer a bill is charged to: typed or picked from the customer list,
// with the customer's name, credit limit, credit left and debt shown. OK
// refuses an unknown customer and asks before charging more than the credit
// left; the chosen code comes back in memory.
#include <QLabel>
#include <string>

#include "platform/runtime/Currency.h"
#include "pos/till/screen/TillDialog.h"

class frmOnAccount : public TillDialog {
    Q_OBJECT
public:
    explicit frmOnAccount(QWidget* parent = nullptr);
    // Shows the dialog for the customer code sKode and the amount to be
    // charged; answers the chosen code (empty when cancelled).
    std::string Display(const std::string& sKode, rt::Currency amount);
    // Display's first half: the code and the amount taken, the customer shown.
    void Start(const std::string& sKode, rt::Currency amount);

    void ShowInfo();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdLov_Click();
    const std::string& Result() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtKode = nullptr;
    QLabel* lblInfo = nullptr;
    rt::Currency checkAmount_;
    std::string result_;
};
