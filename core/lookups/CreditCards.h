#pragma once
// CreditCards: one credit card on record, a row of [Credit Cards], keyed by
// its card number. The class stores the number its caller gives it; a
// caller keeps only the masked number (its last four digits showing), never
// the whole card number. The expiry date is free text.
#include "core/framework/TableRecord.h"

namespace tol {

#define CREDITCARDS_COLUMNS(X)           \
    X("Card Number", CardNumber, Text)   \
    X("Company Name", CompanyName, Text) \
    X("Description", Description, Text)  \
    X("Account ID", AccountID, Long)     \
    X("Card Holder", CardHolder, Text)   \
    X("Expiration Date", ExpirationDate, Text)

class CreditCardsList;
class TOL_API CreditCards : public TableRecord {
    TOL_RECORD(CreditCards, CREDITCARDS_COLUMNS)
};
TOL_LIST(CreditCards, CREDITCARDS_COLUMNS)

}  // namespace tol
