#pragma once
// The columns of a report design line after its group, the same in
// [sysReportDesign] and [sysReportDesignFiles]: the sequence number, a
// description, formulas, the debit-or-credit and plus-or-minus settings, a
// font type and four amounts. Each table's class adds its key and its own
// spelling of the line's number around them.

#define REPORTDESIGN_LINE_COLUMNS(X)        \
    X("Sequence", Sequence, Long)           \
    X("Description", Description, Text)     \
    X("Formulas", Formulas, Text)           \
    X("DebitOrCredit", DebitOrCredit, Text) \
    X("PlusOrMinus", PlusOrMinus, Text)     \
    X("FontType", FontType, Text)           \
    X("ColValue1", ColValue1, Currency)     \
    X("ColValue2", ColValue2, Currency)     \
    X("ColValue3", ColValue3, Currency)     \
    X("ColValue4", ColValue4, Currency)
