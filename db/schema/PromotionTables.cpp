// The promotion tables that the promotions editor writes and the till reads,
// and the saved query with which the editor finds the other promotions that
// already list an item. No library class owns them.
//
// [Promosi_Disc]: one row per promotion; [Category] holds its kind (1
// regular, 2 extra quantity, 3 quantity range, 4 one price), [Tipe] the value
// kind of kinds 1 and 3 (1 amount, 2 rate), [isSameItem] 0 unless a kind 2
// promotion gives units of the item bought.
#include "db/schema/Schema.h"

namespace {

const db::Table kPromosiDisc{
    "Promosi_Disc",
    "CREATE TABLE [Promosi_Disc] ([Promosi_Code] TEXT(50), [Description] TEXT(255), [Date_From] DATETIME, "
    "[Date_To] DATETIME, [Category] SHORT, [Tipe] SHORT, [nilai] DOUBLE, [qty] DOUBLE, "
    "[isSameItem] SHORT DEFAULT 0)",
    {"CREATE INDEX [Promosi_Disc Promosi_Code] ON [Promosi_Disc] ([Promosi_Code])"}};

const db::Table kPromosiItem{
    "Promosi_Item",
    "CREATE TABLE [Promosi_Item] ([Promosi_Code] TEXT(50), [Item Number] TEXT(255), [Description] TEXT(255))",
    {"CREATE INDEX [Promosi_Item Promosi_Code] ON [Promosi_Item] ([Promosi_Code])",
     "CREATE INDEX [Promosi_Item Item Number] ON [Promosi_Item] ([Item Number])"}};

const db::Table kPromosiExtraItem{
    "Promosi_Extra_Item",
    "CREATE TABLE [Promosi_Extra_Item] ([Promosi_Code] TEXT(50), [Item Number] TEXT(255), [Description] TEXT(255))",
    {"CREATE INDEX [Promosi_Extra_Item Promosi_Code] ON [Promosi_Extra_Item] ([Promosi_Code])"}};

// The promotions other than pCode that list the item pItem, whatever their
// validity: an item belongs to one promotion at a time.
const db::Query kCheckItem{"qry_CheckItem",
                           {"pItem", "pCode"},
                           "SELECT [Promosi_Code] FROM [Promosi_Item] WHERE [Item Number]=[pItem] "
                           "AND [Promosi_Code]<>[pCode] ORDER BY [Promosi_Code]"};

}  // namespace
