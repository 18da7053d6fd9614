#include "pos/till/store/c_Nota.h"

#include <exception>

#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/SysVar.h"
#include "platform/ado/Error.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "pos/shell/settings/SysVar.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/till/store/TillRetry.h"

namespace {

// The stored pattern of the bill numbers, as `read` reads it. A failing read
// (a missing [system variabel] table) raises, saying so, instead of reading
// as no pattern and giving an empty number; a missing pattern is stored as
// the default first.
template <class Read>
std::string ReadNumberingPattern(Read&& read) {
    std::string why;
    try {
        if (!gAdoConnection) throw rt::Error(3704, "Operation is not allowed when the object is closed.");
        std::string pattern = read();
        if (pattern.empty()) {
            SysVar::SetVar(c_Nota::NumberingName, c_Nota::DefaultPattern);
            pattern = read();
        }
        if (!pattern.empty()) return pattern;
        why = std::string("pola \"") + c_Nota::NumberingName + "\" tidak bisa disimpan.";
    } catch (const std::exception& e) {
        // Another till's save holding the numbering (a deadlock, a busy
        // file) passes on as it is: the command runs again. So does any
        // other failure of the database (the server down, a read-only file,
        // a damaged table): the command tells it as such, the engine's
        // words in the log.
        if (TillRetry::MayRunAgain(e) || dynamic_cast<const ado::Error*>(&e)) throw;
        why = tol::ErrDescriptionOf(e);
    }
    throw rt::Error(0, "Penomoran nota tidak bisa dibaca: " + why, "c_Nota");
}

}  // namespace

std::string c_Nota::Candidate() {
    const std::string pattern =
        ReadNumberingPattern([] { return tol::SysVar::ReadVar(NumberingName, *gAdoConnection); });
    return SysVar::WalkPattern(pattern, rt::Date()).number;
}

modNota::Numbering c_Nota::BillNumbering() {
    modNota::Numbering n;
    n.NextNumber = [] { return c_Nota().NextNumber(); };
    n.Advance = [] { SysVar::AdvanceNumbering(NumberingName); };
    n.Candidate = [] {
        // Inside the save's transaction the pattern is read with its row held
        // until the commit: the advance is worked out from the same walk and
        // stored without reading the row again.
        if (!gAdoConnection || gAdoConnection->TransactionLevel() == 0) return modNota::Draw{c_Nota().Candidate(), {}};
        const SysVar::NumberingWalk walk =
            SysVar::WalkPattern(ReadNumberingPattern([] { return SysVar::HeldPattern(NumberingName); }), rt::Date());
        return modNota::Draw{walk.number,
                             [advanced = walk.advanced] { SysVar::StoreAdvanced(NumberingName, advanced); }};
    };
    return n;
}

std::string c_Nota::NextNumber() {
    std::string number = Candidate();
    for (;;) {
        // A failing look-up passes on as the save's other statements do: the
        // command tells it once, and a number is never taken as free unread.
        const ado::RecordsetPtr taken =
            gAdoConnection->Execute("select count(1) from Invoice where [Invoice Number]=" + tol::SqlQuote(number));
        if (rt::CLng(taken->Fields(0L).Value()) == 0) return number;
        SysVar::AdvanceNumbering(NumberingName);
        number = SysVar::FormatNumbering(NumberingName);
    }
}
