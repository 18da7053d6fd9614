// The item master's share of a new database file. [Inventory] is created from
// its class's declaration with every column the schema upgrade adds, so the
// upgrade's two [Inventory] steps are marked done from the start: a new file
// never shows an error box for a column it already holds.
#include "db/schema/Schema.h"

namespace {

const db::StarterRows kInventoryUpgradeFlags{
    "inventory upgrade flags",
    {"INSERT INTO [system variabel] (VarName, VarLen, VarValue, Keterangan) "
     "VALUES ('Flag [Inventory] add SetupTime, ProcessTime', 1, '1', 'nil')",
     "INSERT INTO [system variabel] (VarName, VarLen, VarValue, Keterangan) "
     "VALUES ('Flag [Inventory] add Komisi, IsService', 1, '1', 'nil')"}};

}  // namespace
