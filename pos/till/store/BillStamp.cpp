#include "pos/till/store/BillStamp.h"

#include <sodium.h>

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/till/store/TillSql.h"

namespace BillStamp {

const char* const kChangedMessage =
    "Nota ini sudah diubah di kasir lain, tidak ada yang disimpan.\nNota dibuka ulang, periksa lagi.";
const char* const kNumberTakenMessage =
    "Nomor nota ini sudah dipakai di kasir lain, tidak ada yang disimpan.\nSimpan nota dulu - F3.";

namespace {

// Every row of the statement as text, each value with its type, so that
// Null, "" and 0 differ.
void AddRows(std::string& text, ado::Recordset& rs) {
    for (; !rs.EOF_(); rs.MoveNext()) {
        for (long i = 0; i < rs.FieldCount(); ++i) {
            const rt::Variant v = rs.Fields(i).Value();
            text += std::to_string(static_cast<int>(v.type())) + ':';
            if (!v.isNull() && !v.isEmpty()) text += rt::CStr(v);
            text += '\x1f';
        }
        text += '\x1e';
    }
    text += '\x1d';
}
void AddRows(std::string& text, ado::Connection& conn, const std::string& sql) { AddRows(text, *conn.Execute(sql)); }

std::string Digest(const std::string& text) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    static const char* const hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : hash) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

std::string HeaderSql(const std::string& number) {
    return "select * from Invoice where [Invoice Number]=" + tol::SqlQuote(number);
}

// The stamp of a stored bill whose header rows' text is header: its lines
// and booking read after it.
Stamp Finish(ado::Connection& conn, const std::string& number, std::string text) {
    const std::string no = tol::SqlQuote(number);
    AddRows(text, conn, "select * from [Invoice Lineitems] where [Invoice Number]=" + no + " order by [Line Number]");
    // The booking's times and charge are written again at each reopening:
    // only who sits where counts.
    const std::string booking = "select [Room Number],Waiter,[Total Person],[Customer Code] from [FB Room Reservation]";
    AddRows(text, conn, booking + " where [Invoice Number]=" + no + " order by [Room Number]");
    return {number, Digest(text)};
}

void Compare(const std::string& number, const Stamp& now, const Stamp& loaded) {
    const bool sameBill = !loaded.Stored() || rt::EqualsNoCase(rt::Trim(loaded.number), rt::Trim(number));
    if (!sameBill || now.digest != loaded.digest) throw BillChanged(number);
}

}  // namespace

BillChanged::BillChanged(std::string number) : rt::Error(517, kChangedMessage), Number(std::move(number)) {}

Stamp Of(ado::Connection& conn, const std::string& number) {
    std::string header;
    AddRows(header, conn, HeaderSql(number));
    if (header.size() == 1) return {number, ""};  // no bill of that number
    return Finish(conn, number, header);
}

void Check(ado::Connection& conn, const std::string& number, const Stamp& loaded) {
    // The bill's row is locked first, so that no other till changes the bill
    // between this check and the command's own writes.
    TillSql::LockBill(conn, number);
    Compare(number, Of(conn, number), loaded);
}

TillSql::BillState CheckOpen(ado::Connection& conn, const std::string& number, const Stamp& loaded) {
    TillSql::LockBill(conn, number);
    auto rs = conn.Execute(HeaderSql(number));
    if (rs->EOF_()) return TillSql::BillState::Missing;
    const TillSql::BillState state = TillSql::StateOf(rs->Fields("Paid").Value(), rs->Fields("Payment Terms").Value());
    if (state != TillSql::BillState::Open) return state;
    std::string header;
    AddRows(header, *rs);
    Compare(number, Finish(conn, number, header), loaded);
    return state;
}

}  // namespace BillStamp
