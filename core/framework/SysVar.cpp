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
    auto rs = conn.Execute("select VarValue from [system variabel] where [varName]=" + SqlQuote(name));
    std::string value;
    if (!rs->EOF_()) {
        rt::Variant v = rs->Fields(0).Value();
        if (!v.isNull()) value = rt::CStr(v);
    }
    rs->Close();
    return value;
}

void SetVar(const std::string& name, const std::string& value, ado::Connection& conn) {
    try {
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
    conn.Execute("update [system variabel] set VarValue=" + SqlQuote(value) + " where VarName=" + SqlQuote(name));
}

}  // namespace tol::SysVar
