#include "pos/till/store/BillStamp.h"

#include <sodium.h>

#include <cstddef>
#include <vector>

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

// The reads of a stored bill's stamp: the header, the lines and the booking.
std::vector<std::string> BillReads(const std::string& number) {
    const std::string no = tol::SqlQuote(number);
    // The booking's times and charge are written again at each reopening:
    // only who sits where counts.
    return {"select * from Invoice where [Invoice Number]=" + no,
            "select * from [Invoice Lineitems] where [Invoice Number]=" + no + " order by [Line Number]",
            "select [Room Number],Waiter,[Total Person],[Customer Code] from [FB Room Reservation] "
            "where [Invoice Number]=" +
                no + " order by [Room Number]"};
}

// Those reads after the statements given (the
// lock of its row) and before those of also, all in one exchange with the
// server: the header, the lines and the booking, in that order; the
// recordsets of also's statements go to after.
std::vector<ado::RecordsetPtr> ReadBill(ado::Connection& conn, const std::string& number,
                                        std::vector<std::string> statements, std::vector<std::string> also = {},
                                        std::vector<ado::RecordsetPtr>* after = nullptr) {
    const size_t first = statements.size();
    const std::vector<std::string> reads = BillReads(number);
    statements.insert(statements.end(), reads.begin(), reads.end());
    statements.insert(statements.end(), also.begin(), also.end());
    std::vector<ado::RecordsetPtr> read = conn.ExecuteBatch(statements);
    if (after) after->assign(read.begin() + static_cast<std::ptrdiff_t>(first + 3), read.end());
    return {read.begin() + static_cast<std::ptrdiff_t>(first), read.begin() + static_cast<std::ptrdiff_t>(first + 3)};
}

// The stamp of what ReadBill read; an empty digest when no bill of that number is stored.
Stamp StampOf(const std::string& number, const std::vector<ado::RecordsetPtr>& read) {
    if (read[0]->EOF_()) return {number, ""};
    std::string text;
    for (const ado::RecordsetPtr& rs : read) AddRows(text, *rs);
    return {number, Digest(text)};
}

void Compare(const std::string& number, const Stamp& now, const Stamp& loaded) {
    const bool sameBill = !loaded.Stored() || rt::EqualsNoCase(rt::Trim(loaded.number), rt::Trim(number));
    if (!sameBill || now.digest != loaded.digest) throw BillChanged(number);
}

}  // namespace

BillChanged::BillChanged(std::string number) : rt::Error(517, kChangedMessage), Number(std::move(number)) {}

Stamp Of(ado::Connection& conn, const std::string& number) { return StampOf(number, ReadBill(conn, number, {})); }

Stamp OfCommitting(ado::Transaction& tx, const std::string& number) {
    return StampOf(number, tx.CommitReading(BillReads(number)));
}

Committed OfCommittingWithLines(ado::Transaction& tx, const std::string& number) {
    // The stamp's own reads of the header and the lines are spent on its
    // digest: they are read once more, in the same round trip.
    std::vector<std::string> reads = BillReads(number);
    const size_t stamp = reads.size();
    reads.push_back(reads[0]);
    reads.push_back(reads[1]);
    std::vector<ado::RecordsetPtr> read = tx.CommitReading(reads);
    Committed committed{{}, read[stamp], read[stamp + 1]};
    read.resize(stamp);
    committed.stamp = StampOf(number, read);
    return committed;
}

void Check(ado::Connection& conn, const std::string& number, const Stamp& loaded) {
    // The bill's row is locked first, so that no other till changes the bill
    // between this check and the command's own writes.
    Compare(number, StampOf(number, ReadBill(conn, number, {TillSql::LockBillSql(number)})), loaded);
}

void CheckNow(ado::Connection& conn, const std::string& number, const Stamp& loaded) {
    Compare(number, Of(conn, number), loaded);
}

TillSql::BillState CheckOpen(ado::Connection& conn, const std::string& number, const Stamp& loaded) {
    std::vector<ado::RecordsetPtr> none;
    return CheckOpen(conn, number, loaded, {}, none);
}

TillSql::BillState CheckOpen(ado::Connection& conn, const std::string& number, const Stamp& loaded,
                             const std::vector<std::string>& also, std::vector<ado::RecordsetPtr>& after) {
    const std::vector<ado::RecordsetPtr> read = ReadBill(conn, number, {TillSql::LockBillSql(number)}, also, &after);
    ado::Recordset& header = *read[0];
    if (header.EOF_()) return TillSql::BillState::Missing;
    const TillSql::BillState state =
        TillSql::StateOf(header.Fields("Paid").Value(), header.Fields("Payment Terms").Value());
    if (state != TillSql::BillState::Open) return state;
    Compare(number, StampOf(number, read), loaded);
    return state;
}

}  // namespace BillStamp
