#pragma once
// The columns of an account line that a company's chart of accounts and the
// predefined charts share, with the same names, types and order: the
// account type (a number), the group with its sequence (the one variant
// column: it keeps whatever value it is given or the database gives it, a
// Null reading as the 16-bit 0, and is written back unconverted), the
// account and the sub-account with their descriptions, the opening balance
// and notes.
#define ACCOUNTLINE_COLUMNS(X)                                \
    X("Account Type", AccountType, Double)                    \
    X("Group Type", GroupType, Text)                          \
    X("Group Sequence", GroupSequence, Variant)               \
    X("Account", Account, Text)                               \
    X("Account Description", AccountDescription, Text)        \
    X("Sub Account", SubAccount, Text)                        \
    X("Sub Account Description", SubAccountDescription, Text) \
    X("Beginning Balance", BeginningBalance, Currency)        \
    X("Notes", Notes, Text, memo)
