#pragma once
// The promotion tables as the promotions editor reads and writes them: one
// promotion is its header in [Promosi_Disc], its items in [Promosi_Item] and
// its free items in [Promosi_Extra_Item], all found by the promotion code.
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/runtime/DateTime.h"

namespace PromotionStore {

struct Item {
    std::string code;
    std::string description;
};

struct Promotion {
    std::string code;
    std::string description;
    rt::DateTime dateFrom;
    rt::DateTime dateTo;
    int kind = 1;  // [Category]: 1 regular, 2 extra qty, 3 range, 4 one price
    int tipe = 1;  // kinds 1 and 3: 1 amount, 2 rate
    double nilai = 0;
    double qty = 0;
    bool isSameItem = false;
    std::vector<Item> items;
    std::vector<Item> extraItems;
};

// An entry of the editor's lists: the code, a tab, two blanks and the description.
std::string Entry(const Item& item);
Item FromEntry(const std::string& entry);

bool Exists(ado::Connection& conn, const std::string& code);
// The promotion of the code; nothing when there is none.
std::optional<Promotion> Load(ado::Connection& conn, const std::string& code);
// The code of another promotion that lists the item (qry_CheckItem), or empty.
std::string OtherPromotionOf(ado::Connection& conn, const std::string& item, const std::string& code);
bool ExtraItemExists(ado::Connection& conn, const std::string& item, const std::string& code);
void DeleteExtraItem(ado::Connection& conn, const std::string& item, const std::string& code);

// Stores the promotion in one transaction: a new header row (isNew) or the
// changed columns of the kind on the stored one, the listed items replaced,
// and for kind 2 without "the same item" the free items not yet stored. On an
// error nothing is written and the error is passed on.
void Save(ado::Connection& conn, const Promotion& p, bool isNew);
// Removes the promotion's rows from the three tables in one transaction.
void Delete(ado::Connection& conn, const std::string& code);

}  // namespace PromotionStore
