/*
 * Reads and writes named values in [system variabel] by building the statement text and running it
 * on a connection. The forms without a connection pass the calling thread's shared one to those
 * that take it. Names and values enter the text through SqlQuote, so an apostrophe inside them
 * cannot end the literal.
 */
#include "core/framework/SysVar.h"

#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Log.h"

namespace tol::SysVar {

namespace {
// Characters, not bytes, of a UTF-8 text.
long CharCount(const std::string& s) {
    // A UTF-8 continuation byte has the top bits 10 and is skipped: é is the bytes C3 A9, of which
    // only C3 counts, giving 1.
    long n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

std::string GetVar(const std::string& name) { return ReadVar(name); }

std::string ReadVar(const std::string& name) { return ReadVar(name, *gobjConnection.get()); }
void SetVar(const std::string& name, const std::string& value) { SetVar(name, value, *gobjConnection.get()); }
void UpdateVar(const std::string& name, const std::string& value) { UpdateVar(name, value, *gobjConnection.get()); }

std::string ReadVar(const std::string& name, ado::Connection& conn) {
    auto rs = conn.Execute(ReadVarSql(name));
    const std::string value = VarValue(*rs);
    rs->Close();
    return value;
}

std::string ReadVarSql(const std::string& name) {
    return "select VarValue from [system variabel] where [varName]=" + SqlQuote(name);
}

std::string VarValue(ado::Recordset& read) {
    // Must be tested before the field is read, as there is no current row when nothing matched.
    if (read.EOF_()) return "";
    const rt::Variant v = read.Fields(0).Value();
    return v.isNull() ? std::string() : rt::CStr(v);
}

void SetVar(const std::string& name, const std::string& value, ado::Connection& conn) {
    try {
        // The insert is tried without looking first. Any failure of it, not just a known name,
        // leads to the update, and only an error of the update reaches the log.
        conn.Execute("insert into [system variabel](varname,varlen,varvalue,keterangan)  values(" + SqlQuote(name) +
                     "," + std::to_string(CharCount(value)) + "," + SqlQuote(value) + ",'nil')");
    } catch (const std::exception&) {
        // A known name: change its value instead.
        try {
            UpdateVar(name, value, conn);
        } catch (const std::exception& e) {
            rt::LogDropped("SysVar.SetVar", e);  // SetVar reports nothing, as designed
        }
    }
}

void UpdateVar(const std::string& name, const std::string& value, ado::Connection& conn) {
    conn.Execute(UpdateVarSql(name, value));
}

std::string UpdateVarSql(const std::string& name, const std::string& value) {
    return "update [system variabel] set VarValue=" + SqlQuote(value) + " where VarName=" + SqlQuote(name);
}

}  // namespace tol::SysVar
