#pragma once
// The description of one table class: its table, key and columns, built once
// from the class's column list (see TableRecord.h for how a class is declared)
// and read by the one engine that loads, saves and lists every class.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/ColTypes.h"
#include "platform/Export.h"
#include "platform/runtime/Variant.h"

namespace tol {

class TableRecord;
class TableRecordListBase;
struct TableDef;

// A class's departures, per column. Most classes use none.
enum ColFlag : unsigned {
    colNoLoad = 1u << 0,      // Load does not read it (it keeps its Clear value)
    colNoLoadList = 1u << 1,  // LoadList does not read it
    colNoSave = 1u << 2,      // Save never writes it
    colNoCopy = 1u << 3,      // CopyMe does not copy it
    colNoAdd = 1u << 4,       // the list's Add takes its argument and ignores it
    colNotListed = 1u << 5,   // not in the list's field-name array
    colNoSetData = 1u << 6,   // the data-source field setting never reaches it
    colNotInTable = 1u << 7,  // db/ does not create it (the table lacks it)
    colRowMatch = 1u << 8,    // with the key, tells rows apart: a new object's Save
                              // writes the stored row holding its key and this
                              // column's value, when there is one, instead of adding one
};

struct ColumnDef {
    std::string name;      // as the database spells it: "Item Number"
    std::string property;  // ItemNumber
    ColType type = ColType::Text;
    int width = 0;  // a text column's width (0: 255; memo: MEMO)
    unsigned flags = 0;
    std::string setName;  // the name SetDataByName matches; the property name unless a class says otherwise
    std::string sqlType;  // the type word db/ declares; JetTypeWord(type, width) when empty
    bool has(ColFlag f) const { return (flags & f) != 0; }
    // The characters the column holds as db/ declares it; 0: no limit of characters.
    int textWidth() const { return sqlType.empty() ? TextWidth(type, width) : 0; }
};

// What a class declares beside its columns (TOL_DEFINE_RECORD). Every field
// after `key` may be left out.
struct ClassDecl {
    const char* table = "";  // without brackets: "System Variabel"
    const char* key = "";    // the key column's database name
    const char* clsid = "";  // class identifiers, where the class has them
    const char* iid = "";
    const char* eventsIid = "";
    const char* listClsid = "";
    const char* listIid = "";
    const char* listEventsIid = "";
    bool keyAutoNumber = false;      // the database numbers the key: Save never writes it
    bool keyWrittenWhenSet = false;  // with keyAutoNumber: a new row takes a key the caller set (not
                                     // 0); the database numbers only a row whose key is left 0
    bool keyUnique = false;          // db/ gives the key a unique index (a plain one otherwise)
    bool keyRequired = false;        // Save refuses an empty text key (the broken-rules box)
    // A column that, beside a key that repeats, names the row Save looks for:
    // its value as last loaded or saved joins the key in Save's condition.
    const char* saveAlsoBy = "";
    bool listCreatable = false;  // the list class may be created by clients
    bool inSchema = true;        // db/ creates the table from this declaration
    // Further departures, applied once to the finished description.
    void (*departures)(TableDef&) = nullptr;
};

struct ColumnSeed {  // one line of a class's column list
    const char* name;
    const char* property;
    ColType type;
    int width;  // a text column's width; 0 when the line gives none
};

struct TOL_API TableDef {
    std::string className;  // "SystemVariabel"
    std::string table;      // "System Variabel"
    int key = 0;            // index of the key column
    int saveAlsoBy = -1;    // index of ClassDecl::saveAlsoBy's column; -1 when none
    std::vector<ColumnDef> columns;
    ClassDecl decl;
    // Columns the table holds beyond the class's, for db/ only, each as Jet
    // DDL: "[Disc Amount] CURRENCY" (set in a departures function).
    std::vector<std::string> extraSchemaColumns;
    // What is wrong with the declaration (a departure naming a column the
    // class lacks, a key that is not one of its columns...). The conformance
    // suite shows these; the class still loads so that the suite can run.
    std::vector<std::string> problems;
    std::function<std::shared_ptr<TableRecord>()> create;
    std::function<std::shared_ptr<TableRecordListBase>()> createList;

    // Filled by finish() from the above.
    std::vector<std::string> fieldNames;      // the entity's field-name array
    std::vector<std::string> listFieldNames;  // the list's
    std::string loadSql;                      // "Select * From [T] a WHERE a.[K]="
    std::string saveSql;                      // "Select * FROM [T] a WHERE  a.[K]="
    std::string listSql;                      // "Select * From [T] a "
    std::string deleteSql;                    // "DELETE * FROM [T] "
    bool matchesRows = false;                 // a column tells rows apart with the key (colRowMatch)

    const ColumnDef& keyColumn() const { return columns[static_cast<size_t>(key)]; }
    int indexOfColumn(const std::string& name) const;  // exact; -1 when none
    int indexOfProperty(const std::string& property, bool ignoreCase) const;
    // For departures: the column of that name. An unknown name is noted in
    // problems and a scratch column is returned, so a misspelt departure
    // fails the conformance suite instead of stopping the library's loading.
    ColumnDef& col(const std::string& name);
    ColumnDef unknownColumn;

    // The Jet statement that creates the table and its key index.
    std::vector<std::string> CreateStatements() const;

    void finish();
};

// Builds and registers a class's description (used by TOL_DEFINE_RECORD).
TOL_API const TableDef& DefineTable(const char* className, const ColumnSeed* seeds, size_t count, const ClassDecl& decl,
                                    std::function<std::shared_ptr<TableRecord>()> create,
                                    std::function<std::shared_ptr<TableRecordListBase>()> createList);

// Every class declared so far, in the order of registration. The conformance
// suite walks this.
TOL_API const std::vector<const TableDef*>& AllTableDefs();
TOL_API const TableDef* FindTableDef(const std::string& className);

}  // namespace tol
