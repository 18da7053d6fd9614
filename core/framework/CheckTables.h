#pragma once
// CheckTables: probes and changes the database's tables over the shared
// connection. Exist names the current table; the other operations act on it.
// Create and Add run the table script that the current name selects.
#include <string>
#include <vector>
#include "platform/Export.h"

namespace tol {

class TOL_API CheckTables {
public:
    // Makes TableName the current table; True when a query on it runs.
    bool Exist(const std::string& TableName, const std::string& sUser);
    // True when a query on that column of the current table runs.
    bool ExistField(const std::string& FieldName);
    // Runs the creation script the current name selects; any other name shows
    // "Table name <name> not defined.". A script's error reaches the caller.
    void Create();
    // Runs the alteration script the current name selects; others do nothing.
    void Add();
    // ALTER TABLE [current] ADD [FieldName] FieldType[(FieldSize)]; an error
    // shows the error box ("AddField@CheckTables", "Tol_Base") and goes no further.
    void AddField(const std::string& FieldName, const std::string& FieldType, int16_t FieldSize);
    // The statement AddField runs.
    std::string AddFieldSql(const std::string& FieldName, const std::string& FieldType, int16_t FieldSize) const;
    // DROP TABLE [current]; an error reaches the caller.
    void del();

    const std::string& TableName() const { return mstrTableName; }

    // The statements of the creation script that `selector` selects (empty
    // when none): db/ builds the working tables and the view from them.
    static std::vector<std::string> CreationScript(const std::string& selector);

private:
    std::string mstrTableName;
};

}  // namespace tol
