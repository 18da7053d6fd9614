#include "pos/shell/stock/ItemExcel.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/items/Inventory.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Transaction.h"
#include "platform/office/XlsxReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/runtime/Characters.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Paths.h"
#include "pos/shell/common/NumberBox.h"
#include "pos/shell/common/modAPI.h"
#include "pos/shell/startup/modGlobal.h"

namespace ItemExcel {
namespace {

// The sheet's columns, in order, with the recordset field each one carries.
struct ExcelColumn {
    const char* heading;
    const char* field;
    bool number;
};
constexpr ExcelColumn kColumns[] = {
    {"KATEGORY", "Category", false}, {"KODE", "kode", false},        {"NAMA BARANG", "Nama", false},
    {"SATUAN", "Satuan", false},     {"H.JUAL", "Harga Jual", true}, {"DISC%", "Discount Percent", true},
    {"KENA PPN", "taxable", true},   {"H.BELI", "harga beli", true}, {"QTY", "quantity in stock", true},
};
constexpr long kTaxableColumn = 7;
constexpr long kCodeColumn = 2;

const char* const kItems =
    "select [Category],[description] as [Nama],[item number] as [kode],[unit of measure] as [Satuan],"
    "[Retail] as [Harga Jual],[Discount Percent],taxable,Cost as [harga beli],[quantity in stock],[Class] "
    "from [inventory] order by [item number]";

// A number of a field for the sheet: a number as it is (a single-precision
// one as the decimal it shows: 0.1, not 0.1000000015), a text by its leading
// number, else 0.
double NumberOf(const rt::Variant& v) {
    if (v.isEmpty() || v.isNull()) return 0;
    if (v.isString()) return rt::Val(v.asString());
    if (v.type() == rt::VarType::Single) return rt::Val(rt::CStr(v));
    if (v.type() == rt::VarType::Boolean) return v.asBoolean() ? 1 : 0;
    return rt::CDbl(v);
}

using rt::TextOf;

constexpr long kRetailColumn = 5;
constexpr long kDiscountColumn = 6;
constexpr long kCostColumn = 8;

// A cell of the sheet refused: its row stops the import and nothing is kept.
struct CellRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "Kolom E (H.JUAL)": a column as the sheet shows it.
std::string ColumnName(long c) {
    return std::string("Kolom ") + static_cast<char>('A' + c - 1) + " (" + kColumns[c - 1].heading + ")";
}

// The number of a cell as its column takes it, read by the reader of typed
// numbers from the text a number cell shows: a price of 0 or more that its
// column holds, a discount as a rate is typed (1 or more a percent, below 1 a
// fraction: stored as the fraction), a quantity, a flag (0 or not);
// an empty cell is 0. Anything else refuses the cell, naming it.
rt::Variant CellNumber(const rt::Variant& cell, long c) {
    if (cell.type() == rt::VarType::Boolean) return rt::Variant(cell.asBoolean() ? 1.0 : 0.0);
    const std::string text = cell.isEmpty() || cell.isNull() ? std::string()
                             : cell.isString()               ? cell.asString()
                                                             : rt::CStr(cell);
    std::string refusal;
    rt::Variant value;
    if (c == kRetailColumn || c == kCostColumn) {
        const till::Typed<rt::Currency> price = till::TypedStoredAmount(text);
        refusal = price.refusal;
        value = rt::Variant(price.value);
    } else {
        const till::Typed<rt::Exact> number =
            c == kDiscountColumn ? till::TypedPercent(text, "Discount") : till::TypedQuantity(text);
        refusal = number.refusal;
        value = c == kTaxableColumn ? rt::Variant(!number.value.isZero()) : rt::Variant(number.value.toDouble());
    }
    if (refusal.empty()) return value;
    // A refusal that quotes the text needs it no second time.
    const std::string shown = cell.isString() ? "\"" + text + "\"" : text;
    throw CellRefused(ColumnName(c) + (refusal[0] == '"' ? "" : " berisi " + shown) + ": " + refusal);
}

// A code as a message shows it: a control character in it as "?".
std::string Shown(const std::string& code) {
    std::string shown;
    for (size_t at = 0; at < code.size();) {
        const size_t from = at;
        shown += rt::IsControlCharacter(rt::NextCharacter(code, at)) ? "?" : code.substr(from, at - from);
    }
    return "\"" + shown + "\"";
}

// A text no longer than its column takes, without a control character.
void CheckText(const std::string& text, long c, long width) {
    const std::string why = NumberBox::TextRefusal(text, ColumnName(c), width);
    if (!why.empty()) throw CellRefused(why);
}

// Codes compare as the database compares them: letter case ignored.
std::string KeyOf(const std::string& code) { return rt::UCase(code); }

ado::RecordsetPtr OpenItems(const ado::ConnectionPtr& conn, ado::CursorTypeEnum cursor, ado::LockTypeEnum lock) {
    auto rs = ado::Recordset::Create();
    rs->Open(kItems, conn, cursor, lock);
    return rs;
}

}  // namespace

Result ExportItems(const ado::ConnectionPtr& conn, const std::string& path, const Progress& progress) {
    Result r;
    try {
        office::XlsxWriter book;
        auto& sheet = book.Sheet("Sheet1");
        for (long c = 1; c <= 9; ++c) sheet.SetText(1, c, kColumns[c - 1].heading);
        // Read once, front to back: the count first, for the progress.
        const long total = rt::CLng(conn->Execute("select count(1) from [inventory]")->Fields(0L).Value());
        auto rs = OpenItems(conn, ado::adOpenForwardOnly, ado::adLockReadOnly);
        std::vector<long> field(9);
        for (long c = 0; c < 9; ++c)
            for (long f = 0; f < rs->FieldCount(); ++f)
                if (rt::UCase(rs->Fields(f).Name()) == rt::UCase(kColumns[c].field)) field[size_t(c)] = f;
        for (long i = 0; !rs->EOF_(); ++i, rs->MoveNext()) {
            const long row = i + 2;
            const std::string item = "Barang " + Shown(TextOf(rs->Fields(field[1]).Value())) + ", ";
            for (long c = 1; c <= 9; ++c) {
                const rt::Variant v = rs->Fields(field[size_t(c - 1)]).Value();
                if (kColumns[c - 1].number) {
                    const double n = c == kTaxableColumn    ? (NumberOf(v) != 0 ? 1 : 0)
                                     : c == kDiscountColumn ? NumberOf(rt::Variant(NumberBox::RateText(v)))
                                                            : NumberOf(v);
                    // A number the import refuses (a discount stored before
                    // typed rates were checked: past 100 %, below 0) would
                    // make a workbook that cannot be imported again: no file
                    // is written.
                    try {
                        CellNumber(rt::Variant(n), c);
                    } catch (const CellRefused& e) {
                        r.error = item + e.what();
                        return r;
                    }
                    sheet.SetNumber(row, c, n);
                } else if (!TextOf(v).empty()) {
                    // A text with a control character cannot stand whole in
                    // the workbook (a NUL byte would cut a code there and the
                    // import make another item of it): no file is written.
                    const std::string why = NumberBox::TextRefusal(TextOf(v), item + ColumnName(c));
                    if (!why.empty()) {
                        r.error = why;
                        return r;
                    }
                    sheet.SetText(row, c, TextOf(v));
                }
            }
            ++r.rows;
            if (progress && !progress(i, total,
                                      "Export: " + TextOf(rs->Fields(field[1]).Value()) + "/" +
                                          TextOf(rs->Fields(field[2]).Value()))) {
                r.stopped = true;
                return r;
            }
        }
        rs->Close();
        if (!book.Save(path)) {
            r.error = book.LastError();
            return r;
        }
        r.ok = true;
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    return r;
}

Result ImportItems(const ado::ConnectionPtr& conn, const std::string& path, const Progress& progress) {
    Result r;
    // The sheet is read a row at a time as the items are stored.
    office::XlsxReader sheet;
    if (!sheet.Open(path)) {
        r.error = sheet.LastError();
        return r;
    }
    long row = 2;
    try {
        ado::Transaction tx(*conn);
        auto rs = OpenItems(conn, ado::adOpenKeyset, ado::adLockOptimistic);
        // Each code's row, found by its value, never by a criterion made from it.
        std::unordered_map<std::string, rt::Variant> rowOf;
        for (; !rs->EOF_(); rs->MoveNext()) rowOf.emplace(KeyOf(TextOf(rs->Fields("kode").Value())), rs->Bookmark());
        // A new item's class as the item form stores it, so the sale screen's lists offer it.
        const rt::Variant newClass(tol::Inventory().Class());
        const long total = sheet.DeclaredRows() > 1 ? sheet.DeclaredRows() - 1 : 0;
        bool more = sheet.NextRow();
        for (;; ++row, more = sheet.NextRow()) {
            while (more && sheet.Row() < row) more = sheet.NextRow();  // the headings
            if (!more || sheet.Row() != row) break;                    // the end, or a blank row
            const std::string code = TextOf(sheet.Cell(kCodeColumn));
            if (code.empty()) break;
            CheckText(code, kCodeColumn, rs->Fields(kColumns[kCodeColumn - 1].field).DefinedSize());
            auto found = rowOf.find(KeyOf(code));
            if (found == rowOf.end()) {
                rs->AddNew();
                rs->Fields("kode").setValue(rt::Variant(code));
                rs->Fields("Class").setValue(newClass);
            } else {
                rs->setBookmark(found->second);
            }
            for (long c = 1; c <= 9; ++c) {
                if (c == kCodeColumn) continue;
                const rt::Variant& cell = sheet.Cell(c);
                rt::Variant value;
                if (kColumns[c - 1].number)
                    value = CellNumber(cell, c);
                else
                    value = cell.isEmpty() ? rt::Variant::Null() : cell;
                if (value.isString()) CheckText(value.asString(), c, rs->Fields(kColumns[c - 1].field).DefinedSize());
                rs->Fields(kColumns[c - 1].field).setValue(value);
            }
            rs->Update();
            if (found == rowOf.end()) rowOf.emplace(KeyOf(code), rs->Bookmark());
            ++r.rows;
            if (progress && !progress(row - 2, total, "Import: " + code + "\\" + TextOf(sheet.Cell(3)))) {
                r.stopped = true;
                r.badRow = row;
                return r;  // the transaction rolls back: nothing is kept
            }
        }
        // A sheet that could not be read to its end keeps nothing either.
        if (!sheet.LastError().empty()) throw std::runtime_error(sheet.LastError());
        rs->Close();
        tx.Commit();
        r.ok = true;
        // The rows below a row without a code are not read: where it ended.
        if (more && sheet.Row() >= row) r.endRow = row;
    } catch (const std::exception& e) {
        r.rows = 0;
        r.badRow = row;
        r.error = e.what();
    }
    return r;
}

namespace {
std::string gLastExport;  // offered to the next import
}

bool mnExpExcel_Click(const Progress& progress) {
    const rt::DateTime now = rt::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string path = win::MapPath(win::ProgramFolder() + "\\MasterStock-" + stamp + ".xlsx");
    const Result r = ExportItems(gAdoConnection, path, progress);
    if (r.stopped) return false;
    if (!r.ok) {
        win::MsgBox("Export ke Excel gagal:\n" + r.error, win::vbExclamation, "Export");
        return false;
    }
    gLastExport = path;
    try {
        modAPI::OpenWorkbook(path);
    } catch (const rt::Error& e) {
        win::MsgBox(e.Description, win::vbInformation, "Export");
    }
    return true;
}

bool mnImpExcel_Click(const Progress& progress) {
    const std::string path = win::InputBox("Nama file Excel yang akan di import:", "Import", gLastExport);
    if (path.empty()) return false;
    const Result r = ImportItems(gAdoConnection, win::MapPath(path), progress);
    const std::string stored = std::to_string(r.rows) + " baris disimpan";
    if (r.ok && r.endRow > 0) {
        const std::string at = std::to_string(r.endRow);
        win::MsgBox("Import berhenti di baris " + at + ": kode barang (kolom B) kosong.\n" + stored + "; baris " + at +
                        " dan sesudahnya tidak dibaca.",
                    win::vbExclamation, "Import");
        return true;
    }
    if (r.ok) {
        win::MsgBox("Import selesai: " + stored + ".", win::vbInformation, "Import");
        return true;
    }
    if (r.stopped) return false;
    win::MsgBox(r.badRow > 0 ? "Import berhenti di baris " + std::to_string(r.badRow) + ":\n" + r.error +
                                   "\nTidak ada data yang disimpan."
                             : "File tidak bisa dibaca:\n" + r.error,
                win::vbExclamation, "Import");
    return false;
}

}  // namespace ItemExcel
