#pragma once
// The item master as a spreadsheet: written to a new .xlsx workbook (row 1
// the headings, then one item a row, columns A to I) and read back from one,
// so that prices, discounts, units, categories and stock quantities can be
// edited in the spreadsheet program and new items added there.
//
//   A KATEGORY  B KODE  C NAMA BARANG  D SATUAN  E H.JUAL  F DISC%
//   G KENA PPN (0 or 1)  H H.BELI  I QTY (the import sets the stock level)
//
// DISC% is read as a rate is typed: 1 or more a percent (1 is 1 %), below 1
// a fraction (0.1 is 10 %), stored as the fraction. The export writes each
// item's discount so that it reads back as the same rate: the percent from
// 1 % up (10 for 10 %, 100 for a whole line), the fraction below 1 % (0.005).
#include <functional>
#include <string>

#include "platform/ado/Connection.h"

namespace ItemExcel {

// Told of each row as it goes (index from 0, of total); answering False
// stops the run.
using Progress = std::function<bool(long index, long total, const std::string& message)>;

struct Result {
    bool ok = false;       // the whole run was done (and, for an import, stored)
    bool stopped = false;  // the progress callback stopped it
    long rows = 0;         // items written to the sheet or read from it
    long badRow = 0;       // the sheet row an import stopped at (0: none)
    long endRow = 0;       // the row without a code an import ended at, the rows above it stored (0: the sheet's end)
    std::string error;     // what went wrong, for the message
};

// Writes every item of [Inventory] to a new workbook at path. A stopped
// export writes no file, nor does one that meets a stored text with a
// control character or a stored number that the import refuses (a discount
// past 100 % or below 0): error names the item and the column, in Indonesian.
Result ExportItems(const ado::ConnectionPtr& conn, const std::string& path, const Progress& progress = {});

// Reads the first sheet of the workbook at path from row 2 down to the first
// blank code in column B (endRow), a row at a time: a code already in
// [Inventory] (any letter case) updates that item, any other adds one.
// Everything in one transaction: a row that cannot be stored or read stops
// the import, nothing is kept, and badRow says which row it was; so does a
// number that is none or unclear ("1,5"), a price (H.JUAL, H.BELI) below 0 or
// past what its column holds, a DISC% below 0, past 100 % or with more than
// four places of a percent, a QTY past what its column holds, a text longer
// than its column takes, and a code or text holding a control character
// (error names the cell, in Indonesian). An empty number cell is 0. A workbook
// past the reader's limits (office::MaxSheetMegabytes, MaxTextMegabytes,
// MaxSheetRows) is refused before anything is read from it.
Result ImportItems(const ado::ConnectionPtr& conn, const std::string& path, const Progress& progress = {});

// The menu commands: the export writes a workbook named with the moment into
// the program folder and opens it with the desktop's spreadsheet program;
// the import asks for the workbook (the last export offered) and says how it
// ended. True when the run went through.
bool mnExpExcel_Click(const Progress& progress = {});
bool mnImpExcel_Click(const Progress& progress = {});

}  // namespace ItemExcel
