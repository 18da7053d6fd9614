#pragma once
// The schema upgrade's steps: each adds columns or indexes to one table of a
// database made before them, or makes a table it lacks with its rows, and is
// marked done by its flag in [system variabel].
// This one list makes both the upgrade (Globals::UpgradeSchema) and the
// tables of a new database, so the two always hold the same columns.
#include <string>
#include <vector>

#include "platform/Export.h"

namespace tol {

struct UpgradeColumn {
    const char* name;
    const char* type;  // the type word the step's ALTER TABLE sends
};

struct UpgradeStep {
    const char* flag;
    const char* table;
    std::vector<UpgradeColumn> columns;
    // Columns the step gives an index of its own ("[table column]").
    std::vector<const char*> indexes = {};
    // A step that makes its table where the database has none: the table's
    // CREATE TABLE statement and the INSERT statements of its rows.
    const char* create = nullptr;
    std::vector<const char*> rows = {};
};

TOL_API const std::vector<UpgradeStep>& UpgradeSteps();
// The columns the steps add to a table, each as "[name] type".
TOL_API std::vector<std::string> UpgradeColumnsOf(const std::string& table);
// The statements that make the indexes the steps give a table.
TOL_API std::vector<std::string> UpgradeIndexesOf(const std::string& table);

}  // namespace tol
