#include "pos/shell/common/RecordsetModel.h"

#include <cctype>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/NumberBox.h"

void RecordsetModel::Open(const std::string& sql, const ado::ConnectionPtr& connection, bool updatable) {
    ado::RecordsetPtr rs = ado::Recordset::Create();
    rs->Open(sql, connection, ado::adOpenKeyset, updatable ? ado::adLockOptimistic : ado::adLockReadOnly);
    SetRecordset(rs);
}

void RecordsetModel::SetRecordset(const ado::RecordsetPtr& rs) {
    beginResetModel();
    rs_ = rs;
    priceColumns_.clear();
    rateColumns_.clear();
    endResetModel();
}

void RecordsetModel::SetPriceColumn(int column) { priceColumns_.insert(column); }

void RecordsetModel::SetRateColumn(int column) { rateColumns_.insert(column); }

void RecordsetModel::SetPermissions(bool allowAddNew, bool allowUpdate, const std::string& keyField,
                                    const std::string& keyValue) {
    beginResetModel();
    allowAddNew_ = allowAddNew;
    allowUpdate_ = allowUpdate;
    keyField_ = keyField;
    keyValue_ = keyValue;
    endResetModel();
}

void RecordsetModel::Reset() {
    beginResetModel();
    endResetModel();
}

void RecordsetModel::Requery() {
    if (rs_) rs_->Requery();
    Reset();
}

void RecordsetModel::SetFilter(const std::string& criteria) {
    if (!rs_) return;
    rs_->setFilter(criteria);  // raises before anything changes
    Reset();
}

std::string RecordsetModel::Filter() const { return rs_ ? rs_->Filter() : std::string(); }

std::string RecordsetModel::ColumnName(long column) const { return rs_->Fields(column).Name(); }

long RecordsetModel::DefinedSize(long column) const { return rs_->Fields(column).DefinedSize(); }

rt::Variant RecordsetModel::Value(int row, int column) const {
    return GoTo(row) ? rs_->Fields(column).Value() : rt::Variant::Null();
}

long RecordsetModel::ActualSize(int row, int column) const { return GoTo(row) ? rs_->Fields(column).ActualSize() : 0; }

std::vector<rt::Variant> RecordsetModel::RowValues(int row) const {
    std::vector<rt::Variant> values;
    if (!GoTo(row)) return values;
    for (long c = 0; c < ColumnCount(); ++c) values.push_back(rs_->Fields(c).Value());
    return values;
}

int RecordsetModel::FindRow(const std::vector<rt::Variant>& values) const {
    if (values.empty()) return -1;
    auto text = [](const rt::Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : rt::CStr(v); };
    for (long r = 0; r < RecordCount(); ++r) {
        GoTo(static_cast<int>(r));
        bool same = true;
        for (long c = 0; c < ColumnCount() && same && c < static_cast<long>(values.size()); ++c)
            same = text(rs_->Fields(c).Value()) == text(values[static_cast<size_t>(c)]);
        if (same) return static_cast<int>(r);
    }
    return -1;
}

long RecordsetModel::RecordCount() const {
    if (!rs_ || rs_->State() == 0) return 0;
    return rs_->RecordCount();
}

bool RecordsetModel::GoTo(int row) const {
    if (row < 0 || row >= RecordCount()) return false;
    rs_->MoveFirst();
    if (row > 0) rs_->Move(row);
    return true;
}

int RecordsetModel::ColumnOf(const std::string& fieldName) const {
    if (!rs_) return -1;
    for (long c = 0; c < rs_->FieldCount(); ++c)
        if (rt::UCase(rs_->Fields(c).Name()) == rt::UCase(fieldName)) return static_cast<int>(c);
    return -1;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(RecordCount() + (allowAddNew_ && rs_ ? 1 : 0));
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !rs_ || rs_->State() == 0 ? 0 : static_cast<int>(rs_->FieldCount());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()) return {};
    const rt::Variant v = Value(index.row(), index.column());
    if (v.isNull() || v.isEmpty()) return QString();
    // A rate shows as its form shows it, a percent ("10" for a stored 0.1):
    // what a person types there again means the same rate.
    if (rateColumns_.count(index.column())) return QString::fromStdString(NumberBox::RateText(v));
    return QString::fromStdString(rt::CStr(v));
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= columnCount()) return {};
    return QString::fromStdString(rs_->Fields(section).Name());
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid()) return f;
    if (IsNewRow(index.row()) ? allowAddNew_ : allowUpdate_) f |= Qt::ItemIsEditable;
    return f;
}

namespace {

bool IsNumberField(ado::DataTypeEnum type) {
    switch (type) {
    case ado::adSmallInt:
    case ado::adInteger:
    case ado::adSingle:
    case ado::adDouble:
    case ado::adCurrency:
    case ado::adDecimal:
    case ado::adUnsignedTinyInt:
    case ado::adBigInt:
    case ado::adNumeric: return true;
    default: return false;
    }
}

bool IsShortTextField(ado::DataTypeEnum type) {
    return type == ado::adChar || type == ado::adWChar || type == ado::adVarChar || type == ado::adVarWChar;
}

// A column's name as the messages begin with it ("kode" says "Kode").
std::string Caption(std::string name) {
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Keys compare as the database compares texts: without regard to case or
// to blanks at either end.
std::string KeyText(const rt::Variant& v) {
    return v.isNull() || v.isEmpty() ? std::string() : rt::UCase(rt::Trim(rt::CStr(v)));
}

}  // namespace

// Every row of the statement is looked at, the filter row's too.
bool RecordsetModel::KeyExists(const std::string& key, int exceptRow) const {
    const int column = ColumnOf(keyField_);
    rt::Variant except;
    if (GoTo(exceptRow)) except = rs_->Bookmark();
    const std::string filter = rs_->Filter();
    const long shown = RecordCount();
    const auto restore = [&] {
        if (filter.empty()) return;
        rs_->setFilter(filter);
        // A row added since the filter was set may no longer pass it: the grid reads the rows again.
        if (RecordCount() != shown)
            QMetaObject::invokeMethod(
                const_cast<RecordsetModel*>(this), [this] { const_cast<RecordsetModel*>(this)->Reset(); },
                Qt::QueuedConnection);
    };
    if (!filter.empty()) rs_->setFilter("");
    bool found = false;
    try {
        if (!rs_->EOF_() || !rs_->BOF_()) rs_->MoveFirst();
        for (; !found && !rs_->EOF_(); rs_->MoveNext()) {
            if (!except.isEmpty() && rt::CStr(rs_->Bookmark()) == rt::CStr(except)) continue;
            found = KeyText(rs_->Fields(column).Value()) == key;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return found;
}

std::string RecordsetModel::Problem(const QModelIndex& index, const std::string& text, const Reading& number) const {
    const int column = index.column();
    const std::string name = Caption(ColumnName(column));
    const int key = keyField_.empty() ? -1 : ColumnOf(keyField_);
    if (key >= 0) {
        const std::string keyName = Caption(ColumnName(key));
        const bool adding = IsNewRow(index.row());
        std::string value;
        if (column == key)
            value = rt::Trim(text);
        else if (adding)
            value = rt::Trim(keyValue_);
        else
            value = KeyText(Value(index.row(), key));
        if (value.empty() && (column == key || adding)) return keyName + " tidak boleh kosong !";
        if (column == key && KeyExists(rt::UCase(value), adding ? -1 : index.row()))
            return keyName + " sudah ada, tidak bisa diteruskan !";
    }
    // An emptied amount is no amount of 0 (an item would sell for nothing, a
    // customer's credit would hold no figure at all): 0 is typed.
    if (IsAmountColumn(column) && rt::Trim(text).empty()) return NumberBox::EmptyRefusal(name);
    if (text.empty()) return std::string();
    const ado::Field field = rs_->Fields(column);
    if (IsNumberField(field.Type()) && !rt::IsNumeric(rt::Variant(text))) return name + " harus berupa angka !";
    if (priceColumns_.count(column) && rt::IsNumeric(rt::Variant(text)) && rt::CDbl(rt::Variant(text)) < 0)
        return "Harga tidak boleh negatif";
    if (!number.refusal.empty()) return number.refusal;
    if (!IsNumberField(field.Type())) {
        const std::string why = NumberBox::TextRefusal(text, name);
        if (!why.empty()) return why;
    }
    const long size = field.DefinedSize();
    if (IsShortTextField(field.Type()) && size > 0 && QString::fromStdString(text).size() > size)
        return name + " terlalu panjang, paling banyak " + std::to_string(size) + " huruf !";
    return std::string();
}

bool RecordsetModel::IsAmountColumn(int column) const {
    return priceColumns_.count(column) || rs_->Fields(column).Type() == ado::adCurrency;
}

RecordsetModel::Reading RecordsetModel::ReadNumber(int column, const std::string& text) const {
    Reading r;
    const std::string name = Caption(ColumnName(column));
    if (rateColumns_.count(column)) {
        // Taken exactly or refused, past 100 % too: never cut to 100 % or read as another number.
        r.served = true;
        const till::Typed<rt::Exact> rate = till::TypedPercent(text, name);
        // The reader says "Persen" where it does not know the column's name.
        if (!rate.Taken())
            r.refusal = rate.refusal.rfind("Persen ", 0) == 0 ? name + rate.refusal.substr(6)
                        : rate.refusal.rfind(name, 0) == 0    ? rate.refusal
                                                              : name + ": " + rate.refusal;
        else if (!rate.empty)
            r.value = rt::Variant(rate.value.toDouble());
    } else if (IsAmountColumn(column)) {
        // An amount as typed ("1,5" is no 15), of 0 or more, no more than its column holds.
        r.served = true;
        const till::Typed<rt::Currency> amount = till::TypedStoredAmount(text);
        if (!amount.Taken())
            r.refusal = name + ": " + amount.refusal;
        else if (!amount.empty)
            r.value = rt::Variant(amount.value);
    }
    return r;
}

// A value typed into a cell: the empty text is Null; the recordset converts
// the text to the field's type. Nothing typed into the new-row line adds no
// row.
bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    const std::string text = value.toString().toStdString();
    const bool adding = IsNewRow(index.row());
    if (adding && rt::Trim(text).empty()) return false;
    std::string problem;
    Reading number;
    try {
        number = ReadNumber(index.column(), text);
        // A number left as it is shown is not read again: a stored rate of 1
        // (100 % as rows before the typed reading keep it) stays what it was,
        // and an older value past what a person may type is not refused.
        if (number.served && !adding && value.toString() == data(index, Qt::EditRole).toString()) return true;
        problem = Problem(index, text, number);
    } catch (const std::exception&) {
        emit DataError();
        return false;
    }
    if (!problem.empty()) {
        emit Refused(index, value.toString(), QString::fromStdString(problem));
        return false;
    }
    const rt::Variant v = number.served ? number.value : text.empty() ? rt::Variant::Null() : rt::Variant(text);
    try {
        if (adding) {
            rs_->AddNew();
            const int key = keyField_.empty() ? -1 : ColumnOf(keyField_);
            if (!keyValue_.empty() && key >= 0 && key != index.column())
                rs_->Fields(key).setValue(rt::Variant(keyValue_));
        } else {
            GoTo(index.row());
        }
        rs_->Fields(index.column()).setValue(v);
        rs_->Update();
    } catch (const std::exception&) {
        try {
            rs_->CancelUpdate();
        } catch (const std::exception&) {
            // The write failed before its cancel: nothing of the row is
            // stored, and DataError below reports the failure.
        }
        emit DataError();
        return false;
    }
    if (adding) {
        // The new row stands where the new-row line stood; a fresh line follows it.
        beginInsertRows(QModelIndex(), index.row() + 1, index.row() + 1);
        endInsertRows();
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    } else {
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    }
    return true;
}

bool RecordsetModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count != 1 || !GoTo(row)) return false;
    try {
        rs_->Delete();
    } catch (const std::exception&) {
        emit DataError();
        return false;
    }
    emit RowDeleted();
    beginRemoveRows(QModelIndex(), row, row);
    endRemoveRows();
    return true;
}
