/*
 * Holds the revenue account and the taxable flags in memory and queries the database only for what
 * is not held. Reading or noting a value first calls Current, which empties the cache when the
 * settings generation has moved on. Taxable only looks up, so NoteTaxable or ReadTaxable has to
 * come before it.
 */
#include "pos/till/store/BillSettings.h"

#include "core/framework/SqlQuote.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "pos/shell/settings/modSetting.h"

namespace till {

void BillSettings::Current() {
    if (generation_ == modSetting::SettingsGeneration()) return;
    Clear();
}

void BillSettings::Clear() {
    generation_ = modSetting::SettingsGeneration();
    revenueAcct_.reset();
    taxable_.clear();
}

int32_t BillSettings::RevenueAccount(ado::Connection& conn) {
    Current();
    if (!revenueAcct_) {
        const ado::RecordsetPtr rs = conn.Execute("select [Inventory Sales] from [Preferences]");
        const rt::Variant v = rs->EOF_() ? rt::Variant::Null() : rs->Fields(0L).Value();
        // The 0 for a missing account is kept too, so it is not queried again.
        revenueAcct_ = v.isNull() ? 0 : rt::CLng(v);
    }
    return *revenueAcct_;
}

void BillSettings::NoteTaxable(const std::string& item, bool taxable) {
    Current();
    taxable_[item] = taxable;
}

void BillSettings::ReadTaxable(ado::Connection& conn, const std::vector<std::string>& items) {
    Current();
    std::unordered_map<std::string, bool, rt::NoCaseHash, rt::NoCaseEqual> read;
    std::string list;
    for (const std::string& item : items) {
        // Skips empty codes, flags already held and repeats regardless of case: "A1", "a1" and ""
        // ask for 'A1' alone. The false put in here stays for an item the query does not return.
        if (item.empty() || taxable_.count(item) || !read.emplace(item, false).second) continue;
        list += (list.empty() ? "" : ",") + tol::SqlQuote(item);
    }
    if (list.empty()) return;
    const ado::RecordsetPtr rs =
        conn.Execute("SELECT [Item Number], Taxable FROM Inventory WHERE [Item Number] IN (" + list + ")");
    for (; !rs->EOF_(); rs->MoveNext()) {
        const rt::Variant item = rs->Fields(0L).Value(), flag = rs->Fields(1L).Value();
        if (!item.isNull()) read[rt::CStr(item)] = !flag.isNull() && rt::CBool(flag);
    }
    // Kept only once read whole; an item without an [Inventory] row is untaxed.
    taxable_.insert(read.begin(), read.end());
}

// False means either untaxed or not read yet.
bool BillSettings::Taxable(const std::string& item) const {
    const auto it = taxable_.find(item);
    return it != taxable_.end() && it->second;
}

}  // namespace till
