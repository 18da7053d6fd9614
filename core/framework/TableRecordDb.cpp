// The entity engine's database side: Save, Load, LoadList and DeleteList over
// the shared connection, the statements built from the class's TableDef.
#include <optional>

#include "core/framework/Globals.h"
#include "core/framework/RowAccess.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/TableRecord.h"
#include "platform/ado/Error.h"
#include "platform/ado/Transaction.h"
#include "platform/runtime/Conversions.h"

namespace tol {

namespace {

// A save whose statement names no table of its own, or whose insert gave no
// row back: the error a recordset gives for a write it cannot make.
[[noreturn]] void RefuseUpdating() {
    throw ado::Error(ado::adErrFeatureNotAvailable, "Current Recordset does not support updating.", "Recordset");
}

}  // namespace

void TableRecord::Fail(const std::string& function) const { Globals::ShowKeptError(def_.className, function); }

void TableRecord::WriteColumns(RowWrite& row, bool adding) {
    for (size_t i = 0; i < def_.columns.size(); ++i) {
        const ColumnDef& c = def_.columns[i];
        if (static_cast<int>(i) == def_.key) {
            if (!adding || (def_.decl.keyAutoNumber && !WritesGivenKey())) continue;
        } else if (c.has(colNoSave)) {
            continue;
        }
        // An empty text goes in as an empty text, never as Null.
        row.Set(c.name, values_[i]);
    }
}

bool TableRecord::WritesGivenKey() const {
    return def_.decl.keyWrittenWhenSet &&
           !(values_[static_cast<size_t>(def_.key)] == EmptyValueOf(def_.keyColumn().type));
}

void TableRecord::ReadBack(const std::string& table, const ado::ColumnInfo& keyColumn, int64_t rowId) {
    Saved(ReadStored(*gobjConnection.get(), table, rowId, keyColumn), rowId);
}

void TableRecord::Saved(const rt::Variant& stored, int64_t rowId) {
    const ColumnDef& k = def_.keyColumn();
    values_[static_cast<size_t>(def_.key)] = CoerceTo(stored, k.type);
    Remember();
    stored_ = true;
    rowId_ = rowId;
}

bool TableRecord::HoldsOriginalKey(ado::Connection& conn, const std::string& table, const ado::ColumnInfo& keyColumn,
                                   int64_t rowId) const {
    rt::Variant stored = ReadStored(conn, table, rowId, keyColumn);
    if (stored.isNull()) return false;  // the row is gone
    const ColumnDef& k = def_.keyColumn();
    return CoerceTo(stored, k.type) == originalKey_;
}

std::string TableRecord::SaveLookup() const {
    std::string sql = def_.saveSql + SqlLiteral(originalKey_, def_.keyColumn().type);
    if (def_.saveAlsoBy >= 0) {
        const ColumnDef& also = def_.columns[static_cast<size_t>(def_.saveAlsoBy)];
        sql += " AND a.[" + also.name + "]=" + SqlLiteral(originalAlso_, also.type);
    }
    return sql;
}

bool TableRecord::FindsRowByValues() const {
    const ColumnDef& k = def_.keyColumn();
    return def_.matchesRows && !stored_ && !isDeleted_ &&
           !(values_[static_cast<size_t>(def_.key)] == EmptyValueOf(k.type));
}

void TableRecord::AddRow(ado::Connection& conn, const std::string& table) {
    RowWrite row(nullptr);
    WriteColumns(row, true);
    // The insert gives the stored key back with the new row.
    RowReader added = InsertRowReading(conn, table, row, {def_.keyColumn().name});
    if (!added.Next() || !added.RowId()) RefuseUpdating();
    Saved(added.Value(0), *added.RowId());
}

void TableRecord::AddRowLater(ado::Connection& conn) {
    RowWrite row(nullptr);
    WriteColumns(row, true);
    InsertRowLater(conn, def_.table, row);
}

bool TableRecord::AddsRowUnlooked() const { return !stored_ && !isDeleted_ && !FindsRowByValues(); }

std::string TableRecord::SaveSelect() const {
    if (!FindsRowByValues()) return SaveLookup();
    const ColumnDef& k = def_.keyColumn();
    std::string sql = def_.saveSql + SqlLiteral(values_[static_cast<size_t>(def_.key)], k.type);
    for (size_t i = 0; i < def_.columns.size(); ++i) {
        const ColumnDef& c = def_.columns[i];
        if (c.has(colRowMatch)) sql += " AND a.[" + c.name + "]=" + SqlLiteral(values_[i], c.type);
    }
    return sql;
}

bool TableRecord::Save(bool bolStartTran) { return Write(bolStartTran, false); }

bool TableRecord::AddLater() { return Write(false, true); }

bool TableRecord::RefusedLater(const std::exception& e, const TableDef& def) {
    if (!ado::WrittenLaterTo(e, def.table)) return false;
    if (!ado::CausedElsewhere(ado::KindOf(e))) {
        KeepError(e);
        Globals::ShowKeptError(def.className, "Save");
    }
    return true;
}

bool TableRecord::Write(bool bolStartTran, bool addLater) {
    if (isDirty_) {
        if (def_.decl.keyRequired) {
            const rt::Variant& key = values_[static_cast<size_t>(def_.key)];
            mobjValid->RuleBroken(def_.keyColumn().name, !isDeleted_ && key.isString() && key.asString().empty());
        }
        if (!IsValid()) {
            Globals::ShowBrokenRules(mobjValid->BrokenRulesText());
            return false;
        }
        try {
            ado::Connection& conn = *gobjConnection.get();
            // With bolStartTran False the caller's transaction holds the write.
            ado::Transaction tx(conn, bolStartTran);
            if (AddsRowUnlooked()) {
                if (addLater && conn.TransactionLevel() > 0)
                    AddRowLater(conn);
                else
                    AddRow(conn, def_.table);
            } else {
                auto rows = std::make_unique<RowReader>(conn, SaveSelect());
                const std::string table = rows->BaseTable();
                if (table.empty()) RefuseUpdating();
                const ado::ColumnInfo keyInfo =
                    rows->Columns().columns[static_cast<size_t>(rows->Column(def_.keyColumn().name))];
                // The row this object was loaded from or saved to, if it is still
                // there; an object that stands for no row adds one.
                std::optional<int64_t> own;
                bool current = false;  // own is the row the statement stands on
                if (stored_) {
                    while (rows->Next()) {
                        if (!rowId_ || rows->RowId() == rowId_) {
                            own = rows->RowId().value_or(0);
                            current = true;
                            break;
                        }
                    }
                    // A key whose literal cannot name the stored value exactly (a
                    // stamp with a fraction of a second, a number stored with more
                    // digits): the row is still this object's own while it holds
                    // the remembered key.
                    if (!own && rowId_ && HoldsOriginalKey(conn, table, keyInfo, *rowId_)) own = rowId_;
                } else if (FindsRowByValues() && rows->Next()) {
                    // The stored row holding the new object's key and values is its own.
                    own = rows->RowId().value_or(0);
                    current = true;
                }
                std::optional<int64_t> written;
                if (own) {
                    if (isDeleted_) {
                        rows.reset();
                        DeleteRow(conn, table, *own);
                    } else {
                        RowWrite row(current ? rows.get() : nullptr);
                        WriteColumns(row, false);
                        rows.reset();
                        UpdateRow(conn, table, *own, row);
                        written = own;
                    }
                } else if (!isDeleted_) {
                    rows.reset();
                    AddRow(conn, table);
                }
                rows.reset();
                if (written) ReadBack(table, keyInfo, *written);
            }
            tx.Commit();
        } catch (const std::exception& e) {
            // The transaction has rolled back on its way out.
            KeepError(e);
            Fail("Save");
            return false;
        }
    }
    SetIsDirty(false);
    SetIsNew(false);
    OnRecordSaved.raise(*this);
    return true;
}

bool TableRecord::DeleteList(const std::string& strDeleteSQL) {
    try {
        gobjConnection->Execute(def_.deleteSql + strDeleteSQL);
        return true;
    } catch (const std::exception& e) {
        KeepError(e);
        Fail("DeleteList");
        return false;
    }
}

bool TableRecord::Load(const rt::Variant& vKey, bool) {
    Clear();
    std::unique_ptr<RowReader> rows;
    try {
        rows =
            std::make_unique<RowReader>(*gobjConnection.get(), def_.loadSql + SqlLiteral(vKey, def_.keyColumn().type));
        if (!rows->Next()) return false;
    } catch (const std::exception&) {
        // A query that cannot run finds nothing; Load reports nothing.
        return false;
    }
    int next = 0;  // the row's columns mostly come in the class's order
    for (size_t i = 0; i < values_.size(); ++i) {
        if (def_.columns[i].has(colNoLoad)) continue;
        int at = rows->IndexOf(def_.columns[i].name, next);
        if (at < 0) continue;  // a column the row lacks keeps its Clear value
        next = at + 1;
        try {
            values_[i] = ReadColumn(rows->Value(at), static_cast<int>(i), false);
        } catch (const std::exception&) {
            // A value that cannot be converted leaves the property at its
            // cleared value; Load goes on with the other columns.
        }
    }
    Remember();
    stored_ = true;
    rowId_ = rows->RowId();
    ReSetBrokenRule(false);
    rows.reset();
    SetIsDirty(false);
    SetIsNew(false);
    OnRecordLoad.raise(*this);
    return true;
}

std::shared_ptr<TableRecordListBase> TableRecord::LoadListBase(const std::string& SQLWhereClause) {
    try {
        auto list = def_.createList();
        RowReader rows(*gobjConnection.get(), def_.listSql + SQLWhereClause);
        // Where each column stands, found once at the first row; a missing
        // column ends LoadList there (a clause that selects no row still
        // gives an empty list).
        std::vector<int> at;
        while (rows.Next()) {
            if (at.empty()) {
                at.assign(values_.size(), -1);
                for (size_t i = 0; i < values_.size(); ++i)
                    if (!def_.columns[i].has(colNoLoadList)) at[i] = rows.Column(def_.columns[i].name);
            }
            std::shared_ptr<TableRecord> obj = def_.create();
            for (size_t i = 0; i < values_.size(); ++i) {
                if (at[i] < 0) continue;
                obj->LetTyped(static_cast<int>(i), obj->ReadColumn(rows.Value(at[i]), static_cast<int>(i), true));
            }
            obj->Remember();
            obj->SetIsDirty(false);
            obj->SetIsNew(false);
            obj->ReSetBrokenRule(false);
            obj->stored_ = true;
            obj->rowId_ = rows.RowId();
            // A key text already in the list: the row is left out.
            list->AddExistingRecord(obj, ":" + obj->KeyText());
        }
        return list;
    } catch (const std::exception& e) {
        KeepError(e);
        Fail("LoadList");
        return nullptr;
    }
}

}  // namespace tol
