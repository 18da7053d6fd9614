// The entity engine's database side: Save, Load, LoadList and DeleteList over
// the shared connection, the statements built from the class's TableDef.
#include "core/framework/Globals.h"
#include "core/framework/RowIdentity.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/TableRecord.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"

namespace tol {

void TableRecord::Fail(const std::string& function) const {
    Globals::ShowError(glngErrNumber, gstrErrDescription, def_.className, function);
}

void TableRecord::WriteColumns(ado::Recordset& rs, bool adding) {
    for (size_t i = 0; i < def_.columns.size(); ++i) {
        const ColumnDef& c = def_.columns[i];
        if (static_cast<int>(i) == def_.key) {
            if (!adding || def_.decl.keyAutoNumber) continue;
        } else if (c.has(colNoSave)) {
            continue;
        }
        // An empty text goes in as an empty text, never as Null.
        rs.Fields(c.name).setValue(values_[i]);
    }
}

void TableRecord::ReadBack(ado::Recordset& rs) {
    const ColumnDef& k = def_.keyColumn();
    rt::Variant stored = rs.Fields(k.name).Value();
    values_[static_cast<size_t>(def_.key)] = k.type == ColType::Variant ? stored : rt::ConvertTo(stored, VarTypeOf(k.type));
    originalKey_ = values_[static_cast<size_t>(def_.key)];
    rowId_ = RowIdentityOf(rs);
}

bool TableRecord::Save(bool bolStartTran) {
    if (isDirty_) {
        if (!IsValid()) {
            Globals::ShowBrokenRules(mobjValid->BrokenRulesText());
            return false;
        }
        bool began = false;
        try {
            const ado::ConnectionPtr& conn = gobjConnection.get();
            if (bolStartTran) {
                conn->BeginTrans();
                began = true;
            }
            auto rs = ado::Recordset::Create();
            rs->Open(def_.saveSql + SqlLiteral(originalKey_, def_.keyColumn().type), conn, ado::adOpenKeyset,
                     ado::adLockOptimistic, ado::adCmdUnspecified);
            // Only the row this object was loaded from or saved to is its own;
            // an object that stands for no row adds one.
            bool found = false;
            if (!rowId_.isEmpty()) {
                for (; !rs->EOF_(); rs->MoveNext()) {
                    if (RowIdentityOf(*rs) == rowId_) {
                        found = true;
                        break;
                    }
                }
            }
            if (found) {
                if (isDeleted_) {
                    rs->Delete();
                } else {
                    WriteColumns(*rs, false);
                    rs->Update();
                    ReadBack(*rs);
                }
            } else if (!isDeleted_) {
                rs->AddNew();
                WriteColumns(*rs, true);
                rs->Update();
                ReadBack(*rs);
            }
            rs->Close();
            if (began) conn->CommitTrans();
        } catch (const std::exception& e) {
            if (began) {
                try {
                    gobjConnection->RollbackTrans();
                } catch (const std::exception&) {
                }
            }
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
    ado::RecordsetPtr rs;
    try {
        rs = ado::Recordset::Create();
        rs->Open(def_.loadSql + SqlLiteral(vKey, def_.keyColumn().type), gobjConnection.get(), ado::adOpenForwardOnly,
                 ado::adLockReadOnly, ado::adCmdUnspecified);
        if (rs->EOF_()) {
            rs->Close();
            return false;
        }
    } catch (const std::exception&) {
        // A query that cannot run finds nothing; Load reports nothing.
        return false;
    }
    for (size_t i = 0; i < values_.size(); ++i) {
        if (def_.columns[i].has(colNoLoad)) continue;
        try {
            values_[i] = ReadColumn(rs->Fields(def_.columns[i].name).Value(), static_cast<int>(i), false);
        } catch (const std::exception&) {
            // A column the row lacks keeps its Clear value.
        }
    }
    originalKey_ = values_[static_cast<size_t>(def_.key)];
    try {
        rowId_ = RowIdentityOf(*rs);
    } catch (const std::exception&) {
    }
    ReSetBrokenRule(false);
    try {
        rs->Close();
    } catch (const std::exception&) {
    }
    SetIsDirty(false);
    SetIsNew(false);
    OnRecordLoad.raise(*this);
    return true;
}

std::shared_ptr<TableRecordListBase> TableRecord::LoadListBase(const std::string& SQLWhereClause) {
    try {
        auto list = def_.createList();
        auto rs = ado::Recordset::Create();
        rs->Open(def_.listSql + SQLWhereClause, gobjConnection.get(), ado::adOpenForwardOnly, ado::adLockReadOnly,
                 ado::adCmdUnspecified);
        // Where each column stands in the recordset, found once; a missing
        // column ends LoadList with its error.
        std::vector<int> at(values_.size(), -1);
        for (size_t i = 0; i < values_.size(); ++i) {
            if (def_.columns[i].has(colNoLoadList)) continue;
            at[i] = FieldIndex(*rs, def_.columns[i].name);
        }
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::shared_ptr<TableRecord> obj = def_.create();
            for (size_t i = 0; i < values_.size(); ++i) {
                if (at[i] < 0) continue;
                obj->LetTyped(static_cast<int>(i), obj->ReadColumn(rs->Fields(at[i]).Value(), static_cast<int>(i), true));
            }
            obj->SetOriginalKey(obj->Value(def_.key));
            obj->SetIsDirty(false);
            obj->SetIsNew(false);
            obj->ReSetBrokenRule(false);
            obj->rowId_ = RowIdentityOf(*rs);
            // A key text already in the list: the row is left out.
            list->AddExistingRecord(obj, ":" + obj->KeyText());
        }
        rs->Close();
        return list;
    } catch (const std::exception& e) {
        KeepError(e);
        Fail("LoadList");
        return nullptr;
    }
}

}  // namespace tol
