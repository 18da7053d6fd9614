#include "pos/till/screen/BillCustomerBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Characters.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/modError.h"
#include "pos/till/bill/TypedNumber.h"
#include "pos/till/store/TillQueries.h"

namespace {

// The customer's name over the lines of the label that leave the last one to
// the balance: a name too long for them ends with "...", so that the balance
// is never pushed out of sight.
QString NameAndBalance(QLabel* label, const QString& name, const QString& balance) {
    label->ensurePolished();  // the style sheet's bold font
    const QFontMetrics fm = label->fontMetrics();
    const int width = label->contentsRect().width();
    const int nameLines = std::max(1, label->contentsRect().height() / fm.lineSpacing() - 1);
    QTextLayout layout(name, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == nameLines - 1) {
            lines << fm.elidedText(name.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        lines << name.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.isEmpty()) lines << QString();
    lines << balance;
    return lines.join('\n');
}
}  // namespace

BillCustomerBox::BillCustomerBox(QLineEdit* box, QLabel* label, Bill bill)
    : box_(box), label_(label), bill_(std::move(bill)) {}

void BillCustomerBox::Clear() {
    box_->clear();
    checked_.clear();
    taken_.clear();
    label_->clear();
}

bool BillCustomerBox::Unchecked() const { return box_->text().toStdString() != checked_; }

std::string BillCustomerBox::DropNotTaken() {
    const std::string text = box_->text().toStdString();
    // A box closed to typing shows the stored bill's customer.
    if (!box_->isEnabled() || text == taken_) return "";
    box_->setText(QString::fromStdString(taken_));
    checked_ = taken_;
    return text;
}

bool BillCustomerBox::TakeCustomer() { return !box_->isEnabled() || !Unchecked() || txtCustomer_Validate(); }

bool BillCustomerBox::txtCustomer_Validate() {
    const bool took = Check();
    if (took) taken_ = checked_;
    return took;
}

bool BillCustomerBox::Check() {
    // The customer the bill has: a No to a question below leaves it on the bill.
    const std::string had = checked_;
    try {
        const std::string text = box_->text().toStdString();
        checked_ = text;
        // A customer entered, or taken off, changes the stored bill's header
        // and, with it, the discount charged: a print or a payment saves it first.
        bill_.markChanged();
        // A return note charges the rates of the bill it returns, whoever it is made out to.
        const bool ratesKept = bill_.ratesKept();
        // A text the bill cannot store (a control character) is no customer's
        // number and is not looked up: the command that stores the header
        // refuses it, naming the box, in one box of its own.
        if (text.empty() || rt::FirstControlCharacter(text)) {
            label_->clear();
            // A customer taken off takes its discount along: the bill charges
            // what a new bill without a customer charges.
            if (text.empty() && !had.empty() && !ratesKept)
                bill_.chargeDiscount(modSetting::ChargedRate(modSetting::DiscountRate("")), "");
            return true;
        }
        std::string code = text;
        if (text.find(';') != std::string::npos) {
            // The raw text of a card swipe: ;12345? or a longer track.
            const std::vector<std::string> parts = rt::Split(text, ";");
            if (parts.size() == 2)
                code = text.size() >= 2 ? text.substr(1, text.size() - 2) : "";
            else
                code = parts[2].empty() ? "" : parts[2].substr(0, parts[2].size() - 1);
            box_->setText(QString::fromStdString(code));
            checked_ = code;
        }
        // No to a question: the code is not taken. The box shows the
        // customer the bill had, whose name and discount stay, and keeps the
        // cursor; the command that asked goes no further.
        const auto refused = [&] {
            box_->setText(QString::fromStdString(had));
            checked_ = had;
            box_->setFocus();
            box_->selectAll();
            return false;
        };
        const TillQueries::Customer customer = TillQueries::CustomerOf(code);
        if (customer.number.empty() && win::MsgBox("Nomor pelanggan tidak ada atau belum terdaftar.\nMau diteruskan ?",
                                                   win::vbYesNo | win::vbExclamation) == win::vbNo)
            return refused();
        const double balance = TillQueries::CreditBalance(code);
        // Yes to the warning keeps the customer on the bill.
        if (!(balance > modSetting::GetBatasSaldoCustomer().toDouble()) &&
            win::MsgBox("Saldo Kredit diperkirakan tidak mencukupi.\n[Credit Balance] sekarang Rp." +
                            rt::CStr(rt::Variant(balance)) + "\nMau diteruskan.",
                        win::vbYesNo | win::vbExclamation) == win::vbNo)
            return refused();
        ShowCustomer(customer.company, balance);
        // The customer's stored discount (above 1 a percent) as the bill's
        // fraction (a stored 0 is none). One refused, a customer not
        // registered or one stored without a discount (an empty column)
        // leaves the bill the rate it has without a customer's discount,
        // never the customer's before.
        rt::Exact charged = modSetting::ChargedRate(modSetting::DiscountRate(""));
        std::string refusal;
        if (!customer.number.empty() && !customer.discountPercent.isNull()) {
            const till::Typed<rt::Exact> rate = till::StoredPercent(customer.discountPercent, "Discount");
            if (rate.Taken())
                charged = rate.value;
            else
                refusal = rate.refusal;
        }
        if (!ratesKept) bill_.chargeDiscount(charged, refusal);
        bill_.taken();
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "txtCustomer_Validate", "TOLVANE");
    }
    return true;
}

void BillCustomerBox::ShowCustomer(const std::string& company, double balance) {
    label_->setText(NameAndBalance(label_, QString::fromStdString(company),
                                   QString::fromStdString("Cr.Balance " + rt::CStr(rt::Variant(balance)))));
}

void BillCustomerBox::TakeReturnedCustomer(const std::string& code,
                                           const std::optional<std::pair<std::string, double>>& shown) {
    box_->setText(QString::fromStdString(code));
    checked_ = taken_ = code;
    if (shown) ShowCustomer(shown->first, shown->second);
}
