// modSetting: the rates of a bill (tax, service charge, discount, card
// surcharge) kept in tolvane.ini, and the company record in [Preferences].
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/settings/modSetting.h"
#include "pos/shell/startup/Connect.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/bill/TypedNumber.h"

namespace modSetting {
namespace {

// The number a rate's text starts with, as a Single. One past any Single
// ("1e40", "-1e400") is the Single's infinity of its sign: out of range for
// every reader of the rate, told and not charged, never an error read as 0.
float LeadingSingle(const std::string& text) {
    try {
        return rt::CSng(rt::Variant(rt::Val(text)));
    } catch (const rt::Error& e) {
        if (e.Number != rt::errOverflow) throw;
        const std::string t = rt::Trim(text);
        return std::copysign(std::numeric_limits<float>::infinity(), !t.empty() && t[0] == '-' ? -1.0f : 1.0f);
    }
}

// A rate: the stored value (0 when missing), then the new value stored as
// it was given when there is one.
float Rate(const char* section, const char* key, const std::string& newValue) {
    float rate = 0;
    try {
        rate = LeadingSingle(ReadIni(section, key));
        if (!newValue.empty()) WriteIni(section, key, rt::Variant(newValue));
    } catch (const rt::Error&) {
        // The rates never stop a bill: a value that cannot be read or kept leaves what there is.
    }
    return rate;
}

// A flag: the stored Boolean text (False when it is none), then the new
// value stored when one is given. missingDefault: written for a missing key.
bool Flag(const char* section, const char* key, const char* missingDefault, const std::string& newValue) {
    bool flag = false;
    try {
        std::string stored = ReadIni(section, key);
        if (stored == Unknown && missingDefault) {
            WriteIni(section, key, rt::Variant(missingDefault));
            stored = missingDefault;
        }
        try {
            flag = rt::CBool(rt::Variant(stored));
        } catch (const rt::Error&) {
            flag = false;
        }
        if (!newValue.empty()) WriteIni(section, key, rt::Variant(newValue));
    } catch (const rt::Error&) {
        // As the rates: nothing to report to the till.
    }
    return flag;
}

// The column of [Preferences] of that name, spelt as the table has it;
// raises when the table has no such column. Only a known name reaches a
// statement between brackets.
std::string PreferenceColumn(const std::string& column) {
    auto rs = gAdoConnection->Execute("select * from preferences where 1=0");
    const std::string wanted = rt::UCase(rt::Trim(column));
    for (long i = 0; i < rs->FieldCount(); ++i) {
        const std::string name = rs->Fields(i).Name();
        if (rt::UCase(name) == wanted) {
            rs->Close();
            return name;
        }
    }
    rs->Close();
    rt::Raise(3265, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
}

// A company setting converted, or reported under its label with the fallback answered.
template <class F, class T>
T PreferenceAs(const char* column, const char* label, F convert, T fallback) {
    try {
        return convert(GetPreference(column));
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, label, "TOLVANE");
        return fallback;
    }
}

}  // namespace

float ServiceChargeRate(const std::string& newValue) { return Rate("MAIN", "SetServiceCharge", newValue); }
float PBRate(const std::string& newValue) { return Rate("MAIN", "SetPB", newValue); }
float GetPBRate(const std::string& newValue) { return PBRate(newValue); }
float CreditCardRate(const std::string& newValue) { return Rate("POS", "SetCreditCard", newValue); }

float DiscountRate(const std::string& newValue) {
    try {
        if (ReadIni("POS", "SetDiscPrc") == Unknown) {
            WriteIni("POS", "SetDiscPrc", rt::Variant("0"));
            return 0;
        }
    } catch (const rt::Error&) {
        return 0;
    }
    return Rate("POS", "SetDiscPrc", newValue);
}

rt::Exact ChargedRate(float stored) {
    const till::Typed<rt::Exact> rate = till::StoredPercent(rt::Variant(stored), "Persen");
    return rate.Taken() ? rate.value : rt::Exact();
}

std::string RatesOutOfRange() {
    const struct {
        const char* section;
        const char* key;
        const char* what;
    } settings[] = {
        {"MAIN", "SetPB", "PPN"}, {"MAIN", "SetServiceCharge", "Service Charge"}, {"POS", "SetDiscPrc", "Discount"}};
    std::string told;
    for (const auto& s : settings) {
        const till::Typed<rt::Exact> rate = till::StoredPercent(rt::Variant(Rate(s.section, s.key, "")), s.what);
        if (!rate.Taken())
            told += std::string(s.key) + "=" + rt::Trim(ReadIni(s.section, s.key)) + ": " + rate.refusal + "\n";
    }
    if (told.empty()) return told;
    return "Setting tarif di luar batas:\n" + told + "Tarif itu dihitung 0 sampai diubah di Setting System.";
}

bool UseDiscRupiah(const std::string& newValue) { return Flag("Main", "Pakai Discount Rupiah", "False", newValue); }
bool CekStatusRoom(const std::string& newValue) { return Flag("POS", "SetCekStatusRoom", nullptr, newValue); }

rt::Variant GetPreference(const std::string& column) {
    rt::Variant value("NIL");
    try {
        auto rs = gAdoConnection->Execute("select top 1 [" + PreferenceColumn(column) + "] from preferences  ");
        if (!rs->EOF_()) {
            const rt::Variant v = rs->Fields(0).Value();
            value = v.isNull() ? rt::Variant(std::string()) : v;
        }
        rs->Close();
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "SQLINTO", rt::Variant(int32_t(0)));
    }
    return value;
}

bool SetPreference(const std::string& column, const rt::Variant& value) {
    try {
        const std::string name = PreferenceColumn(column);
        // A text as a text, any other value as a literal of its own type.
        gAdoConnection->Execute("update preferences set [" + name +
                                "]=" + tol::SqlLiteral(value, tol::ColType::Variant));
        NoteSettingsChanged();
        return true;
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "SetPreference", "TOLVANE");
        return false;
    }
}

bool Pref_Integrated_GL() {
    return PreferenceAs(
        "General Ledger", "Pref_Integrated_GL", [](const rt::Variant& v) { return rt::CBool(v); }, false);
}

std::string Pref_UnPost_Password() {
    return PreferenceAs(
        "UnPost Password", "Pref_UnPost_Password", [](const rt::Variant& v) { return rt::CStr(v); }, std::string());
}

bool SecurityOn() {
    return PreferenceAs(
        "Security", "SecurityOn", [](const rt::Variant& v) { return rt::CBool(v); }, false);
}

void ReadCompanyAddress() {
    auto text = [](const char* column) { return rt::CStr(GetPreference(column)); };
    try {
        text("Company name");
        text("Company name");
        const std::string street = text("Street") + "  " + text("Suite");
        text("City State Zip Code");
        const std::string phone = "Phone: " + text("Phone Number") + " Fax: " + text("Fax Number");
        (void)street;
        (void)phone;
    } catch (const rt::Error& e) {
        modError::LogError(e.Number, e.Description, "ReadCompanyAddress", "TOLVANE");
    }
}

void InitDLL() {
    try {
        const std::string dsn = ReadIniDefault("Main", "DSN", "VORN");
        gConnect = std::make_shared<pos::Connect>();
        if (!gConnect->Connect_(dsn, ado::adUseClient))
            rt::Raise(gConnect->mlngErrNumber, gConnect->mstrErrDescription);
        InitVar();
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "InitDLL", rt::Variant(int32_t(0)));
    }
}

void InitVar() {
    try {
        try {
            gDisplayError = rt::CBool(rt::Variant(ReadIni("Main", "DisplayError")));
        } catch (const rt::Error&) {
            // Not a flag: the error display stays as it is.
        }
        ReadIni("Main", "strCompany");
        ReadIni("Main", "DSN");
        ReadIniDefault("Main", "txtUserName", "Administrator");
        auto open = [] {
            auto rs = ado::Recordset::Create();
            rs->Open("Preferences", gAdoConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdTable);
            return rs;
        };
        auto rs = open();
        if (rs->EOF_()) {
            rs->Close();
            win::MsgBox("Unable proses new company, please run VORN.EXE", win::vbExclamation);
            rs = open();
        }
        if (!rs->EOF_())
            for (const char* column :
                 {"Company Name", "Company code", "Street", "Suite", "City State Zip Code", "Phone Number",
                  "Fax Number", "Perpetual Inventory", "Out of Stock Checking", "Purchase Order Restocking"})
                (void)rs->Fields(column).Value();
        rs->Close();
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "InitVar", rt::Variant(int32_t(0)));
    }
}

}  // namespace modSetting
