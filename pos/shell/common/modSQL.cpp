/*
 * Runs a query on the shared connection gAdoConnection and copies fields of its first row out,
 * either into typed variables or into a list of texts. SQLINTO pairs each field index with an
 * IntoTarget, whose Assign converts to the variable's type. Both readers pass an rt::Error to
 * modError instead of raising it: SQLINTO logs it and returns, ReadFirstRow shows it and answers
 * nothing.
 */
#include "pos/shell/common/modSQL.h"

#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"

namespace modSQL {

// The pointer type held in p_ selects the conversion at compile time; the last branch serves the
// rt::Variant target, which takes the value unconverted.
void IntoTarget::Assign(const rt::Variant& value) const {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>)
                *p = rt::CStr(value);
            else if constexpr (std::is_same_v<T, int16_t>)
                *p = rt::CInt(value);
            else if constexpr (std::is_same_v<T, int32_t>)
                *p = rt::CLng(value);
            else if constexpr (std::is_same_v<T, float>)
                *p = rt::CSng(value);
            else if constexpr (std::is_same_v<T, double>)
                *p = rt::CDbl(value);
            else if constexpr (std::is_same_v<T, rt::Currency>)
                *p = rt::CCur(value);
            else if constexpr (std::is_same_v<T, rt::DateTime>)
                *p = rt::CDate(value);
            else if constexpr (std::is_same_v<T, bool>)
                *p = rt::CBool(value);
            else
                *p = value;
        },
        p_);
}

void SQLINTO(const std::string& sql, const std::vector<Into>& pairs) {
    if (sql.empty()) return;
    ado::RecordsetPtr rs;
    try {
        rs = ado::Recordset::Create();
        // A static cursor can tell its row count; a forward-only one may report -1, which the test
        // below would take for no row.
        rs->Open(sql, gAdoConnection, ado::adOpenStatic, ado::adLockReadOnly);
        if (rs->RecordCount() <= 0) {
            rs->Close();
            return;
        }
        // The variable's type decides: a text takes Null as "", any other
        // variable takes a Boolean as it is and Null as 0.
        auto fieldOf = [&](const Into& pair) {
            // An index of 2 or "2" selects the third field, as fields count from 0.
            const long index = static_cast<long>(rt::Val(pair.index.isEmpty() ? "" : rt::CStr(pair.index)));
            return rs->Fields(index).Value();
        };
        auto valueFor = [&](const Into& pair) {
            const rt::Variant v = fieldOf(pair);
            if (pair.var.isText()) return v.isNull() ? rt::Variant(std::string()) : v;
            return v.isNull() ? rt::Variant(int32_t(0)) : v;
        };
        bool lenient = false;  // from the first non-text variable on, a failed assignment is skipped
        // Order matters: with text, number, text, a failure on the first pair leaves the loop and
        // is logged, with the later variables unfilled. From the number on, each pair fails alone
        // and the loop goes on.
        for (const Into& pair : pairs) {
            if (!pair.var.isText()) lenient = true;
            if (!lenient) {
                pair.var.Assign(valueFor(pair));
                continue;
            }
            try {
                pair.var.Assign(valueFor(pair));
            } catch (const rt::Error&) {
                try {  // once more with the field's value as text
                    const rt::Variant v = fieldOf(pair);
                    // The retry reads the field anew, so Null is now tried as "" instead of the 0
                    // used before.
                    pair.var.Assign(rt::Variant(v.isNull() ? std::string() : rt::CStr(v)));
                } catch (const rt::Error&) {
                    // A value that fits the variable in no form leaves it as it was.
                }
            }
        }
        rs->Close();
    } catch (const rt::Error& e) {
        // Variables assigned before the error keep their new values.
        modError::LogErrObject(e, e.Description, "SQLINTO", rt::Variant(int32_t(0)));
    }
}

std::optional<std::vector<std::string>> ReadFirstRow(const std::string& sql) {
    try {
        auto rs = ado::Recordset::Create();
        rs->Open(sql, gAdoConnection, ado::adOpenKeyset, ado::adLockReadOnly);
        // Stays a single empty text when no row matched, which callers can tell from the empty
        // optional of an error.
        std::vector<std::string> row(1);
        if (!rs->EOF_()) {
            const long n = rs->FieldCount();
            // Two fields give three elements, the last one staying empty.
            row.assign(static_cast<size_t>(n) + 1, std::string());
            for (long i = 0; i < n; ++i) {
                const rt::Variant v = rs->Fields(i).Value();
                row[static_cast<size_t>(i)] = v.isNull() ? std::string() : rt::CStr(v);
            }
        }
        rs->Close();
        return row;
    } catch (const rt::Error&) {
        modError::ShowError();
        return std::nullopt;
    }
}

}  // namespace modSQL
