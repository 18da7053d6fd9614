#pragma once
/*
 * TableRecord: the one engine behind every entity class of the library (one
 * object = one row of one table). A class is a declaration; the engine does
 * Clear, Load, LoadList, Save, Delete, DeleteList, CopyMe, the state flags and
 * events, and the data-source interface ZEZIVDataSourceSingle for all of them.
 *
 * HOW TO DECLARE A CLASS
 *
 * 1. The header: a column list (X-macro), one line per column in the table's
 *    column order: X("column name as the database spells it", Property, Type)
 *    with Type one of Text, Integer (16-bit), Long, Single, Double, Currency,
 *    Boolean, Date, Variant (ColTypes.h holds each type's facts). A text
 *    column may add its width: X("Code", Code, Text, 50) is TEXT(50), and
 *    X("Notes", Notes, Text, memo) a MEMO; without one it is TEXT(255).
 *    Then the class and its list (TOL_API: the library shows them to the
 *    program and the tests):
 *
 *      #define SYSTEMID_COLUMNS(X)          \
 *          X("Code", Code, Text, 20)        \
 *          X("Next Number", NextNumber, Long)
 *
 *      class SystemIDList;
 *      class TOL_API SystemID : public tol::TableRecord {
 *          TOL_RECORD(SystemID, SYSTEMID_COLUMNS)
 *      };
 *      TOL_LIST(SystemID, SYSTEMID_COLUMNS)
 *
 *    This gives SystemID the typed properties Code() / setCode(v) and
 *    NextNumber() / setNextNumber(v) (a write marks the object dirty and
 *    raises OnDirty), Load(key), LoadList(where) -> shared_ptr<SystemIDList>,
 *    CopyMe() -> shared_ptr<SystemID>, and SystemIDList its typed Item, Key,
 *    AddExisting and Add(m_Code, m_NextNumber, sKey).
 *
 * 2. The .cpp: the table, the key column and the class identifiers, in the
 *    field order of tol::ClassDecl (every field after .key may be left out):
 *
 *      TOL_DEFINE_RECORD(SystemID, SYSTEMID_COLUMNS,
 *          .table = "SystemID", .key = "Code")
 *
 *    This registers the class under "TOL_BASE.SystemID" (its list under
 *    "TOL_BASE.SystemIDList", not creatable unless .listCreatable = true),
 *    hands the table's definition to db/ (which creates the table from it;
 *    .inSchema = false when another piece creates it) and adds the class to
 *    the conformance suite (tests/core/conformance_*.cpp), which runs the
 *    pattern's cases over every declared class.
 *
 * A property whose name is its class's name (ErrNumber of ErrNumber) takes a
 * trailing underscore in C++ (X("ErrNumber", ErrNumber_, Single) gives
 * ErrNumber_() / setErrNumber_()); the underscore is not part of the
 * property's name as the data-source interface matches it.
 *
 * Keys of every type: the key column is named by .key; its type is the
 * column's. A text key:   .key = "VarName"   (X("VarName", VarName, Text))
 *                 Long:   .key = "ID"        (X("ID", ID, Long))
 *                 Single: .key = "ErrNumber" (X("ErrNumber", ErrNumber_, Single))
 *                 Date:   .key = "TglJam"    (X("TglJam", TglJam, Date))
 * Load takes the key as a Variant (Load("A"), Load(17), Load(rt::DateTime));
 * the engine converts it to the key's type and writes it into SQL through the
 * one quoting helper (SqlQuote.h). A key the database numbers on insert:
 * .keyAutoNumber = true (Save never writes it and reads it back); with
 * .keyWrittenWhenSet = true as well, a new row takes a key the caller set and
 * the database numbers only one whose key is left 0.
 *
 * Departures, each a small addition to the declaration:
 * - per column, in a departures function named in the ClassDecl:
 *      static void InventoryDepartures(tol::TableDef& d) {
 *          d.col("Item Picture").flags |= tol::colNoLoad | tol::colNoSave;
 *      }
 *      TOL_DEFINE_RECORD(Inventory, INVENTORY_COLUMNS, .table = "Inventory",
 *          .key = "Item Number", .departures = InventoryDepartures)
 *   (flags in TableDef.h: not loaded, not saved, not copied, ignored by Add,
 *   left out of the list's field names, telling rows apart together with a
 *   key that repeats...; ColumnDef::setName changes the
 *   name SetDataByName matches; ColumnDef::sqlType a type word db/ declares
 *   that no column type gives (COUNTER, LONGBINARY);
 *   TableDef::extraSchemaColumns the table's columns that no property maps;
 *   the columns the schema upgrade adds are in UpgradeSteps.cpp, which gives
 *   them to a new table too);
 * - per step, by overriding a virtual hook in the class body, e.g. a class
 *   whose Save fills a default into the row after writing its columns:
 *      class InvoiceLineitems : public tol::TableRecord {
 *          TOL_RECORD(InvoiceLineitems, INVOICELINEITEMS_COLUMNS)
 *      protected:
 *          void WriteColumns(tol::RowWrite& row, bool adding) override;
 *      };
 *   (RowWrite is in RowAccess.h: row.Set(column, value) writes a column,
 *   row.Get(column) gives what the row holds meanwhile.)
 *   Hooks: Clear, ReSetBrokenRule, Save, Load, DeleteList, WriteColumns,
 *   ReadColumn, KeyText. Inside a class, Value(col_Property) and
 *   Let(col_Property, v) reach a column generically;
 * - a key that repeats in the table, with a column that tells its rows apart
 *   (one group's right on each module): .saveAlsoBy = "Module ID" makes
 *   Save look for its row by that column too, by its value as last loaded or
 *   saved, so it singles the row out also where rows carry no identity.
 *
 * The engine's own behaviour where the pattern had faults:
 * - keys reach SQL only through SqlQuote (a quote inside a text key is doubled);
 * - Load returns False when its query cannot run;
 * - an object that was never loaded or saved, or was cleared since, inserts a
 *   new row on Save; a loaded object saves or deletes exactly the row it was
 *   loaded from (its row identity), also when other rows share its key value
 *   and when no literal names its stored key exactly (a stamp with a fraction
 *   of a second written by another program). Where further columns tell
 *   apart the rows of a key that repeats (colRowMatch: a price per room and
 *   session), a new object with a key writes the stored row that holds its
 *   key and those columns' values, and adds a row only when there is none;
 * - rows are read in the order the table holds them, the order they were
 *   added: Load of a key that repeats reads the key's first row, and a list
 *   keeps of each key the row read first (the first added, unless the
 *   caller's clause orders the rows otherwise).
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/BrokenRules.h"
#include "core/framework/ColTraits.h"
#include "core/framework/TableDef.h"
#include "core/framework/ZEZIVDataSourceSingle.h"
#include "platform/Export.h"
#include "platform/runtime/Event.h"

namespace ado {
class Connection;
struct ColumnInfo;
}  // namespace ado

namespace tol {

class RowReader;
class RowWrite;
class TableRecordListBase;

class TOL_API TableRecord : public ZEZIVDataSourceSingle {
public:
    explicit TableRecord(const TableDef& def);
    ~TableRecord() override;
    TableRecord(const TableRecord&) = delete;
    TableRecord& operator=(const TableRecord&) = delete;

    std::string TypeName() const override { return def_.className; }
    const TableDef& Table() const { return def_; }

    bool IsNew() const { return isNew_; }
    bool IsDirty() const { return isDirty_; }
    bool IsDeleted() const { return isDeleted_; }
    bool IsValid() const { return mobjValid->Count() == 0; }

    virtual void Clear();
    virtual void ReSetBrokenRule(bool BrokenAll);
    virtual bool Save(bool bolStartTran = true);
    virtual void Delete();
    virtual bool DeleteList(const std::string& strDeleteSQL);
    virtual bool Load(const rt::Variant& vKey, bool GetChildren = true);
    // Save for a caller inside its own transaction that does not wait for a
    // new object's key: the new row goes to the server with the
    // transaction's next statement or its commit, no round trip of its own,
    // and a refusal fails that statement (ado::Error's WrittenLater names the
    // table; the transaction is the caller's to roll back); on SQLite it is
    // written at once. Such an object learns no key and stands for no row
    // afterwards: changed and saved again, it adds another. Validation, a
    // failure at once (the error box, False), a stored object, one whose row
    // Save looks for by its values, and a call outside a transaction are as
    // Save(False) (the engine's own: a class's override of Save is not run).
    bool AddLater();
    // Whether e is the refusal of a row of the class def describes that
    // AddLater sent to wait for a later statement (ado::Error's WrittenLater
    // names its table). Such a refusal that no other till or the connection
    // caused is told as the refusal of the row's own Save: the library's
    // error box.
    static bool RefusedLater(const std::exception& e, const TableDef& def);

    // Column access by position in the class's column list (0-based), for the
    // engine, generic callers and tests. Let converts the value to the
    // column's type (a Variant column takes it unchanged) and is the column
    // write: it marks the object dirty.
    const rt::Variant& Value(int column) const { return values_[static_cast<size_t>(column)]; }
    void Let(int column, const rt::Variant& value);

    // Internal members of the pattern.
    void SetIsNew(bool v) { isNew_ = v; }
    void SetIsDirty(bool v);
    void SetIsDeleted(bool v);
    void SetOriginalKey(const rt::Variant& key);
    const rt::Variant& OriginalKey() const { return originalKey_; }
    // Whether the object stands for a stored row (loaded, listed or saved,
    // and not cleared since), and that row's identity when the database gave one.
    bool StandsForRow() const { return stored_; }
    std::optional<int64_t> RowIdentity() const { return rowId_; }

    // The statement with which Save finds the object's row: the key as last
    // loaded or saved, and the further column the class names beside it.
    std::string SaveLookup() const;

    // The key property in its ordinary text form (the list key without ":").
    virtual std::string KeyText() const;

    rt::Event<TableRecord&> OnRecordSaved;
    rt::Event<TableRecord&> OnRecordMarkForDelete;
    rt::Event<bool> OnDirty;
    rt::Event<TableRecord&> OnRecordLoad;
    rt::Event<bool> Valid;

    BrokenRules& Validation() { return *mobjValid; }

    // LoadList and CopyMe for callers that do not know the class (the typed
    // ones of each class wrap these).
    std::shared_ptr<TableRecordListBase> LoadListBase(const std::string& SQLWhereClause);
    std::shared_ptr<TableRecord> CopyRecord() const;

protected:
    // Typed writes of the generated properties (no conversion needed).
    void LetTyped(int column, rt::Variant value);

    // Save's column writes: every column that Save writes, the key only when
    // adding (and never when the database numbers it). row.Get gives what
    // the row holds meanwhile.
    virtual void WriteColumns(RowWrite& row, bool adding);
    // A key the database would number that the caller has set: a new row takes it.
    bool WritesGivenKey() const;
    // One column's value as Load (forList False) or LoadList reads it, Null
    // mapped and converted to the column's type.
    virtual rt::Variant ReadColumn(const rt::Variant& stored, int column, bool forList) const;

    // ZEZIVDataSourceSingle
    void ZEZIVDataSourceSingle_SetData(int32_t Field, const rt::Variant& newData) override;
    void ZEZIVDataSourceSingle_SetDataByName(const std::string& FieldName, const rt::Variant& newData) override;
    std::string ZEZIVDataSourceSingle_GetFieldName(int32_t Field) const override;
    rt::Variant ZEZIVDataSourceSingle_GetData(int32_t Field) const override;
    rt::Variant ZEZIVDataSourceSingle_GetDataByName(const std::string& FieldName) const override;
    int32_t ZEZIVDataSourceSingle_GetFieldCount() const override;
    bool ZEZIVDataSourceSingle_Save() override { return Save(true); }
    void ZEZIVDataSourceSingle_Delete() override { Delete(); }
    ZEZIVDataSourceSinglePtr ZEZIVDataSourceSingle_CopyMe() const override { return CopyRecord(); }
    bool ZEZIVDataSourceSingle_IsDeleted() const override { return IsDeleted(); }

    // The key as the database now holds it, after a write to the row.
    void ReadBack(const std::string& table, const ado::ColumnInfo& keyColumn, int64_t rowId);
    // The object now stands for the row rowId, whose key holds stored.
    void Saved(const rt::Variant& stored, int64_t rowId);
    // Adds the object's row to table; the object then stands for it.
    void AddRow(ado::Connection& conn, const std::string& table);
    // Whether the stored row with that identity still holds the remembered key.
    bool HoldsOriginalKey(ado::Connection& conn, const std::string& table, const ado::ColumnInfo& keyColumn,
                          int64_t rowId) const;
    void Fail(const std::string& function) const;  // error box from the last error

private:
    void NewValidation();
    // Save's work; addLater: AddLater's.
    bool Write(bool bolStartTran, bool addLater);
    // AddRow's row sent to wait for the transaction's next statement: the
    // object learns no key and goes on standing for no row.
    void AddRowLater(ado::Connection& conn);
    // The row just read or written is the object's own: its key (and further
    // lookup column) as they now stand are what Save finds it by.
    void Remember();
    // Whether Save looks for a new object's row by its key and the values of
    // the columns that tell rows apart (colRowMatch); an empty key names no row.
    bool FindsRowByValues() const;
    // Whether Save adds a row without looking for one first: an object that
    // stands for no stored row (never loaded or saved) and finds none by its
    // values has no row to update, whatever rows hold its empty key.
    bool AddsRowUnlooked() const;
    // The select by which Save finds the object's row: a new object of such
    // a class by its values, every other object by SaveLookup.
    std::string SaveSelect() const;

    const TableDef& def_;
    std::vector<rt::Variant> values_;
    rt::Variant originalKey_;
    rt::Variant originalAlso_;  // the further lookup column's value, when the class names one
    bool stored_ = false;
    std::optional<int64_t> rowId_;
    bool isNew_ = true;
    bool isDirty_ = false;
    bool isDeleted_ = false;
    std::unique_ptr<BrokenRules> mobjValid;

    friend class TableRecordListBase;
};

using TableRecordPtr = std::shared_ptr<TableRecord>;

}  // namespace tol

// ---- the declaration macros ---------------------------------------------------

#define TOL_COL_ENUM_(name, prop, type, ...) col_##prop,
#define TOL_COL_SEED_(name, prop, type, ...) \
    ::tol::ColumnSeed{name, #prop, ::tol::ColType::type, 0 __VA_OPT__(+(__VA_ARGS__))},
#define TOL_COL_ACCESS_(name, prop, type, ...)                                 \
    ::tol::ColTraits<::tol::ColType::type>::get_t prop() const {               \
        return ::tol::ColTraits<::tol::ColType::type>::get(Value(col_##prop)); \
    }                                                                          \
    void set##prop(::tol::ColTraits<::tol::ColType::type>::param v) { LetTyped(col_##prop, ::rt::Variant(v)); }
#define TOL_ADD_PARAM_(name, prop, type, ...) ::tol::ColTraits<::tol::ColType::type>::param m_##prop,
#define TOL_ADD_ARG_(name, prop, type, ...) ::rt::Variant(m_##prop),

// Inside the entity class's body.
#define TOL_RECORD(Class, COLS)                                                                              \
public:                                                                                                      \
    enum Col : int { COLS(TOL_COL_ENUM_) ColumnCount };                                                      \
    static const ::tol::TableDef& Def();                                                                     \
    Class();                                                                                                 \
    COLS(TOL_COL_ACCESS_)                                                                                    \
    std::shared_ptr<Class##List> LoadList(const std::string& SQLWhereClause = "", bool GetChildren = false); \
    std::shared_ptr<Class> CopyMe() const;

// After the entity class: its list class.
#define TOL_LIST(Class, COLS)                                                           \
    class TOL_API Class##List : public ::tol::TableRecordList<Class> {                  \
    public:                                                                             \
        std::shared_ptr<Class> Add(COLS(TOL_ADD_PARAM_) const std::string& sKey = "") { \
            return AddValues({COLS(TOL_ADD_ARG_)}, sKey);                               \
        }                                                                               \
    };

// In the class's .cpp: the table, the key and the rest of its ClassDecl.
#define TOL_DEFINE_RECORD(Class, COLS, ...)                                                                \
    const ::tol::TableDef& Class::Def() {                                                                  \
        static const ::tol::ColumnSeed seeds[] = {COLS(TOL_COL_SEED_)};                                    \
        static const ::tol::TableDef& def = ::tol::DefineTable(                                            \
            #Class, seeds, sizeof(seeds) / sizeof(seeds[0]), ::tol::ClassDecl{__VA_ARGS__},                \
            [] { return ::tol::TableRecordPtr(std::make_shared<Class>()); },                               \
            [] { return std::shared_ptr<::tol::TableRecordListBase>(std::make_shared<Class##List>()); });  \
        return def;                                                                                        \
    }                                                                                                      \
    Class::Class() : ::tol::TableRecord(Def()) {}                                                          \
    std::shared_ptr<Class##List> Class::LoadList(const std::string& SQLWhereClause, bool) {                \
        return std::static_pointer_cast<Class##List>(LoadListBase(SQLWhereClause));                        \
    }                                                                                                      \
    std::shared_ptr<Class> Class::CopyMe() const { return std::static_pointer_cast<Class>(CopyRecord()); } \
    [[maybe_unused]] static const ::tol::TableDef& tol_registered_##Class = Class::Def();

#include "core/framework/TableRecordList.h"
